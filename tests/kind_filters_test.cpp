#include "support.h"
#include "testing/specimen_rules.h"

#include "font_browser/find_field.h"
#include "font_browser/kind_filters_window.h"
#include "font_browser/list_filters.h"
#include "font_browser/specimen_label.h"
#include "font_kinds/kind_corrections.h"
#include "font_kinds/kinds_cache.h"
#include "font_kinds/kinds_index.h"
#include "fonts/specimen_workers.h"
#include "stars/starred_fonts.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMetaEnum>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <fontconfig/fontconfig.h>

#include <map>

using font_kinds::FamilyKinds;
using font_kinds::FontClass;

namespace {

// Kinds handed to the filters for the pinned families, so that the cases
// do not wait for a measure of classes and scripts that is not there yet.
// Liberation Mono is made a slab serif, Latin Only Sans variable, and the
// families' faces of several weights and widths, so that every facet keeps
// some font and leaves out others.
std::optional<FamilyKinds> fakeKinds(const QString &family)
{
    const auto kinds = [](FontClass fontClass, bool monospace, bool italic, bool variable,
                          std::vector<std::string> scripts, std::vector<int> weights, std::vector<int> widths) {
        FamilyKinds made;
        made.fontClass = fontClass;
        made.monospace = monospace;
        made.hasItalic = italic;
        made.variable = variable;
        made.scripts = std::move(scripts);
        made.weights = std::move(weights);
        made.widths = std::move(widths);
        return made;
    };
    // fontconfig's weights and widths of the faces, some between names:
    // Liberation Sans's Book is a Regular and its 190, half way on to
    // Bold, a Semi Bold; Latin Only Sans's 55 a Light and its 215 a Black.
    const std::vector<int> regularBold{FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD};
    const std::vector<int> normal{FC_WIDTH_NORMAL};
    const std::vector<int> semiCondensedToo{FC_WIDTH_SEMICONDENSED, FC_WIDTH_NORMAL};
    static const std::map<QString, FamilyKinds> table{
        {QStringLiteral("DejaVu Sans"),
         kinds(FontClass::SansSerif, false, false, false, {"Cyrl", "Grek", "Latn"}, regularBold, semiCondensedToo)},
        {QStringLiteral("DejaVu Sans Mono"),
         kinds(FontClass::SansSerif, true, false, false, {"Cyrl", "Latn"}, regularBold, normal)},
        {QStringLiteral("DejaVu Serif"),
         kinds(FontClass::Serif, false, false, false, {"Cyrl", "Grek", "Latn"}, regularBold, semiCondensedToo)},
        {QStringLiteral("Latin Only Sans"),
         kinds(FontClass::SansSerif, false, false, true, {"Latn"}, {55, FC_WEIGHT_REGULAR, 215}, normal)},
        {QStringLiteral("Liberation Mono"),
         kinds(FontClass::SlabSerif, true, true, false, {"Latn"}, regularBold, normal)},
        {QStringLiteral("Liberation Sans"),
         kinds(FontClass::SansSerif, false, true, false, {"Cyrl", "Grek", "Latn"}, {FC_WEIGHT_BOOK, 190}, normal)},
        {QStringLiteral("Liberation Serif"),
         kinds(FontClass::Serif, false, true, false, {"Cyrl", "Latn"}, regularBold, {FC_WIDTH_CONDENSED})},
    };
    // The regular faces' OpenType features, xyzw one without a name.
    static const std::map<QString, std::vector<std::string>> features{
        {QStringLiteral("DejaVu Sans"), {"kern", "liga"}},
        {QStringLiteral("DejaVu Sans Mono"), {"kern"}},
        {QStringLiteral("DejaVu Serif"), {"kern", "liga", "onum"}},
        {QStringLiteral("Liberation Mono"), {"kern"}},
        {QStringLiteral("Liberation Sans"), {"kern", "liga", "onum", "smcp"}},
        {QStringLiteral("Liberation Serif"), {"kern", "liga", "smcp", "xyzw"}},
    };
    const auto found = table.find(family);
    if (found == table.end())
        return std::nullopt;
    FamilyKinds made = found->second;
    if (const auto has = features.find(family); has != features.end())
        made.features = has->second;
    return made;
}

// A configuration folder of the test's own, so that no case reads the
// user's stars or saved filters, or another case's.
class OwnConfiguration {
public:
    OwnConfiguration()
        : m_before(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
    }
    ~OwnConfiguration() { qputenv("XDG_CONFIG_HOME", m_before); }
    QString file(const char *name) const { return m_dir.filePath(QStringLiteral("typorium/%1").arg(name)); }

private:
    QTemporaryDir m_dir;
    QByteArray m_before;
};

// Lists compared as one line each, which a failure prints readably.
std::string line(const QStringList &list)
{
    return list.join(QStringLiteral(" | ")).toStdString();
}

QString counted(const char *words, int count)
{
    return QStringLiteral("%1 (%2)").arg(QLatin1String(words), QLocale().toString(count));
}

// A click on a check box's box, which a layout may make wider than what
// it shows.
void clickBox(QCheckBox &box)
{
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
}

// The main window with its kinds known, and its Font Kinds panel.
class KindFilters : public ::testing::Test {
protected:
    KindFilters()
    {
        filters().setKinds(&fakeKinds);
        QApplication::processEvents();
    }
    ~KindFilters() override
    {
        if (QWidget *open = QApplication::activePopupWidget())
            open->close();
    }

    ListFilters &filters() { return *window.form().findChild<ListFilters *>(); }
    KindFiltersWindow *panel() { return window.form().findChild<KindFiltersWindow *>(); }
    // Opens the panel as a user does, from the list's menu.
    KindFiltersWindow &openPanel()
    {
        QMenu *menu = rightClick(*window.list().viewport(), QPoint(10, 5));
        EXPECT_NE(menu, nullptr);
        if (menu) {
            menu->findChild<QAction *>(QStringLiteral("FilterByKind"))->trigger();
            menu->close();
        }
        QApplication::processEvents();
        EXPECT_TRUE(panel() && panel()->isVisible());
        return *panel();
    }
    QCheckBox &check(const char *name) { return *panel()->findChild<QCheckBox *>(QLatin1String(name)); }
    QListWidget &scripts() { return *panel()->findChild<QListWidget *>(QStringLiteral("Scripts")); }
    // Clicks a choice in the panel, as a user does.
    void click(const char *name) { clickBox(check(name)); }

    // Checks or unchecks a script with the keyboard: the row, then Space.
    void toggleScript(const QString &words)
    {
        QListWidget &list = scripts();
        for (int row = 0; row < list.count(); ++row) {
            if (list.item(row)->text().startsWith(words + QStringLiteral(" ("))) {
                list.setFocus();
                list.setCurrentRow(row);
                QTest::keyClick(&list, Qt::Key_Space);
                return;
            }
        }
        ADD_FAILURE() << "no script " << words.toStdString();
    }
    QString scriptText(const QString &words)
    {
        for (int row = 0; row < scripts().count(); ++row) {
            if (scripts().item(row)->text().startsWith(words + QStringLiteral(" (")))
                return scripts().item(row)->text();
        }
        return QStringLiteral("(no %1)").arg(words);
    }
    QMenu *listMenu() { return rightClick(*window.list().viewport(), QPoint(10, 5)); }
    QListWidget &features() { return *panel()->findChild<QListWidget *>(QStringLiteral("HasFeatures")); }
    // Checks or unchecks a feature as a user does: a click on its row's box.
    void clickFeature(const QString &words)
    {
        QListWidget &list = features();
        for (int row = 0; row < list.count(); ++row) {
            QListWidgetItem *item = list.item(row);
            if (item->text().startsWith(words + QStringLiteral(" ("))) {
                list.scrollToItem(item);
                const QRect box = list.visualItemRect(item);
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
                return;
            }
        }
        ADD_FAILURE() << "no feature " << words.toStdString();
    }
    // The rows of the features shown, in the panel's order.
    QStringList featureRows()
    {
        QStringList rows;
        for (int row = 0; row < features().count(); ++row) {
            if (!features().item(row)->isHidden())
                rows << features().item(row)->text();
        }
        return rows;
    }

    OwnConfiguration configuration;
    MainWindow window{569, 359};
};

} // namespace

// Each choice says how many fonts it would keep with the other choices as
// they are: a class counts with the classes set aside (they are any of
// them), a kind or a script counts what is asked and it, and the list
// holds what they all let through.
TEST_F(KindFilters, EachChoiceCountsTheFontsItWouldKeepGivenTheOthers)
{
    KindFiltersWindow &shown = openPanel();
    (void)shown;
    const struct {
        const char *what;
        std::vector<const char *> clicks;
        std::vector<const char *> scriptsToggled;
        QStringList rows;
        // Serif, Sans Serif, Slab Serif, Monospace, Has Italic, Variable, Latin, Greek.
        std::array<int, 8> counts;
    } steps[] = {
        {"nothing asked", {}, {}, rowsOf(window.list()), {2, 4, 1, 2, 3, 1, 7, 3}},
        {"serif", {"ClassSerif"}, {}, {"DejaVu Serif", "Liberation Serif"}, {2, 4, 1, 0, 1, 0, 2, 1}},
        {"serif or slab serif",
         {"ClassSlabSerif"},
         {},
         {"DejaVu Serif", "Liberation Mono", "Liberation Serif"},
         {2, 4, 1, 1, 2, 0, 3, 1}},
        {"and monospace", {"Monospace"}, {}, {"Liberation Mono"}, {0, 1, 1, 1, 1, 0, 1, 0}},
        {"sans serif alone, monospace",
         {"ClassSerif", "ClassSlabSerif", "ClassSansSerif"},
         {},
         {"DejaVu Sans Mono"},
         {0, 1, 1, 1, 0, 0, 1, 0}},
        {"sans serif, no longer monospace, Greek",
         {"Monospace"},
         {"Greek"},
         {"DejaVu Sans", "Liberation Sans"},
         {1, 2, 0, 0, 1, 0, 2, 2}},
        {"and has italic", {"HasItalic"}, {}, {"Liberation Sans"}, {0, 1, 0, 0, 1, 0, 1, 1}},
    };
    for (const auto &step : steps) {
        for (const char *name : step.clicks)
            click(name);
        for (const char *words : step.scriptsToggled)
            toggleScript(QLatin1String(words));
        EXPECT_EQ(line(rowsOf(window.list())), line(step.rows)) << step.what;
        const std::pair<const char *, const char *> boxes[] = {
            {"ClassSerif", "Serif"},    {"ClassSansSerif", "Sans Serif"}, {"ClassSlabSerif", "Slab Serif"},
            {"Monospace", "Monospace"}, {"HasItalic", "Has Italic"},      {"Variable", "Variable"}};
        for (size_t i = 0; i < std::size(boxes); ++i)
            EXPECT_EQ(check(boxes[i].first).text().toStdString(),
                      counted(boxes[i].second, step.counts[i]).toStdString())
                << step.what;
        EXPECT_EQ(scriptText(QStringLiteral("Latin")).toStdString(), counted("Latin", step.counts[6]).toStdString())
            << step.what;
        EXPECT_EQ(scriptText(QStringLiteral("Greek")).toStdString(), counted("Greek", step.counts[7]).toStdString())
            << step.what;
        EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList()) << step.what;
    }
    // Only the scripts that the families have are offered, in their names.
    QStringList offered;
    for (int row = 0; row < scripts().count(); ++row)
        offered << scripts().item(row)->text().section(QStringLiteral(" ("), 0, 0);
    EXPECT_EQ(line(offered), line({"Cyrillic", "Greek", "Latin"}));
    // The search narrows them; a checked one stays in sight.
    auto *search = panel()->findChild<QLineEdit *>(QStringLiteral("ScriptSearch"));
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("cyr"));
    QStringList visible;
    for (int row = 0; row < scripts().count(); ++row) {
        if (!scripts().item(row)->isHidden())
            visible << scripts().item(row)->text().section(QStringLiteral(" ("), 0, 0);
    }
    EXPECT_EQ(line(visible), line({"Cyrillic", "Greek"}));
}

// A weight or a width keeps the families with some face of it, each face
// taken at its nearest name; the weights chosen are any of them, and so
// are the widths, and each counts with its own facet set aside and the
// others as they are; the title names them.
TEST_F(KindFilters, WeightsAndWidthsAreAnyOfThoseChosenAndCountGivenTheRest)
{
    openPanel();
    constexpr size_t Boxes = 10;
    const std::pair<const char *, const char *> boxes[Boxes] = {{"WeightLight", "Light"},
                                                                {"WeightRegular", "Regular"},
                                                                {"WeightSemiBold", "Semi Bold"},
                                                                {"WeightBold", "Bold"},
                                                                {"WeightBlack", "Black"},
                                                                {"WidthCondensed", "Condensed"},
                                                                {"WidthSemiCondensed", "Semi Condensed"},
                                                                {"WidthNormal", "Normal"},
                                                                {"ClassSerif", "Serif"},
                                                                {"ClassSansSerif", "Sans Serif"}};
    const struct {
        const char *what;
        std::vector<const char *> clicks;
        QStringList rows;
        // As the boxes above.
        std::array<int, Boxes> counts;
        QString filters;
    } steps[] = {
        {"nothing asked", {}, rowsOf(window.list()), {1, 7, 1, 5, 1, 1, 2, 6, 2, 4}, {}},
        {"bold",
         {"WeightBold"},
         {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "Liberation Mono", "Liberation Serif"},
         {1, 7, 1, 5, 1, 1, 2, 4, 2, 2},
         QStringLiteral("Bold")},
        {"or black",
         {"WeightBlack"},
         {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "Latin Only Sans", "Liberation Mono", "Liberation Serif"},
         {1, 7, 1, 5, 1, 1, 2, 5, 2, 3},
         QStringLiteral("Bold or Black")},
        {"and semi condensed",
         {"WidthSemiCondensed"},
         {"DejaVu Sans", "DejaVu Serif"},
         {0, 2, 0, 2, 0, 1, 2, 5, 1, 1},
         QStringLiteral("Bold or Black, Semi Condensed")},
        {"or condensed",
         {"WidthCondensed"},
         {"DejaVu Sans", "DejaVu Serif", "Liberation Serif"},
         {0, 3, 0, 3, 0, 1, 2, 5, 2, 1},
         QStringLiteral("Bold or Black, Condensed or Semi Condensed")},
        {"and serif",
         {"ClassSerif"},
         {"DejaVu Serif", "Liberation Serif"},
         {0, 2, 0, 2, 0, 1, 1, 1, 2, 1},
         QStringLiteral("Serif, Bold or Black, Condensed or Semi Condensed")},
        {"any weight again",
         {"WeightBold", "WeightBlack"},
         {"DejaVu Serif", "Liberation Serif"},
         {0, 2, 0, 2, 0, 1, 1, 1, 2, 1},
         QStringLiteral("Serif, Condensed or Semi Condensed")},
        {"a Light, which only a face between names is",
         {"WidthCondensed", "WidthSemiCondensed", "ClassSerif", "WeightLight"},
         {"Latin Only Sans"},
         {1, 7, 1, 5, 1, 0, 0, 1, 0, 1},
         QStringLiteral("Light")},
    };
    for (const auto &step : steps) {
        for (const char *name : step.clicks)
            click(name);
        EXPECT_EQ(line(rowsOf(window.list())), line(step.rows)) << step.what;
        for (size_t i = 0; i < std::size(boxes); ++i)
            EXPECT_EQ(check(boxes[i].first).text().toStdString(),
                      counted(boxes[i].second, step.counts[i]).toStdString())
                << step.what;
        const QString title = step.filters.isEmpty() ? QStringLiteral("Typorium")
                                                     : QStringLiteral("Typorium \u2014 %1 of 7 fonts: %2")
                                                           .arg(QString::number(step.rows.size()), step.filters);
        EXPECT_EQ(window.form().windowTitle().toStdString(), title.toStdString()) << step.what;
        EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList()) << step.what;
    }
    // Every named weight and width is offered, lightest and narrowest
    // first, a weight no face has with none.
    EXPECT_EQ(check("WeightThin").text(), counted("Thin", 0));
    EXPECT_EQ(check("WeightExtraBold").text(), counted("Extra Bold", 0));
    EXPECT_EQ(check("WidthUltraExpanded").text(), counted("Ultra Expanded", 0));
    // Clear All unchecks them with the rest.
    QTest::mouseClick(panel()->findChild<QPushButton *>(QStringLiteral("ClearAll")), Qt::LeftButton);
    EXPECT_FALSE(check("WeightLight").isChecked());
    EXPECT_EQ(window.form().windowTitle(), QStringLiteral("Typorium"));
    EXPECT_EQ(filters().kindFilter().weights, std::vector<int>());
}

// The kind filter narrows what the other filters let through, and theirs
// what it does: with the stars, with the fonts that can show the sample
// text, with one row a family, and find looks only among the fonts shown.
TEST_F(KindFilters, KindsCombineWithTheStarsTheCoverageAndFind)
{
    auto *stars = window.form().findChild<StarredFonts *>();
    ASSERT_NE(stars, nullptr);
    for (const char *family : {"DejaVu Sans", "Latin Only Sans", "Liberation Serif"})
        stars->setStarred(QLatin1String(family), true);
    stars->waitForWrites();
    openPanel();
    click("ClassSansSerif");
    EXPECT_EQ(line(rowsOf(window.list())),
              line((QStringList{"DejaVu Sans", "DejaVu Sans Mono", "Latin Only Sans", "Liberation Sans"})));
    click("StarredCheck");
    EXPECT_TRUE(filters().onlyStarred());
    EXPECT_EQ(line(rowsOf(window.list())), line((QStringList{"DejaVu Sans", "Latin Only Sans"})));
    // The counts are of the starred fonts now.
    EXPECT_EQ(check("ClassSerif").text(), counted("Serif", 1));
    // A Cyrillic sample: the Latin-only family cannot show it.
    QMenu *menu = listMenu();
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction *>(QStringLiteral("OnlyShowable"))->trigger();
    menu->close();
    window.sampleBox().setText(QStringLiteral("\u0416\u0443\u043a"));
    EXPECT_EQ(line(rowsOf(window.list())), line(QStringList{"DejaVu Sans"}));
    EXPECT_TRUE(check("ShowableCheck").isChecked());
    window.sampleBox().setText(QStringLiteral("Font Text"));
    EXPECT_EQ(line(rowsOf(window.list())), line((QStringList{"DejaVu Sans", "Latin Only Sans"})));

    // One row a family keeps to the kinds asked for.
    menu = listMenu();
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction *>(QStringLiteral("OneRowAFamily"))->trigger();
    menu->close();
    EXPECT_EQ(line(rowsOf(window.list())), line({"DejaVu Sans", "Latin Only Sans"}));
    menu = listMenu();
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction *>(QStringLiteral("OneRowAFamily"))->trigger();
    menu->close();
    EXPECT_EQ(line(rowsOf(window.list())), line({"DejaVu Sans", "Latin Only Sans"}));

    // Find matches the fonts the list shows, not those filtered out.
    click("StarredCheck");
    window.form().activateWindow();
    window.list().setFocus();
    pressKey(window.list(), Qt::Key_F, Qt::ControlModifier);
    auto *field = window.form().findChild<FindField *>(QStringLiteral("FontFind"));
    ASSERT_TRUE(field && field->isVisible());
    typeText(*field, QStringLiteral("Li"));
    QAbstractItemView *popup = field->matches()->popup();
    QStringList matches;
    for (int i = 0; popup->isVisible() && i < popup->model()->rowCount(); ++i)
        matches << popup->model()->index(i, 0).data().toString();
    EXPECT_EQ(line(matches), line({"Liberation Sans"}));
    pressKey(*field, Qt::Key_Escape);
}

// While a filter is on, the title says how many fonts of how many are
// shown and by which filters, in the locale's digits; with none, it is the
// program's name alone, as it always was.
TEST_F(KindFilters, TheTitleSaysHowManyFontsWhichFiltersLetThrough)
{
    EXPECT_EQ(window.form().windowTitle(), QStringLiteral("Typorium"));
    openPanel();
    const struct {
        const char *what;
        std::vector<const char *> clicks;
        QString title;
    } steps[] = {
        {"serif", {"ClassSerif"}, QStringLiteral("Typorium \u2014 2 of 7 fonts: Serif")},
        {"or slab", {"ClassSlabSerif"}, QStringLiteral("Typorium \u2014 3 of 7 fonts: Serif or Slab Serif")},
        {"has italic", {"HasItalic"}, QStringLiteral("Typorium \u2014 2 of 7 fonts: Serif or Slab Serif, Has Italic")},
        {"can show this text",
         {"ShowableCheck"},
         QStringLiteral("Typorium \u2014 2 of 7 fonts: Serif or Slab Serif, Has Italic, Can Show This Text")},
        {"no kinds",
         {"ClassSerif", "ClassSlabSerif", "HasItalic"},
         QStringLiteral("Typorium \u2014 7 of 7 fonts: Can Show This Text")},
        {"none", {"ShowableCheck"}, QStringLiteral("Typorium")},
        {"none passes", {"Variable", "Monospace"}, QStringLiteral("Typorium \u2014 0 of 7 fonts: Monospace, Variable")},
    };
    for (const auto &step : steps) {
        for (const char *name : step.clicks)
            click(name);
        EXPECT_EQ(window.form().windowTitle().toStdString(), step.title.toStdString()) << step.what;
    }
    // The design's client area stays as it is: the title bar says it.
    EXPECT_EQ(window.list().ListCount(), 0);
    EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList());
    // A title of a thousand fonts and more groups its digits as the locale
    // does.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ListFilters::titleOf(QStringLiteral("Typorium"), 212, 2410, {QStringLiteral("Serif")}),
              QStringLiteral("Typorium \u2014 212 of 2,410 fonts: Serif"));
    QLocale::setDefault(before);
}

// Has feature offers the families' features, by the Features section's
// names where it has one and by tag otherwise, each counting what is asked
// and it; the features checked are all of them, named in the title, kept
// in a saved set and cleared by Clear All.
TEST_F(KindFilters, HasFeatureIsAllOfThoseCheckedAndCountsGivenTheRest)
{
    openPanel();
    const struct {
        const char *what;
        std::vector<const char *> clicks;
        std::vector<const char *> featuresClicked;
        QStringList rows;
        // Kerning, Old-Style Figures, Small Capitals, xyzw, Standard Ligatures.
        std::array<int, 5> counts;
        // Serif, Sans Serif.
        std::array<int, 2> classes;
        QString title;
    } steps[] = {
        {"nothing asked", {}, {}, rowsOf(window.list()), {6, 2, 2, 1, 4}, {2, 4}, QStringLiteral("Typorium")},
        {"small capitals",
         {},
         {"Small Capitals"},
         {"Liberation Sans", "Liberation Serif"},
         {2, 1, 2, 1, 2},
         {1, 1},
         QStringLiteral("Typorium — 2 of 7 fonts: Has Small Capitals")},
        {"and old-style figures",
         {},
         {"Old-Style Figures"},
         {"Liberation Sans"},
         {1, 1, 1, 0, 1},
         {0, 1},
         QStringLiteral("Typorium — 1 of 7 fonts: Has Old-Style Figures, Has Small Capitals")},
        {"serif, small capitals alone",
         {"ClassSerif"},
         {"Old-Style Figures"},
         {"Liberation Serif"},
         {1, 0, 1, 1, 1},
         {1, 1},
         QStringLiteral("Typorium — 1 of 7 fonts: Serif, Has Small Capitals")},
        {"and a feature without a name",
         {},
         {"xyzw"},
         {"Liberation Serif"},
         {1, 0, 1, 1, 1},
         {1, 0},
         QStringLiteral("Typorium — 1 of 7 fonts: Serif, Has Small Capitals, Has xyzw")},
    };
    for (const auto &step : steps) {
        for (const char *name : step.clicks)
            click(name);
        for (const char *words : step.featuresClicked)
            clickFeature(QLatin1String(words));
        EXPECT_EQ(line(rowsOf(window.list())), line(step.rows)) << step.what;
        // A registered feature by its name, any other by its tag.
        const QStringList expected{counted("Kerning", step.counts[0]), counted("Old-Style Figures", step.counts[1]),
                                   counted("Small Capitals", step.counts[2]),
                                   counted("Standard Ligatures", step.counts[4]), counted("xyzw", step.counts[3])};
        QStringList shown = featureRows();
        shown.sort(Qt::CaseInsensitive);
        EXPECT_EQ(line(shown), line(expected)) << step.what;
        EXPECT_EQ(check("ClassSerif").text(), counted("Serif", step.classes[0])) << step.what;
        EXPECT_EQ(check("ClassSansSerif").text(), counted("Sans Serif", step.classes[1])) << step.what;
        EXPECT_EQ(window.form().windowTitle().toStdString(), step.title.toStdString()) << step.what;
    }

    // Searched for as the scripts are, by name or by tag; those checked
    // stay in sight.
    auto *search = panel()->findChild<QLineEdit *>(QStringLiteral("FeatureSearch"));
    ASSERT_NE(search, nullptr);
    const struct {
        const char *typed;
        QStringList rows;
    } searches[] = {
        {"figures", {counted("Old-Style Figures", 0), counted("Small Capitals", 1), counted("xyzw", 1)}},
        {"onum", {counted("Old-Style Figures", 0), counted("Small Capitals", 1), counted("xyzw", 1)}},
        {"tabular", {counted("Small Capitals", 1), counted("xyzw", 1)}},
        {"kern", {counted("Kerning", 1), counted("Small Capitals", 1), counted("xyzw", 1)}},
    };
    for (const auto &c : searches) {
        search->setFocus();
        search->selectAll();
        QTest::keyClicks(search, QLatin1String(c.typed));
        QStringList shown = featureRows();
        shown.sort(Qt::CaseInsensitive);
        EXPECT_EQ(line(shown), line(c.rows)) << c.typed;
    }
    search->clear();

    // Saved with the rest, one line a tag, and chosen again after Clear All.
    QTest::mouseClick(panel()->findChild<QPushButton *>(QStringLiteral("SaveSet")), Qt::LeftButton);
    auto *ask = panel()->findChild<QInputDialog *>(QStringLiteral("SaveSetName"));
    ASSERT_TRUE(ask && ask->isVisible());
    auto *field = ask->findChild<QLineEdit *>();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, QStringLiteral("Small capitals"));
    QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents();
    QFile saved(configuration.file("saved-filters.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), "[Small capitals]\nclass serif\nfeature smcp\nfeature xyzw\n");
    QTest::mouseClick(panel()->findChild<QPushButton *>(QStringLiteral("ClearAll")), Qt::LeftButton);
    EXPECT_EQ(window.form().windowTitle(), QStringLiteral("Typorium"));
    EXPECT_TRUE(filters().kindFilter().features.empty());
    // Every feature still offered, none checked.
    EXPECT_EQ(features().count(), 5);
    for (int row = 0; row < features().count(); ++row)
        EXPECT_EQ(features().item(row)->checkState(), Qt::Unchecked) << features().item(row)->text().toStdString();
    auto *sets = panel()->findChild<QComboBox *>(QStringLiteral("SavedSets"));
    sets->setFocus();
    QTest::keyClick(sets, Qt::Key_Down);
    EXPECT_EQ(sets->currentText(), QStringLiteral("Small capitals"));
    EXPECT_EQ(filters().kindFilter().features, (std::vector<std::string>{"smcp", "xyzw"}));
    EXPECT_EQ(window.form().windowTitle(),
              QStringLiteral("Typorium — 1 of 7 fonts: Serif, Has Small Capitals, Has xyzw"));
}

// Clear All Filters, in the list's menu and in the panel, turns every
// filter off in one step: the list is whole again, laid out once, and
// the title is the program's name.
TEST_F(KindFilters, ClearAllTurnsEveryFilterOffAtOnce)
{
    const struct {
        const char *way;
        bool fromMenu;
    } ways[] = {{"the list's menu", true}, {"the panel", false}};
    const QStringList every = rowsOf(window.list());
    for (const auto &way : ways) {
        openPanel();
        click("ClassSerif");
        click("Monospace");
        click("ShowableCheck");
        EXPECT_EQ(window.list().ListCount(), 0) << way.way;
        int changes = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&filters(), &ListFilters::Changed, panel(), [&] { ++changes; });
        if (way.fromMenu) {
            QMenu *menu = listMenu();
            ASSERT_NE(menu, nullptr);
            QAction *clear = menu->findChild<QAction *>(QStringLiteral("ClearAllFilters"));
            ASSERT_TRUE(clear && clear->isEnabled()) << way.way;
            clear->trigger();
            menu->close();
        } else {
            auto *clear = panel()->findChild<QPushButton *>(QStringLiteral("ClearAll"));
            ASSERT_TRUE(clear->isEnabled());
            QTest::mouseClick(clear, Qt::LeftButton);
        }
        EXPECT_EQ(changes, 1) << way.way;
        QObject::disconnect(counting);
        EXPECT_EQ(line(rowsOf(window.list())), line(every)) << way.way;
        EXPECT_FALSE(filters().isFiltering()) << way.way;
        EXPECT_FALSE(filters().onlyShowable()) << way.way;
        EXPECT_EQ(window.form().windowTitle(), QStringLiteral("Typorium")) << way.way;
        for (const char *name : {"ClassSerif", "Monospace", "ShowableCheck"})
            EXPECT_FALSE(check(name).isChecked()) << way.way << " " << name;
        QMenu *menu = listMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->findChild<QAction *>(QStringLiteral("ClearAllFilters"))->isEnabled()) << way.way;
        menu->close();
    }
}

// The selected font stays selected, and in view, where it passes the kind
// filter, and the layout rules hold over the list it leaves, at any size
// and with the cap on or off.
TEST_F(KindFilters, TheSelectedFontStaysWhereItPassesAndTheLayoutRulesHold)
{
    window.fillListTo(60);
    const struct {
        const char *what;
        const char *size;
        int cap;
        const char *choice;
        bool keeps;
    } cases[] = {
        {"serif keeps it, 24 pt capped", "24", 1, "ClassSerif", true},
        {"serif keeps it, 12 pt uncapped", "12", 0, "ClassSerif", true},
        {"has italic keeps it, 60 pt", "60", 1, "HasItalic", true},
        {"monospace drops it", "24", 0, "Monospace", false},
    };
    openPanel();
    for (const auto &c : cases) {
        window.sizeBox().setText(QLatin1String(c.size));
        window.cap().setValue(c.cap);
        // The last Liberation Serif of the many the list holds.
        int row = window.list().ListCount() - 1;
        while (window.list().List(row) != QStringLiteral("Liberation Serif"))
            --row;
        window.list().setListIndex(row);
        click(c.choice);
        QApplication::processEvents();
        if (c.keeps) {
            ASSERT_GE(window.list().ListIndex(), 0) << c.what;
            EXPECT_EQ(window.list().List(window.list().ListIndex()), QStringLiteral("Liberation Serif")) << c.what;
            EXPECT_TRUE(window.list().selectedRowShown()) << c.what;
        } else {
            EXPECT_EQ(window.list().ListIndex(), -1) << c.what;
        }
        EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList()) << c.what;
        click(c.choice);
        EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList()) << c.what << ", cleared";
    }
}

// While the panel is open, the first page of families that each choice in
// it would show is drawn in idle time, the user pointing at the choice:
// the click finds every specimen it shows drawn, families never shown
// before among them, and has none of its own to measure. So does the
// next, from the list that the first one narrowed.
TEST_F(KindFilters, TheFamiliesAChoiceWouldShowAreDrawnAheadOfItsClick)
{
    // Two specimens a page, in a sample text that nothing drew before, over
    // a list long enough that the families a choice brings are further down
    // than any layout draws ahead of itself.
    window.resizeClient(569, 80);
    window.fillListTo(60);
    window.sampleBox().setFocus();
    window.sampleBox().selectAll();
    QTest::keyClicks(&window.sampleBox(), QStringLiteral("Drawn ahead"));
    ASSERT_EQ(window.form().labelsInUse(), 2);
    const auto shown = [&] {
        QStringList families;
        for (int i = 0; i < window.form().labelsInUse(); ++i)
            families << window.specimen(i)->FontName();
        return families;
    };
    ASSERT_EQ(line(shown()), line({"DejaVu Sans", "DejaVu Sans"}));
    openPanel();
    const struct {
        const char *choice;
        QStringList shows;
    } clicks[] = {
        {"ClassSerif", {"DejaVu Serif", "Liberation Serif"}},
        // Back to every family, from the first one shown.
        {"ClassSerif", {"DejaVu Serif", "Latin Only Sans"}},
    };
    for (const auto &c : clicks) {
        QTest::qWait(50);
        QTRY_COMPARE(fonts::specimensHeld().measuring, 0);
        const int held = fonts::specimensHeld().specimens;
        click(c.choice);
        EXPECT_EQ(line(shown()), line(c.shows)) << c.choice;
        EXPECT_EQ(fonts::specimensHeld().specimens, held) << "the click had specimens of its own to measure";
        EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList()) << c.choice;
    }
}

// Until the kinds are known, the panel says they are being measured and
// offers the other filters alone; the kinds arrive, and with them the
// choices, without the panel being opened again.
TEST(KindFiltersWaiting, UntilTheKindsAreKnownThePanelSaysSo)
{
    const OwnConfiguration configuration;
    MainWindow window;
    auto *filters = window.form().findChild<ListFilters *>();
    ASSERT_NE(filters, nullptr);
    window.list().setFocus();
    pressKey(window.list(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    auto *panel = window.form().findChild<KindFiltersWindow *>();
    ASSERT_TRUE(panel && panel->isVisible());
    auto *shown = panel->findChild<QLabel *>(QStringLiteral("Shown"));
    EXPECT_TRUE(shown->text().contains(QLatin1String("being measured"))) << shown->text().toStdString();
    EXPECT_FALSE(panel->findChild<QCheckBox *>(QStringLiteral("ClassSerif"))->isEnabled());
    EXPECT_FALSE(panel->findChild<QCheckBox *>(QStringLiteral("Monospace"))->isEnabled());
    EXPECT_TRUE(panel->findChild<QCheckBox *>(QStringLiteral("ShowableCheck"))->isEnabled());

    filters->setKinds(&fakeKinds);
    EXPECT_FALSE(shown->text().contains(QLatin1String("being measured")));
    QCheckBox *monospace = panel->findChild<QCheckBox *>(QStringLiteral("Monospace"));
    EXPECT_TRUE(monospace->isEnabled());
    EXPECT_EQ(monospace->text(), counted("Monospace", 2));
    EXPECT_FALSE(panel->findChild<QLabel *>(QStringLiteral("NoScripts"))->isVisible());
}

// With the index of the pinned fonts' kinds as the program measures them,
// the panel counts and the list keeps what the index says.
TEST(KindFiltersWaiting, WithTheIndexThePanelCountsWhatItMeasured)
{
    const OwnConfiguration configuration;
    const QTemporaryDir cache;
    MainWindow window;
    font_kinds::KindsIndex index(font_kinds::measureFace, cache.filePath(QStringLiteral("font-kinds")));
    window.form().setKindsIndex(&index);
    window.list().setFocus();
    pressKey(window.list(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    auto *panel = window.form().findChild<KindFiltersWindow *>();
    ASSERT_NE(panel, nullptr);
    QCheckBox *monospace = panel->findChild<QCheckBox *>(QStringLiteral("Monospace"));
    EXPECT_FALSE(monospace->isEnabled());
    index.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return index.isReady(); }, 60000));
    QApplication::processEvents();
    QStringList measured;
    for (const QString &family : rowsOf(window.list())) {
        if (index.kindsOf(family) && index.kindsOf(family)->monospace)
            measured << family;
    }
    ASSERT_FALSE(measured.isEmpty());
    EXPECT_EQ(monospace->text(), counted("Monospace", int(measured.size())));
    // Where no family's scripts were measured, the panel says so.
    bool anyScripts = false;
    for (const QString &family : rowsOf(window.list()))
        anyScripts = anyScripts || (index.kindsOf(family) && !index.kindsOf(family)->scripts.empty());
    EXPECT_EQ(panel->findChild<QLabel *>(QStringLiteral("NoScripts"))->isVisible(), !anyScripts);
    EXPECT_EQ(panel->findChild<QListWidget *>(QStringLiteral("Scripts"))->count() > 0, anyScripts);
    clickBox(*monospace);
    EXPECT_EQ(line(rowsOf(window.list())), line(measured));

    // A family the user says is proportional leaves the monospaced ones.
    auto *corrections = window.form().findChild<font_kinds::KindCorrections *>(QStringLiteral("Corrections"));
    ASSERT_NE(corrections, nullptr);
    ASSERT_TRUE(corrections->setMonospace(measured.first(), false));
    QApplication::processEvents();
    EXPECT_EQ(line(rowsOf(window.list())), line(measured.mid(1)));
    EXPECT_EQ(monospace->text(), counted("Monospace", int(measured.size()) - 1));
}

// A font removed while the program runs, as fontconfig's sets change: its
// file taken from the disk while it is still listed, then the font taken
// from the application's: each time the index is started again, and the
// panel and the list go on working. Once the font is no longer listed,
// its family leaves the list's kinds (and so every kind filter), the
// counts go down by it, and the cache drops its face.
TEST(KindFiltersWaiting, AFontRemovedWhileTheProgramRunsLeavesTheKindsAndTheCache)
{
    const OwnConfiguration configuration;
    const QTemporaryDir folder;
    // A copy of the case's own, which it may take from the disk.
    const QString file = folder.filePath(QStringLiteral("RegularOnlySans.ttf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(EXTRA_FONT_DIR "/RegularOnlySans.ttf"), file));
    int id = QFontDatabase::addApplicationFont(file);
    ASSERT_GE(id, 0);
    struct Removed {
        int &id;
        ~Removed()
        {
            if (id >= 0)
                QFontDatabase::removeApplicationFont(id);
        }
    } removed{id};
    const QString family = QStringLiteral("Regular Only Sans");
    const QString cachePath = folder.filePath(QStringLiteral("font-kinds"));
    const auto cachedFiles = [&] {
        QFile cache(cachePath);
        const std::optional<std::vector<font_kinds::KeptFace>> faces =
            font_kinds::kindsCacheFaces(cache.open(QIODevice::ReadOnly) ? cache.readAll() : QByteArray());
        QStringList files;
        for (const font_kinds::KeptFace &face : faces.value_or(std::vector<font_kinds::KeptFace>{}))
            files << QString::fromStdString(face.stamp.file);
        return files;
    };

    MainWindow window;
    const QStringList every = rowsOf(window.list());
    ASSERT_TRUE(every.contains(family));
    font_kinds::KindsIndex index(font_kinds::measureFace, cachePath);
    window.form().setKindsIndex(&index);
    QSignalSpy ready(&index, &font_kinds::KindsIndex::Ready);
    const auto startAgain = [&] {
        index.start();
        const bool done = ready.wait(60000);
        QApplication::processEvents();
        return done;
    };
    ASSERT_TRUE(startAgain());
    window.list().setFocus();
    pressKey(window.list(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    auto *panel = window.form().findChild<KindFiltersWindow *>();
    ASSERT_NE(panel, nullptr);
    // Every family has a face at Regular, the one of this family too.
    QCheckBox *regular = panel->findChild<QCheckBox *>(QStringLiteral("WeightRegular"));
    ASSERT_NE(regular, nullptr);
    clickBox(*regular);
    EXPECT_EQ(line(rowsOf(window.list())), line(every));
    EXPECT_EQ(regular->text(), counted("Regular", int(every.size())));
    EXPECT_TRUE(cachedFiles().contains(file));

    // Gone from the disk, still listed: measured again from what its
    // pattern says, which is a Regular still.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(startAgain());
    EXPECT_TRUE(index.kindsOf(family));
    EXPECT_EQ(line(rowsOf(window.list())), line(every));
    EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList());

    // No longer listed.
    ASSERT_TRUE(QFontDatabase::removeApplicationFont(id));
    id = -1;
    ASSERT_TRUE(startAgain());
    EXPECT_FALSE(index.kindsOf(family));
    QStringList rest = every;
    rest.removeAll(family);
    EXPECT_EQ(line(rowsOf(window.list())), line(rest));
    EXPECT_EQ(regular->text(), counted("Regular", int(rest.size())));
    EXPECT_FALSE(cachedFiles().contains(file)) << line(cachedFiles());
    EXPECT_FALSE(cachedFiles().isEmpty());
    // The filters go on working: another weight, then none.
    QCheckBox *bold = panel->findChild<QCheckBox *>(QStringLiteral("WeightBold"));
    clickBox(*bold);
    EXPECT_EQ(line(rowsOf(window.list())), line(rest));
    clickBox(*regular);
    EXPECT_FALSE(rowsOf(window.list()).contains(family));
    EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList());
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("ClearAll")), Qt::LeftButton);
    EXPECT_EQ(window.form().windowTitle(), QStringLiteral("Typorium"));
}

// Ctrl+Shift+F opens the panel from anywhere in the main window, and in the
// panel goes back to the main window, leaving the panel open; Escape and
// Ctrl+W close it. The key means nothing else: no other key of the window
// and no key the desktop gives a standard action.
TEST_F(KindFilters, CtrlShiftFOpensThePanelAndGoesBackAndClashesWithNothing)
{
    const QKeySequence key(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    const QMetaEnum standard = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < standard.keyCount(); ++i)
        EXPECT_FALSE(QKeySequence::keyBindings(QKeySequence::StandardKey(standard.value(i))).contains(key))
            << standard.key(i);
    for (QAction *action : window.form().findChildren<QAction *>()) {
        if (action->objectName() != QLatin1String("KindFiltersAction")) {
            EXPECT_FALSE(action->shortcuts().contains(key)) << action->objectName().toStdString();
        }
    }
    for (QShortcut *shortcut : window.form().findChildren<QShortcut *>())
        EXPECT_NE(shortcut->key(), key) << shortcut->objectName().toStdString();

    const struct {
        const char *from;
        QWidget *control;
        Qt::Key closing;
        Qt::KeyboardModifiers closingModifiers;
    } ways[] = {{"the list", &window.list(), Qt::Key_Escape, Qt::NoModifier},
                {"the sample text", &window.sampleBox(), Qt::Key_W, Qt::ControlModifier},
                {"the size box", &window.sizeBox(), Qt::Key_Escape, Qt::NoModifier}};
    for (const auto &way : ways) {
        window.form().activateWindow();
        way.control->setFocus();
        pressKey(*way.control, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(panel() && panel()->isVisible()) << way.from;
        EXPECT_EQ(QApplication::activeWindow(), panel()) << way.from;
        // And back, the panel staying open.
        pressKey(*panel(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QApplication::activeWindow(), &window.form()) << way.from;
        EXPECT_TRUE(panel()->isVisible()) << way.from;
        pressKey(*way.control, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QApplication::activeWindow(), panel()) << way.from;
        pressKey(*panel(), way.closing, way.closingModifiers);
        EXPECT_FALSE(panel()->isVisible()) << way.from;
        EXPECT_TRUE(window.form().isVisible()) << way.from;
        EXPECT_EQ(QApplication::activeWindow(), &window.form()) << way.from;
    }
    // One panel, opened again as often as asked.
    EXPECT_EQ(window.form().findChildren<KindFiltersWindow *>().size(), 1);
}

// The Features section sets the features and the weight for every
// specimen: DejaVu Sans's ligatures turned off draw its specimen anew, a
// feature it lacks is named in its tooltip, and once every box is as it
// was the specimen is drawn as it was and says nothing of features.
TEST_F(KindFilters, FeaturesChosenInThePanelSetEverySpecimen)
{
    toolkit::TextBox &sample = window.sampleBox();
    sample.setFocus();
    sample.selectAll();
    typeText(sample, QStringLiteral("fi ffl"));
    QApplication::processEvents();
    const QString family = QStringLiteral("DejaVu Sans");
    const auto specimen = [&]() -> toolkit::Label & {
        for (int i = 0; i < window.visibleSpecimens(); ++i) {
            if (window.specimen(i)->FontName() == family)
                return *window.specimen(i);
        }
        ADD_FAILURE() << "no specimen of " << family.toStdString();
        return *window.specimen(0);
    };
    const auto tip = [&] {
        toolkit::Label &shown = specimen();
        const QPoint at(2, shown.height() / 2);
        QHelpEvent event(QEvent::ToolTip, at, shown.mapToGlobal(at));
        QApplication::sendEvent(&shown, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    openPanel();
    const QImage before = onScreen(specimen());
    const QString tipBefore = tip();
    EXPECT_FALSE(tipBefore.contains(QStringLiteral("feature"))) << tipBefore.toStdString();

    click("Feature_liga");
    QApplication::processEvents();
    EXPECT_NE(onScreen(specimen()), before) << "the ligatures taken apart";
    EXPECT_EQ(tip(), tipBefore) << "a feature turned off is lacking nowhere";
    click("Feature_smcp");
    click("Feature_onum");
    QApplication::processEvents();
    EXPECT_TRUE(tip().endsWith(QStringLiteral("\nLacks the features smcp, onum"))) << tip().toStdString();
    for (int i = 0; i < window.visibleSpecimens(); ++i) {
        const auto &style = static_cast<SpecimenLabel *>(window.specimen(i))->style();
        EXPECT_EQ(style.features, (std::vector<std::string>{"smcp", "onum", "-liga"})) << i;
        EXPECT_TRUE(style.variations.empty()) << i;
    }

    // The weight axis only once its box is checked.
    auto *weight = panel()->findChild<QSpinBox *>(QStringLiteral("Weight"));
    ASSERT_NE(weight, nullptr);
    EXPECT_FALSE(weight->isEnabled());
    click("WeightCheck");
    EXPECT_TRUE(weight->isEnabled());
    weight->setFocus();
    QTest::keyClick(weight, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(static_cast<SpecimenLabel *>(window.specimen(0))->style().variations,
              std::vector<std::string>{"wght=450"});

    for (const char *name : {"Feature_liga", "Feature_smcp", "Feature_onum", "WeightCheck"})
        click(name);
    QApplication::processEvents();
    EXPECT_TRUE(static_cast<SpecimenLabel *>(window.specimen(0))->style().isPlain());
    EXPECT_EQ(onScreen(specimen()), before);
    EXPECT_EQ(tip(), tipBefore);
}

// A feature turned on sets every shown specimen anew, as a size step
// does: each specimen's new look is handed to the workers before the first
// of them waits for its own, so that they are measured side by side rather
// than one after another. Seen from the specimens' drawers, which the
// labels keep as they take the style.
TEST_F(KindFilters, AFeatureHandsEveryShownSpecimenToTheWorkersAtOnce)
{
    openPanel();
    QApplication::processEvents();
    const int shown = window.visibleSpecimens();
    ASSERT_GE(shown, 2);
    // The looks the cache holds when the first specimen asks for its
    // extent in the new style; -1 until one does.
    int heldAtFirstAsk = -1;
    for (int i = 0; i < shown; ++i) {
        auto *specimen = static_cast<SpecimenLabel *>(window.specimen(i));
        specimen->setCaptionDrawer(
            [&heldAtFirstAsk, drawer = specimen->captionDrawer()](const toolkit::Label &label, bool picture) {
                if (heldAtFirstAsk < 0 && !static_cast<const SpecimenLabel &>(label).style().isPlain())
                    heldAtFirstAsk = fonts::specimensHeld().specimens;
                return drawer(label, picture);
            });
    }
    const int heldBefore = fonts::specimensHeld().specimens;
    click("Feature_smcp");
    QApplication::processEvents();
    EXPECT_GE(heldAtFirstAsk - heldBefore, shown) << "of " << shown << " shown";
    for (int i = 0; i < window.visibleSpecimens(); ++i)
        EXPECT_EQ(static_cast<SpecimenLabel *>(window.specimen(i))->style().features, std::vector<std::string>{"smcp"});
}

namespace {

// The features tests' variable fonts beside the pinned set, which has
// none: Weight Axis Sans of a weight axis alone, Width Axis Sans of a
// width axis alone.
class VariableFonts {
public:
    VariableFonts()
    {
        for (const char *file : {"WeightAxisSans.ttf", "WidthAxisSans.ttf"})
            m_ids << QFontDatabase::addApplicationFont(QStringLiteral(FEATURES_FONT_DIR "/") + QLatin1String(file));
    }
    ~VariableFonts()
    {
        for (const int id : m_ids)
            QFontDatabase::removeApplicationFont(id);
    }
    bool added() const { return !m_ids.contains(-1); }

private:
    QList<int> m_ids;
};

} // namespace

// The Features section's axes are each off until checked, then set on
// every specimen: a width draws anew the specimens of the faces that have
// a width axis, each within its own range, and leaves every other as it
// was, a variable face of another axis too; unchecked, each is drawn as
// before. Every registered axis is offered by its name with its range, and
// those checked go together.
TEST(SpecimenAxes, AnAxisCheckedSetsTheSpecimensOfTheFacesThatHaveIt)
{
    const OwnConfiguration configuration;
    const VariableFonts variable;
    ASSERT_TRUE(variable.added());
    MainWindow window(569, 500);
    window.form().findChild<ListFilters *>()->setKinds(&fakeKinds);
    toolkit::TextBox &sample = window.sampleBox();
    sample.setFocus();
    sample.selectAll();
    typeText(sample, QStringLiteral("ll"));
    QApplication::processEvents();
    // Each visible specimen's picture by its family.
    const auto pictures = [&] {
        QApplication::processEvents();
        std::map<QString, QImage> shown;
        for (int i = 0; i < window.visibleSpecimens(); ++i)
            shown[window.specimen(i)->FontName()] = onScreen(*window.specimen(i));
        return shown;
    };
    const QString widths = QStringLiteral("Width Axis Sans");
    const std::map<QString, QImage> before = pictures();
    for (const QString &family : {widths, QStringLiteral("Weight Axis Sans"), QStringLiteral("DejaVu Sans")})
        ASSERT_TRUE(before.count(family)) << family.toStdString();
    // Those of the pictures that differ from before, by family.
    const auto changed = [&](const std::map<QString, QImage> &now) {
        QStringList families;
        for (const auto &[family, picture] : before) {
            if (now.count(family) == 0 || now.at(family) != picture)
                families << family;
        }
        return families;
    };
    const auto styleOfEvery = [&] {
        std::vector<std::string> variations = static_cast<SpecimenLabel *>(window.specimen(0))->style().variations;
        for (int i = 1; i < window.visibleSpecimens(); ++i) {
            if (static_cast<SpecimenLabel *>(window.specimen(i))->style().variations != variations)
                return std::vector<std::string>{"(not every specimen alike)"};
        }
        return variations;
    };

    window.list().setFocus();
    pressKey(window.list(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    auto *panel = window.form().findChild<KindFiltersWindow *>();
    ASSERT_NE(panel, nullptr);
    auto *check = panel->findChild<QCheckBox *>(QStringLiteral("WidthCheck"));
    auto *width = panel->findChild<QSpinBox *>(QStringLiteral("Width"));
    ASSERT_TRUE(check && width);
    EXPECT_FALSE(width->isEnabled());
    clickBox(*check);
    EXPECT_TRUE(width->isEnabled());
    // At the face's own default, drawn as it was.
    EXPECT_EQ(styleOfEvery(), std::vector<std::string>{"wdth=100"});
    EXPECT_EQ(line(changed(pictures())), "");
    width->setFocus();
    pressKey(*width, Qt::Key_PageUp);
    EXPECT_EQ(styleOfEvery(), std::vector<std::string>{"wdth=150"});
    const std::map<QString, QImage> wide = pictures();
    EXPECT_EQ(line(changed(wide)), line({widths}));
    // Beyond the face's widest, it is drawn at its widest.
    for (int step = 0; step < 5; ++step)
        pressKey(*width, Qt::Key_Down);
    EXPECT_EQ(styleOfEvery(), std::vector<std::string>{"wdth=125"});
    EXPECT_EQ(pictures().at(widths), wide.at(widths));
    pressKey(*width, Qt::Key_PageDown);
    pressKey(*width, Qt::Key_PageDown);
    EXPECT_EQ(styleOfEvery(), std::vector<std::string>{"wdth=50"});
    const std::map<QString, QImage> narrow = pictures();
    EXPECT_EQ(line(changed(narrow)), line({widths}));
    EXPECT_NE(narrow.at(widths), wide.at(widths));
    clickBox(*check);
    EXPECT_FALSE(width->isEnabled());
    EXPECT_TRUE(static_cast<SpecimenLabel *>(window.specimen(0))->style().isPlain());
    EXPECT_EQ(line(changed(pictures())), "");

    // Every registered axis by its name, its range in its own units, set
    // with the keyboard; together in the panel's order, whatever the order
    // they were checked in.
    const struct {
        const char *name;
        const char *caption;
        const char *tag;
        int lowest;
        int highest;
    } axes[] = {
        {"Italic", "Italic axis:", "ital", 0, 1},
        {"Slant", "Slant axis:", "slnt", -90, 90},
        {"OpticalSize", "Optical Size axis:", "opsz", 6, 144},
        {"Width", "Width axis:", "wdth", 50, 200},
        {"Weight", "Weight axis:", "wght", 100, 900},
    };
    std::map<std::string, std::string> set;
    for (const auto &axis : axes) {
        SCOPED_TRACE(axis.tag);
        auto *box = panel->findChild<QCheckBox *>(QLatin1String(axis.name) + QStringLiteral("Check"));
        auto *value = panel->findChild<QSpinBox *>(QLatin1String(axis.name));
        ASSERT_TRUE(box && value);
        EXPECT_EQ(box->text(), QLatin1String(axis.caption));
        EXPECT_EQ(value->minimum(), axis.lowest);
        EXPECT_EQ(value->maximum(), axis.highest);
        clickBox(*box);
        value->setFocus();
        pressKey(*value, Qt::Key_Down);
        pressKey(*value, Qt::Key_Up);
        set[axis.tag] = std::string(axis.tag) + '=' + std::to_string(value->value());
    }
    EXPECT_EQ(styleOfEvery(),
              (std::vector<std::string>{set["wght"], set["wdth"], set["opsz"], set["slnt"], set["ital"]}));
    for (const auto &axis : axes)
        clickBox(*panel->findChild<QCheckBox *>(QLatin1String(axis.name) + QStringLiteral("Check")));
    EXPECT_TRUE(static_cast<SpecimenLabel *>(window.specimen(0))->style().isPlain());
    EXPECT_EQ(line(changed(pictures())), "");
}
