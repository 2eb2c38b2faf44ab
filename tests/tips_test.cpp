#include "support.h"

#include "font_browser/find_field.h"
#include "font_browser/specimen_tips.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

namespace {

// The tooltip that a pause of the pointer at this point of the widget
// brings up, or nothing when none comes up. A tooltip still up from before
// is put away first (which takes Qt a moment) only when none is expected.
std::string tipAt(QWidget &widget, QPoint point, bool expected = true)
{
    if (!expected) {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
            return "(a tooltip that does not go away)";
    }
    QHelpEvent event(QEvent::ToolTip, point, widget.mapToGlobal(point));
    QApplication::sendEvent(&widget, &event);
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
}

void typeSample(MainWindow &window, const QString &text)
{
    toolkit::TextBox &sample = window.sampleBox();
    sample.setFocus();
    sample.selectAll();
    typeText(sample, text);
}

} // namespace

TEST(SpecimenTips, TheTextNamesTheFontAndWhatItLacks)
{
    const struct {
        std::u32string lacking;
        const char *second;
    } cases[] = {
        {U"", nullptr},
        {U"Ж", "Lacks 1 character: Ж"},
        {U"Жук", "Lacks 3 characters: Ж у к"},
        {U"abcdefgh", "Lacks 8 characters: a b c d e f g h"},
        {U"abcdefghi", "Lacks 9 characters: a b c d e f g h ..."},
        // A mark on a dotted circle, a character beyond the BMP as itself.
        {U"\u0301\U0001D5A0", "Lacks 2 characters: \u25cc\u0301 \U0001D5A0"},
    };
    for (const auto &c : cases) {
        const QList<char32_t> lacking(c.lacking.begin(), c.lacking.end());
        const QString expected =
            c.second ? QStringLiteral("Some Sans\n") + QString::fromUtf8(c.second) : QStringLiteral("Some Sans");
        EXPECT_EQ(specimen_tips::describe(QStringLiteral("Some Sans"), lacking).toStdString(), expected.toStdString());
    }
}

// A lacking character that the tooltip cannot show as itself has its code
// point beside it: what the tooltip's own font and Qt's fallbacks for it
// lack (none of the pinned fonts has this emoji, Thai or Han). What no
// glyph stands for has its code point alone: what Unicode has not
// assigned, a format character, and what is for private use, which means
// what each font makes of it (the pinned DejaVu Sans has U+F000 in its
// book face, which the tooltip would draw, but not in the bold one that a
// specimen shows).
TEST(SpecimenTips, ACharacterTheTooltipCannotShowHasItsCodePoint)
{
    const struct {
        std::u32string lacking;
        const char *second;
    } cases[] = {
        {U"Ж\U0001F9D0", "Lacks 2 characters: Ж \U0001F9D0 (U+1F9D0)"},
        {U"\u0E01\u4E00", "Lacks 2 characters: \u0E01 (U+0E01) \u4E00 (U+4E00)"},
        {U"\u0378\uF000", "Lacks 2 characters: U+0378 U+F000"},
        {U"\U0001D5A0\u0301", "Lacks 2 characters: \U0001D5A0 \u25cc\u0301"},
        {U"\U000E0001x", "Lacks 2 characters: U+E0001 x"},
    };
    for (const auto &c : cases) {
        const QList<char32_t> lacking(c.lacking.begin(), c.lacking.end());
        EXPECT_EQ(specimen_tips::describe(QStringLiteral("Some Sans"), lacking).toStdString(),
                  "Some Sans\n" + std::string(c.second));
    }
}

// Over the window's specimens: a sample with an emoji that every pinned
// family lacks and the tooltip cannot show either.
TEST(SpecimenTips, ASpecimenNamesTheCodePointOfWhatTheTooltipCannotShow)
{
    MainWindow window;
    typeSample(window, QString::fromUtf8("Font \U0001F9D0 Ж"));
    const toolkit::ListBox &list = window.list();
    const int shown = window.visibleSpecimens();
    ASSERT_GT(shown, 1);
    for (int i = 0; i < shown; ++i) {
        toolkit::Label &specimen = *window.specimen(i);
        const QString family = list.List(list.TopIndex() + i);
        const std::string lacks = family == QLatin1String("Latin Only Sans")
                                      ? "Lacks 2 characters: \U0001F9D0 (U+1F9D0) Ж"
                                      : "Lacks 1 character: \U0001F9D0 (U+1F9D0)";
        EXPECT_EQ(tipAt(specimen, QPoint(2, specimen.height() / 2)), family.toStdString() + '\n' + lacks);
    }
}

// The specimen of a family whose name Qt reads as "Family [Foundry]" says
// what its own face lacks, not what the face Qt would take for the name
// (DejaVu Sans's bold, which has Cyrillic) lacks.
TEST(SpecimenTips, AFamilyWhoseNameQtReadsAsAFoundryLacksWhatItsOwnFaceLacks)
{
    MainWindow window;
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(EXTRA_FONT_DIR "/BracketedSans.ttf"));
    ASSERT_GE(font, 0);
    toolkit::ListBox &list = window.list();
    const QString family = QStringLiteral("[Bracketed]");
    list.AddItem(family);
    list.setTopIndex(list.row(list.findItems(family, Qt::MatchExactly).first()));
    typeSample(window, QStringLiteral("Жук"));
    ASSERT_EQ(window.specimen(0)->FontName(), family);
    toolkit::Label &specimen = *window.specimen(0);
    EXPECT_EQ(tipAt(specimen, QPoint(2, specimen.height() / 2)), "[Bracketed]\nLacks 3 characters: Ж у к");
    QFontDatabase::removeApplicationFont(font);
}

// Resting the pointer on any specimen names its font, and the characters
// of the sample that the font lacks; an accessibility client reads the
// same as the specimen's description. Of the pinned fonts only Latin Only
// Sans lacks Cyrillic.
TEST(SpecimenTips, EverySpecimenSaysWhichFontItIsAndWhatItLacks)
{
    const struct {
        const char *sample;
        const char *latinOnlySansLacks;
    } cases[] = {
        {"Font Text", nullptr},
        {"Font Ж", "Lacks 1 character: Ж"},
        {"Жук жук", "Lacks 4 characters: Ж у к ж"},
        {"Съешь же ещё этих", "Lacks 12 characters: С ъ е ш ь ж щ ё ..."},
    };
    MainWindow window;
    const toolkit::ListBox &list = window.list();
    for (const auto &c : cases) {
        typeSample(window, QString::fromUtf8(c.sample));
        const int shown = window.visibleSpecimens();
        ASSERT_EQ(shown, list.ListCount()) << c.sample;
        bool sawLatinOnlySans = false;
        for (int i = 0; i < shown; ++i) {
            toolkit::Label &specimen = *window.specimen(i);
            const QString family = list.List(list.TopIndex() + i);
            QString expected = family;
            if (family == QLatin1String("Latin Only Sans")) {
                sawLatinOnlySans = true;
                if (c.latinOnlySansLacks)
                    expected += u'\n' + QString::fromUtf8(c.latinOnlySansLacks);
            }
            EXPECT_EQ(tipAt(specimen, QPoint(2, specimen.height() / 2)), expected.toStdString()) << c.sample;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&specimen);
            ASSERT_NE(accessible, nullptr);
            EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), expected.toStdString()) << c.sample;
            EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), c.sample);
        }
        EXPECT_TRUE(sawLatinOnlySans) << c.sample;
    }
}

// A row of the 201-pixel list whose name the row cuts off shows the whole
// name when the pointer rests on it, as written; a row that shows its name
// whole shows none.
TEST(FontListTips, ARowThatCutsItsNameOffShowsItWhole)
{
    const QString longName = QStringLiteral("Noto Sans Devanagari ExtraCondensed SemiBold");
    const QString markup = QStringLiteral("<b>Bold</b> in a name too long for any row of the list");
    const struct {
        QString name;
        QString tip;
    } cases[] = {
        {QStringLiteral("DejaVu Sans"), QString()},
        {QStringLiteral("Liberation Mono"), QString()},
        {longName, longName},
        {QStringLiteral("Two\nLines"), QStringLiteral("Two\nLines")},
        {markup, Qt::convertFromPlainText(markup, Qt::WhiteSpacePre)},
    };
    MainWindow window;
    toolkit::ListBox &list = window.list();
    for (const auto &c : cases) {
        if (list.findItems(c.name, Qt::MatchExactly).isEmpty())
            list.AddItem(c.name);
    }
    window.form().ArrangeSpecimens();
    for (const auto &c : cases) {
        const QList<QListWidgetItem *> rows = list.findItems(c.name, Qt::MatchExactly);
        ASSERT_FALSE(rows.isEmpty()) << c.name.toStdString();
        const QRect shownAt = list.visualItemRect(rows.first());
        ASSERT_TRUE(list.viewport()->rect().contains(shownAt.center())) << c.name.toStdString();
        EXPECT_EQ(tipAt(*list.viewport(), shownAt.center(), !c.tip.isEmpty()), c.tip.toStdString())
            << c.name.toStdString();
    }
}

// Escape puts a shown tooltip away, in either window, and does nothing else
// then: the find field and the About window, which Escape closes otherwise,
// stay open until the next Escape.
TEST(SpecimenTips, EscapePutsATooltipAwayAndDoesNothingElse)
{
    MainWindow window;
    window.list().setFocus();
    ASSERT_FALSE(tipAt(*window.specimen(0), QPoint(2, 2)).empty());
    pressKey(window.list(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));

    FindField *find = window.form().findChild<FindField *>(QStringLiteral("FontFind"));
    ASSERT_NE(find, nullptr);
    pressKey(window.list(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(find->isVisible());
    ASSERT_FALSE(tipAt(*window.specimen(0), QPoint(2, 2)).empty());
    pressKey(*find, Qt::Key_Escape);
    EXPECT_TRUE(find->isVisible()) << "Escape put the tooltip away and closed the find field too";
    // At once, while Qt still fades the tooltip out.
    pressKey(*find, Qt::Key_Escape);
    EXPECT_FALSE(find->isVisible()) << "a second Escape went to a tooltip put away already";
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));

    QTest::mouseClick(&window.button("AboutButton"), Qt::LeftButton);
    // It goes away once closed.
    const QPointer<AboutForm> about = window.form().aboutForm();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
    QToolTip::showText(about->mapToGlobal(QPoint(10, 10)), QStringLiteral("A tip"), about);
    ASSERT_TRUE(QToolTip::isVisible());
    pressKey(*about, Qt::Key_Escape);
    EXPECT_TRUE(about->isVisible()) << "Escape put the tooltip away and closed the About window too";
    pressKey(*about, Qt::Key_Escape);
    EXPECT_TRUE(!about || !about->isVisible());
}
