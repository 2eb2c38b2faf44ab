#include "support.h"
#include "testing/pinned_fonts.h"
#include "testing/specimen_rules.h"

#include "font_browser/find_field.h"
#include "font_browser/specimen_drawing.h"
#include "font_browser/window_options.h"
#include "fonts/families.h"
#include "pdf_tools.h"
#include "sheets/specimen_sheet.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QListWidgetItem>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The family whose condensed faces fontconfig names "Wall Sans" first and
// "Wall Sans Condensed" after (testing/make_sub_family_font.py).
const QString WallSans = QStringLiteral("Wall Sans");
const QString WallSansCondensed = QStringLiteral("Wall Sans Condensed");
const char *const WallFonts[] = {"WallSans-Regular.ttf", "WallSans-Bold.ttf", "WallSansCondensed-Regular.ttf",
                                 "WallSansCondensed-Bold.ttf"};

// No character of it in Wall Sans or Latin Only Sans.
const QString Cyrillic = QStringLiteral("Жёлудь");

// The pinned fonts and Wall Sans, with a configuration folder of the
// test's own, so that no option kept here reaches another test, nor the
// user's.
class WindowOptions : public ::testing::Test {
protected:
    WindowOptions()
        : m_configBefore(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        for (const char *file : WallFonts)
            m_fonts << QFontDatabase::addApplicationFont(QStringLiteral(EXTRA_FONT_DIR "/") + QLatin1String(file));
    }
    ~WindowOptions() override
    {
        window.reset();
        for (const int font : std::as_const(m_fonts))
            QFontDatabase::removeApplicationFont(font);
        qputenv("XDG_CONFIG_HOME", m_configBefore);
    }

    void SetUp() override
    {
        for (const int font : std::as_const(m_fonts))
            ASSERT_GE(font, 0);
        window = std::make_unique<MainWindow>();
    }

    // A window made anew, as at the next start.
    void reopen()
    {
        window.reset();
        window = std::make_unique<MainWindow>();
    }

    toolkit::ListBox &list() { return window->list(); }
    int rowOf(const QString &family) { return rowsOf(list()).indexOf(family); }

    // The list's menu, as a right-click opens it on the selected row, or
    // with none on the first visible row (which the click then selects).
    QMenu *listMenu()
    {
        QListWidgetItem *row = list().item(list().ListIndex() >= 0 ? list().ListIndex() : list().TopIndex());
        if (!row)
            return nullptr;
        list().scrollToItem(row);
        return rightClick(*list().viewport(), list().visualItemRect(row).center());
    }
    QAction *item(QMenu &menu, const char *name)
    {
        for (QAction *action : menu.actions()) {
            if (action->objectName() == QLatin1String(name))
                return action;
        }
        return nullptr;
    }
    // Whether the option's item is checked, as the menu shows it.
    bool isChecked(const char *option)
    {
        QMenu *menu = listMenu();
        if (!menu)
            return false;
        const QAction *shown = item(*menu, option);
        const bool checked = shown && shown->isCheckable() && shown->isChecked();
        menu->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return checked;
    }
    // Chooses the option's item with the mouse, as a user turns it on or off.
    void toggle(const char *option)
    {
        QMenu *menu = listMenu();
        ASSERT_NE(menu, nullptr);
        QAction *chosen = item(*menu, option);
        ASSERT_NE(chosen, nullptr) << option;
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void type(const QString &text)
    {
        toolkit::TextBox &sample = window->sampleBox();
        sample.setFocus();
        sample.selectAll();
        typeText(sample, text);
    }
    QString selected() { return list().ListIndex() >= 0 ? list().List(list().ListIndex()) : QStringLiteral("(none)"); }

    std::unique_ptr<MainWindow> window;

private:
    QTemporaryDir m_config;
    QByteArray m_configBefore;
    QList<int> m_fonts;
};

// The window's state as the option leaves it: the list's rows, or the
// first specimen's height.
struct Option {
    const char *name;
    std::function<bool(MainWindow &)> shows;
};

} // namespace

TEST_F(WindowOptions, EachOptionIsOffUntilTurnedOnAndKeptForTheNextWindow)
{
    const int plainHeight = window->specimen(0)->height();
    const Option options[] = {
        {"OneRowAFamily", [](MainWindow &w) { return !rowsOf(w.list()).contains(WallSansCondensed); }},
        {"NamesOnTheWall", [plainHeight](MainWindow &w) { return w.specimen(0)->height() > plainHeight; }},
    };
    for (const Option &option : options) {
        EXPECT_FALSE(isChecked(option.name)) << option.name;
        EXPECT_FALSE(option.shows(*window)) << option.name;
        toggle(option.name);
        EXPECT_TRUE(isChecked(option.name)) << option.name;
        EXPECT_TRUE(option.shows(*window)) << option.name;
        EXPECT_EQ(specimenRuleBreaks(window->form()), QStringList()) << option.name;

        reopen();
        EXPECT_TRUE(isChecked(option.name)) << option.name;
        EXPECT_TRUE(option.shows(*window)) << option.name;
        EXPECT_EQ(specimenRuleBreaks(window->form()), QStringList()) << option.name;
        toggle(option.name);
        EXPECT_FALSE(option.shows(*window)) << option.name;

        reopen();
        EXPECT_FALSE(isChecked(option.name)) << option.name;
        EXPECT_FALSE(option.shows(*window)) << option.name;
    }
}

// What else the file holds stays; a file that cannot be read is not
// written at all, and the option holds for this window only.
TEST_F(WindowOptions, WhatTheSettingsFileHoldsIsKept)
{
    const QString file = window_options::path();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    {
        QSettings other(file, QSettings::IniFormat);
        other.setValue(QStringLiteral("Other/Kept"), QStringLiteral("as it was"));
    }
    toggle("NamesOnTheWall");
    {
        const QSettings kept(file, QSettings::IniFormat);
        EXPECT_EQ(kept.value(QStringLiteral("Other/Kept")).toString(), QStringLiteral("as it was"));
        EXPECT_TRUE(kept.value(QStringLiteral("Specimens/NamesOnTheWall")).toBool());
    }

    const QByteArray notUtf8("[Specimens]\nNamesOnTheWall=false\nNote=caf\xe9\n");
    {
        QFile unreadable(file);
        ASSERT_TRUE(unreadable.open(QIODevice::WriteOnly | QIODevice::Truncate));
        unreadable.write(notUtf8);
    }
    reopen();
    EXPECT_FALSE(isChecked("OneRowAFamily"));
    const WarningCapture warnings;
    toggle("OneRowAFamily");
    EXPECT_TRUE(isChecked("OneRowAFamily"));
    EXPECT_FALSE(rowsOf(list()).contains(WallSansCondensed));
    ASSERT_EQ(warnings.messages().size(), 1);
    EXPECT_TRUE(warnings.messages().first().contains(QStringLiteral("is not valid UTF-8")))
        << warnings.messages().first().toStdString();
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), notUtf8);
}

// Every name Qt lists becomes its family's first name, each family once,
// in the list's order; the specimens show the families, bold.
TEST_F(WindowOptions, OneRowAFamilyListsEachFamilyOnceUnderItsFirstName)
{
    const QStringList every = rowsOf(list());
    ASSERT_TRUE(every.contains(WallSans));
    ASSERT_TRUE(every.contains(WallSansCondensed));
    QStringList families = every;
    families.removeAll(WallSansCondensed);

    toggle("OneRowAFamily");
    EXPECT_EQ(rowsOf(list()), families);
    EXPECT_EQ(specimenRuleBreaks(window->form()), QStringList());
    for (int i = 0; i < window->visibleSpecimens(); ++i) {
        EXPECT_EQ(window->specimen(i)->FontName(), list().List(list().TopIndex() + i));
        EXPECT_TRUE(window->specimen(i)->FontBold());
    }
    toggle("OneRowAFamily");
    EXPECT_EQ(rowsOf(list()), every);
    EXPECT_EQ(specimenRuleBreaks(window->form()), QStringList());
}

// A sub-family's row selected becomes its family's row; the family keeps
// it when every name comes back. A family shows its star where its own
// name is starred, and Only Starred Fonts keeps the starred families.
TEST_F(WindowOptions, TheSelectionAndTheStarsGoToTheFamilysRow)
{
    list().setListIndex(rowOf(WallSansCondensed));
    toggle("OneRowAFamily");
    EXPECT_EQ(selected(), WallSans);
    EXPECT_EQ(specimenRuleBreaks(window->form()), QStringList());
    toggle("OneRowAFamily");
    EXPECT_EQ(selected(), WallSans);

    // Starred from the keyboard on the sub-family's row: the family's row
    // carries no star, since its own name is not starred.
    list().setFocus();
    list().setListIndex(rowOf(WallSansCondensed));
    pressKey(list(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(list().isMarked(rowOf(WallSansCondensed)));
    toggle("OneRowAFamily");
    EXPECT_FALSE(list().isMarked(rowOf(WallSans)));
    pressKey(list(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(list().isMarked(rowOf(WallSans)));
    toggle("OnlyStarred");
    EXPECT_EQ(rowsOf(list()), QStringList{WallSans});
    EXPECT_EQ(specimenRuleBreaks(window->form()), QStringList());
    toggle("OneRowAFamily");
    EXPECT_EQ(rowsOf(list()), (QStringList{WallSans, WallSansCondensed}));
    EXPECT_EQ(specimenRuleBreaks(window->form()), QStringList());
}

// With the coverage filter on before or after, the list holds the families
// that pass it; turned off in either order, every name comes back. Find
// finds the family rows.
TEST_F(WindowOptions, OneRowAFamilyCombinesWithTheFiltersAndFind)
{
    const QStringList every = rowsOf(list());
    type(Cyrillic);
    toggle("OnlyShowable");
    const QStringList showing = rowsOf(list());
    ASSERT_FALSE(showing.contains(WallSans));
    ASSERT_FALSE(showing.isEmpty());
    for (const bool filterFirst : {true, false}) {
        toggle("OneRowAFamily");
        EXPECT_EQ(rowsOf(list()), showing) << filterFirst;
        EXPECT_EQ(specimenRuleBreaks(window->form()), QStringList()) << filterFirst;
        type(QStringLiteral("Wall"));
        EXPECT_TRUE(rowsOf(list()).contains(WallSans)) << filterFirst;
        EXPECT_FALSE(rowsOf(list()).contains(WallSansCondensed)) << filterFirst;
        type(Cyrillic);
        toggle(filterFirst ? "OnlyShowable" : "OneRowAFamily");
        EXPECT_EQ(rowsOf(list()), filterFirst ? fonts::installedFamilyNames().oneRowAFamily(every, every) : showing)
            << filterFirst;
        toggle(filterFirst ? "OneRowAFamily" : "OnlyShowable");
        EXPECT_EQ(rowsOf(list()), every) << filterFirst;
        EXPECT_EQ(specimenRuleBreaks(window->form()), QStringList()) << filterFirst;
        if (filterFirst)
            toggle("OnlyShowable");
    }

    type(QStringLiteral("Font Text"));
    toggle("OneRowAFamily");
    auto *field = window->form().findChild<FindField *>(QStringLiteral("FontFind"));
    ASSERT_NE(field, nullptr);
    list().setFocus();
    pressKey(list(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(field->isVisible());
    typeText(*field, QStringLiteral("wall"));
    EXPECT_EQ(field->matches()->completionCount(), 1);
    pressKey(window->form(), Qt::Key_Return);
    EXPECT_EQ(selected(), WallSans);
    EXPECT_EQ(specimenRuleBreaks(window->form()), QStringList());
}

// With the names on, each specimen is its sample moved down by the name's
// band, with the name's ink in that band, and the layout's rules hold at
// any size for the specimens with their names.
TEST_F(WindowOptions, NamesOnTheWallStandAboveTheSamplesWithinTheLayoutsRules)
{
    // Highlighted, as the menu's right-click leaves it.
    list().setListIndex(list().TopIndex());
    for (const int size : {6, 24, 72}) {
        window->sizeBox().setText(QString::number(size));
        const QImage plain = onScreen(*window->specimen(0));
        const QSize plainSize = window->specimen(0)->size();
        toggle("NamesOnTheWall");
        EXPECT_EQ(specimenRuleBreaks(window->form()), QStringList()) << size;
        toolkit::Label &named = *window->specimen(0);
        const int band = specimen_drawing::nameBandHeight(named);
        EXPECT_EQ(named.height(), plainSize.height() + band) << size;
        EXPECT_GE(named.width(), plainSize.width()) << size;

        const QImage shown = onScreen(named);
        const qreal ratio = shown.devicePixelRatio();
        const QImage sample = shown.copy(0, qRound(band * ratio), plain.width(), plain.height());
        EXPECT_EQ(sample.convertToFormat(QImage::Format_ARGB32), plain.convertToFormat(QImage::Format_ARGB32)) << size;
        const QColor behind = shownAt(shown, QPoint(named.width() - 1, 0));
        int ink = 0;
        for (int y = 0; y < band - 1; ++y) {
            for (int x = 0; x < named.width(); ++x)
                ink += shownAt(shown, QPoint(x, y)) != behind;
        }
        EXPECT_GT(ink, 0) << size;
        toggle("NamesOnTheWall");
        EXPECT_EQ(window->specimen(0)->size(), plainSize) << size;
        EXPECT_EQ(specimenRuleBreaks(window->form()), QStringList()) << size;
    }
    // In a narrower, shorter window too, where the names move specimens
    // into the next column.
    toggle("NamesOnTheWall");
    window->resizeClient(400, 200);
    EXPECT_EQ(specimenRuleBreaks(window->form()), QStringList());
}

// A specimen far larger than the screen is drawn, name and all, no larger
// than a screenful, as its sample is.
TEST_F(WindowOptions, ANamedSpecimenIsDrawnNoLargerThanTheScreen)
{
    toggle("NamesOnTheWall");
    window->sampleBox().setText(QStringLiteral("Font Text ").repeated(40));
    window->sizeBox().setText(QStringLiteral("1000"));
    toolkit::Label &specimen = *window->specimen(0);
    const QSize screen = specimen.screen()->virtualSize();
    ASSERT_GT(specimen.width(), screen.width());
    const QImage picture = specimen.captionDrawer()(specimen, true).picture;
    ASSERT_FALSE(picture.isNull());
    EXPECT_LE(picture.deviceIndependentSize().width(), screen.width());
    EXPECT_LE(picture.deviceIndependentSize().height(), screen.height());
    EXPECT_EQ(specimenRuleBreaks(window->form()), QStringList());
}

// The name is set in the desktop's font, not the family's: two families
// whose names begin alike show the same ink for that beginning.
TEST_F(WindowOptions, TheNamesAreInTheDesktopsFont)
{
    // Neither of the two highlighted.
    list().setListIndex(rowOf(QStringLiteral("Latin Only Sans")));
    toggle("NamesOnTheWall");
    const auto specimenOf = [&](const QString &family) -> toolkit::Label * {
        for (int i = 0; i < window->visibleSpecimens(); ++i) {
            if (window->specimen(i)->FontName() == family)
                return window->specimen(i);
        }
        return nullptr;
    };
    toolkit::Label *sans = specimenOf(QStringLiteral("DejaVu Sans"));
    toolkit::Label *serif = specimenOf(QStringLiteral("DejaVu Serif"));
    ASSERT_NE(sans, nullptr);
    ASSERT_NE(serif, nullptr);
    const int band = specimen_drawing::nameBandHeight(*sans);
    // "DejaVu", whatever follows it.
    const int common = QFontMetrics(sheets::nameFont(), sans).horizontalAdvance(QStringLiteral("DejaVu"));
    const QImage sansShown = onScreen(*sans), serifShown = onScreen(*serif);
    const qreal ratio = sansShown.devicePixelRatio();
    const QRect name(0, 0, qRound(common * ratio), qRound(band * ratio));
    EXPECT_EQ(sansShown.copy(name), serifShown.copy(name));
    // And it holds the name, not the background alone.
    const QImage band0 = sansShown.copy(name);
    bool inked = false;
    for (int y = 0; y < band0.height() && !inked; ++y)
        for (int x = 0; x < band0.width() && !inked; ++x)
            inked = band0.pixel(x, y) != band0.pixel(0, 0);
    EXPECT_TRUE(inked) << "no name drawn above the samples";
    // Their samples differ, each in its own face.
    const QRect sample(0, qRound(band * ratio), sansShown.width(), sansShown.height() - qRound(band * ratio));
    EXPECT_NE(sansShown.copy(sample), serifShown.copy(sample));
}

// The sheet command narrows its families to one a family, as the list.
TEST(SheetCommandOneRowAFamily, NarrowsTheFamiliesToOneAFamily)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fonts = dir.filePath(QStringLiteral("fonts"));
    ASSERT_TRUE(QDir().mkpath(fonts));
    for (const char *file : WallFonts)
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(EXTRA_FONT_DIR "/") + QLatin1String(file), fonts + u'/' + QLatin1String(file)));
    const QString config = dir.filePath(QStringLiteral("fonts.conf"));
    {
        QFile conf(config);
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                  "<fontconfig><dir>%1</dir><dir>%2</dir><cachedir>%3</cachedir></fontconfig>\n")
                       .arg(QLatin1String(pinnedFontDir()), fonts, dir.filePath(QStringLiteral("cache")))
                       .toUtf8());
    }
    const QByteArray fontconfigBefore = qgetenv("FONTCONFIG_FILE");
    qputenv("FONTCONFIG_FILE", config.toUtf8());
    const QStringList wall{WallSans, WallSansCondensed};
    const struct {
        const char *what;
        QStringList arguments;
        QStringList names;
    } cases[] = {
        {"every family", {}, wall},
        {"every family, one a family", {"--one-row-a-family"}, {WallSans}},
        {"a sub-family asked for", {"--family", WallSansCondensed}, {WallSansCondensed}},
        {"a sub-family asked for, one a family", {"--family", WallSansCondensed, "--one-row-a-family"}, {WallSans}},
        {"a family and its sub-family, one a family",
         {"--family", WallSansCondensed, "--family", WallSans, "--one-row-a-family"},
         {WallSans}},
    };
    for (const auto &c : cases) {
        const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
        const ProgramRun run = runProgram(QStringLiteral(TYPORIUM_PROGRAM),
                                          QStringList{QStringLiteral("--export-sheet"), sheet} + c.arguments);
        EXPECT_EQ(run.status, 0) << c.what << ": " << run.errorLines.join(u'\n').toStdString();
        QStringList names;
        for (const QString &line : pdfText(sheet).split(u'\n')) {
            if (wall.contains(line.trimmed()))
                names << line.trimmed();
        }
        EXPECT_EQ(names, c.names) << c.what;
    }
    qputenv("FONTCONFIG_FILE", fontconfigBefore);
}

// Which family each name belongs to, and the names narrowed to one a
// family, without fontconfig.
TEST(FamilyNames, EachNameGoesToItsFamilysFirstName)
{
    const fonts::FamilyNames names({
        {QStringLiteral("Noto Sans"), {QStringLiteral("Noto Sans Condensed"), QStringLiteral("Noto Sans Black")}},
        {QStringLiteral("Noto Sans"), {}},
        // A family's own name is its own, whatever another face calls a
        // sub-family.
        {QStringLiteral("Odd"), {QStringLiteral("Noto Sans Black"), QStringLiteral("Plain")}},
        {QStringLiteral("Plain"), {}},
    });
    const struct {
        const char *what;
        QString name;
        QString family;
    } families[] = {
        {"a family", "Noto Sans", "Noto Sans"},
        {"a sub-family", "Noto Sans Condensed", "Noto Sans"},
        {"case aside", "noto sans condensed", "Noto Sans"},
        {"the first face that has it", "Noto Sans Black", "Noto Sans"},
        {"its own over a sub-family", "Plain", "Plain"},
        {"a name no face has", "Elsewhere", "Elsewhere"},
    };
    for (const auto &c : families)
        EXPECT_EQ(names.familyOf(c.name), c.family) << c.what;

    const struct {
        const char *what;
        QStringList names;
        QStringList listed;
        QStringList rows;
    } narrowed[] = {
        {"each family once, where it first comes",
         {"Noto Sans Black", "Noto Sans", "Noto Sans Condensed", "Plain"},
         {"Noto Sans Black", "Noto Sans", "Noto Sans Condensed", "Plain"},
         {"Noto Sans", "Plain"}},
        {"as the list spells it", {"Noto Sans Condensed"}, {"NOTO SANS"}, {"NOTO SANS"}},
        {"a family not listed stays a sub-family",
         {"Noto Sans Condensed"},
         {"Noto Sans Condensed"},
         {"Noto Sans Condensed"}},
        {"nothing", {}, {}, {}},
    };
    for (const auto &c : narrowed)
        EXPECT_EQ(names.oneRowAFamily(c.names, c.listed), c.rows) << c.what;
}
