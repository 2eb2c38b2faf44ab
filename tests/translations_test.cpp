#include "support.h"

#include "about/about_form.h"
#include "font_details/fact_words.h"
#include "font_kinds/kind_words.h"
#include "languages/translations.h"
#include "toolkit/label.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <memory>

// These cases run in English as part of the suite, and again in German
// and in French (tests/CMakeLists.txt sets the language for those runs).
namespace {

QString withoutMnemonic(QString caption)
{
    return caption.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(u'&').replace(u'\x01', u'&');
}

} // namespace

// Each of the design's captions fits its control at the design size, in the
// window's own font: the size box's label ends before the box, the check
// box's caption fits its box over its lines without being made smaller,
// and the button's caption fits within the button's margins.
TEST(Translations, CaptionsFitTheirControls)
{
    MainWindow window;
    // Hinted at twice the pixels, the window's font is wider by a pixel or
    // so than the design's, and English itself runs over there.
    if (window.form().devicePixelRatio() != 1)
        GTEST_SKIP() << "the design's sizes are at a scale factor of 1";
    const QString language = QLocale().uiLanguages().value(0);

    auto *sizeLabel = window.form().findChild<toolkit::Label *>(QStringLiteral("FontSizeLabel"));
    ASSERT_NE(sizeLabel, nullptr);
    const QString sizeCaption = sizeLabel->Caption().trimmed();
    const int sizeCaptionEnd = sizeLabel->x() + QFontMetrics(window.form().font()).horizontalAdvance(sizeCaption);
    EXPECT_LE(sizeCaptionEnd, window.sizeBox().x())
        << language.toStdString() << ": \"" << sizeCaption.toStdString() << "\" runs into the size box";

    toolkit::CheckBox &cap = window.cap();
    QStyleOptionButton option;
    option.initFrom(&cap);
    option.text = cap.text();
    const QRect contents = cap.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &cap);
    const QRect area(contents.left(), 0, cap.width() - contents.left(), cap.height());
    const QRect needed = QFontMetrics(window.form().font())
                             .boundingRect(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, cap.text());
    EXPECT_LE(needed.height(), area.height())
        << language.toStdString() << ": \"" << cap.text().toStdString() << "\" needs more lines than the check box has";
    EXPECT_LE(needed.width(), area.width())
        << language.toStdString() << ": a word of \"" << cap.text().toStdString() << "\" is wider than the check box";

    for (const char *name : {"AboutButton", "FontSizeUp", "FontSizeDown"}) {
        QPushButton &button = window.button(name);
        const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
        const int needs = QFontMetrics(button.font()).horizontalAdvance(withoutMnemonic(button.text())) + margin;
        EXPECT_LE(needs, button.width()) << language.toStdString() << ": \"" << button.text().toStdString()
                                         << "\" does not fit " << name;
    }
}

namespace {

// What a user of each language reads on the design's controls, and in
// Qt's own words: a line edit's menu and a message box's button.
struct Spoken {
    QString language;
    QString sizeLabel;
    QString cap;
    QString about;
    QString undo;
    QString close;
};

Spoken spokenHere()
{
    const Spoken languages[] = {
        {QStringLiteral("de"), QStringLiteral("Größe: "), QStringLiteral("Auf Liste begrenzen"), QStringLiteral("Über"),
         QStringLiteral("&Rückgängig"), QStringLiteral("Schließen")},
        {QStringLiteral("fr"), QStringLiteral("Taille\u00a0: "), QStringLiteral("Limiter à la liste"),
         QStringLiteral("À propos"), QStringLiteral("&Annuler"), QStringLiteral("Fermer")},
    };
    const QString language = languages::programLanguage().section(u'_', 0, 0);
    for (const Spoken &spoken : languages)
        if (spoken.language == language)
            return spoken;
    return {QStringLiteral("en"),    QStringLiteral("Font Size: "), QStringLiteral("Cap displayed fonts to list"),
            QStringLiteral("About"), QStringLiteral("&Undo"),       QStringLiteral("Close")};
}

// The letter a menu item is chosen by, lower case; none without one.
QChar mnemonicOf(const QString &item)
{
    const QString text = item.section(u'\t', 0, 0);
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&')
                return text[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

QStringList withoutShortcuts(const QStringList &items)
{
    QStringList texts;
    for (const QString &item : items)
        texts << item.section(u'\t', 0, 0);
    return texts;
}

} // namespace

TEST(TranslatedWindow, TheDesignsControlsAndQtsOwnWordsSpeakTheLanguage)
{
    const Spoken spoken = spokenHere();
    MainWindow window;
    auto *sizeLabel = window.form().findChild<toolkit::Label *>(QStringLiteral("FontSizeLabel"));
    ASSERT_NE(sizeLabel, nullptr);
    EXPECT_EQ(sizeLabel->Caption(), spoken.sizeLabel);
    EXPECT_EQ(window.cap().text(), spoken.cap);
    EXPECT_EQ(window.button("AboutButton").text(), spoken.about);
    // The sample is the sample in every language.
    EXPECT_EQ(window.sampleBox().text(), QStringLiteral("Font Text"));

    // The About window is titled as its button is captioned.
    AboutForm about(&window.form());
    EXPECT_EQ(about.windowTitle(), spoken.about);

    std::unique_ptr<QMenu> editMenu(window.sampleBox().createStandardContextMenu());
    ASSERT_FALSE(editMenu->actions().isEmpty());
    EXPECT_EQ(editMenu->actions().first()->text().section(u'\t', 0, 0), spoken.undo);
    QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Close);
    EXPECT_EQ(box.button(QMessageBox::Close)->text(), spoken.close);
}

// Both context menus in the language, every item translated and each
// chosen by a letter of its own.
TEST(TranslatedWindow, BothContextMenusSpeakTheLanguageEachItemByALetterOfItsOwn)
{
    const Spoken spoken = spokenHere();
    MainWindow window;
    toolkit::ListBox &list = window.list();
    ASSERT_GT(list.ListCount(), 0);
    window.form().ArrangeSpecimens();
    const QStringList english[] = {
        {"&Copy Font Name", "Copy &as CSS", "Copy Specimen as &Image", "&Select in List", "Show &Details",
         "Show Si&milar Fonts", "S&tar", "Font &Kind", "Sa&ve Specimens As\u2026"},
        {"&Copy Font Name", "Copy &as CSS", "Show &Details", "Show Si&milar Fonts", "S&tar", "Font &Kind",
         "&Filter by Kind\u2026", "&Only Fonts That Can Show This Text", "Only &Starred Fonts", "C&lear All Filters",
         "One &Row a Family", "&Names on the Wall", "Sa&ve Specimens As\u2026"},
    };
    QWidget *const places[] = {window.specimen(0), list.viewport()};
    const QPoint points[] = {QPoint(), list.visualItemRect(list.item(0)).center()};
    for (int m = 0; m < 2; ++m) {
        ASSERT_NE(places[m], nullptr);
        QMenu *menu = rightClick(*places[m], points[m]);
        ASSERT_NE(menu, nullptr) << m;
        const QStringList items = withoutShortcuts(menuItems(*menu));
        ASSERT_EQ(items.size(), english[m].size()) << items.join(u'|').toStdString();
        QList<QChar> letters;
        for (int i = 0; i < items.size(); ++i) {
            if (spoken.language == u"en")
                EXPECT_EQ(items[i], english[m][i]);
            else
                EXPECT_NE(items[i], english[m][i]) << "not translated: " << items[i].toStdString();
            const QChar letter = mnemonicOf(items[i]);
            EXPECT_FALSE(letter.isNull()) << items[i].toStdString();
            EXPECT_FALSE(letters.contains(letter))
                << "a second '" << QString(letter).toStdString() << "': " << items.join(u'|').toStdString();
            letters << letter;
        }
        menu->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Scripts and languages, hundreds of each, named by ICU in the language;
// English keeps its own words.
TEST(Translations, ScriptsAndLanguagesAreNamedInTheLanguage)
{
    const QString language = spokenHere().language;
    const struct {
        const char *language;
        const char *cyrillic;
        const char *czech;
        const char *brazilian;
    } names[] = {{"en", "Cyrillic", "Czech", "Portuguese (Brazil)"},
                 {"de", "Kyrillisch", "Tschechisch", "Portugiesisch (Brasilien)"},
                 {"fr", "Cyrillique", "Tchèque", "Portugais (Brésil)"}};
    for (const auto &named : names) {
        if (language != QLatin1String(named.language))
            continue;
        EXPECT_EQ(font_kinds::scriptWords("Cyrl"), QString::fromUtf8(named.cyrillic));
        EXPECT_EQ(font_details::languageName(QStringLiteral("cs")), QString::fromUtf8(named.czech));
        EXPECT_EQ(font_details::languageName(QStringLiteral("pt-BR")), QString::fromUtf8(named.brazilian));
        // A tag that names nothing stays as it is.
        EXPECT_EQ(font_details::languageName(QStringLiteral("qaa")), QStringLiteral("qaa"));
        return;
    }
    ADD_FAILURE() << "no names for " << language.toStdString();
}

namespace {

struct Ran {
    int status;
    QString out;
    QString err;
};

// The program run in a language: LANGUAGE as the desktop sets it, with
// everything else as the tests have it.
Ran runIn(const QString &language, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE alone decides, as it does on the desktop.
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TYPORIUM_PROGRAM), arguments);
    if (!process.waitForFinished(60000))
        return {-1, {}, {}};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

// The help and a refusal in each shipped language, Qt's words among them,
// with the options and their values as they are typed; English as it was.
TEST(Translations, TheCommandLineSpeaksTheLanguageOfItsEnvironment)
{
    const Ran english = runIn(QString(), {QStringLiteral("--help")});
    ASSERT_EQ(english.status, 0);
    ASSERT_TRUE(english.out.startsWith(QLatin1String("Usage: "))) << english.out.toStdString();
    const QString firstLine = english.out.section(u'\n', 1, 1);
    ASSERT_TRUE(firstLine.startsWith(QLatin1String("Shows every installed font family"))) << firstLine.toStdString();
    const Ran englishRefusal = runIn(QString(), {QStringLiteral("--size"), QStringLiteral("9")});
    ASSERT_EQ(englishRefusal.status, 2);
    EXPECT_EQ(englishRefusal.err, QStringLiteral("typorium: --text, --size and --format go with --export-sheet\n"));

    // A language we do not ship falls back to English, plural forms and all.
    EXPECT_EQ(runIn(QStringLiteral("es"), {QStringLiteral("--help")}).out, english.out);
    EXPECT_EQ(runIn(QStringLiteral("es"), {QStringLiteral("--size"), QStringLiteral("9")}).err, englishRefusal.err);

    const struct {
        const char *language;
        const char *usage;
    } languages[] = {{"de", "Aufruf: "}, {"fr", "Utilisation : "}};
    for (const auto &in : languages) {
        SCOPED_TRACE(in.language);
        const Ran help = runIn(QLatin1String(in.language), {QStringLiteral("--help")});
        ASSERT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.startsWith(QString::fromUtf8(in.usage))) << help.out.left(40).toStdString();
        EXPECT_FALSE(help.out.contains(firstLine)) << "the help is in English";
        for (const char *typed : {"--family <", "--export-sheet <", "--class <", "sans-serif", "semi-bold",
                                  "--has-feature <", "--features <", "--variations <"})
            EXPECT_TRUE(help.out.contains(QLatin1String(typed))) << typed;
        const Ran refusal = runIn(QLatin1String(in.language), {QStringLiteral("--size"), QStringLiteral("9")});
        EXPECT_EQ(refusal.status, 2);
        EXPECT_TRUE(refusal.err.startsWith(QLatin1String("typorium: "))) << refusal.err.toStdString();
        EXPECT_EQ(refusal.err.count(u'\n'), 1) << refusal.err.toStdString();
        EXPECT_NE(refusal.err, englishRefusal.err);
        EXPECT_TRUE(refusal.err.contains(QLatin1String("--export-sheet"))) << refusal.err.toStdString();
    }
}
