/*
 * Runs the built program as a child process and compares its exit status, stdout lines and stderr
 * lines with what each case expects. A case prepares temporary folders, names them to the child
 * through environment variables, and starts it by list() or, where --list is not the first
 * argument, by runProgram() itself. Expected orders come from a window built in the test process
 * or are written out in the tables. Some cases go on to read what the child left behind: the cache
 * of font kinds, or an exported PDF turned back into text. The temporary folders must outlive the
 * runs that use them, as a setup holds their paths only as text.
 */
#include "pdf_tools.h"
#include "support.h"

#include "font_kinds/kinds_cache.h"
#include "testing/pinned_fonts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// TYPORIUM_PROGRAM has to be defined by the build as a quoted string, since QStringLiteral accepts
// only a literal.
const QString Program = QStringLiteral(TYPORIUM_PROGRAM);

// Takes the expected rows from a window built in this process, so that the order is not written
// down a second time here. The comparison holds only while this process and the child see the same
// installed fonts.
QStringList windowsRows()
{
    MainWindow window;
    return rowsOf(window.list());
}

// A cache folder of the case's own, so that each case starts without one.
struct CacheFolder {
    // Deleted with its contents when the struct goes out of scope, so keep the struct alive until
    // the last run or file check that needs it.
    QTemporaryDir folder;
    // Only works out the path: neither the subfolder nor the file is made here, so a file found
    // there after a run was written by the program.
    QString kept() const { return folder.filePath(QStringLiteral("typorium/font-kinds")); }
    // The entry is NAME=value text for the child's environment. It copies the path and does not
    // keep the folder alive.
    ProgramSetup setup() const { return {true, {}, {QStringLiteral("XDG_CACHE_HOME=") + folder.path()}}; }
};

// Puts --list before the case's own arguments, so the tables of the cases that call it leave it
// out.
ProgramRun list(const QStringList &arguments, const ProgramSetup &setup)
{
    return runProgram(Program, QStringList{QStringLiteral("--list")} + arguments, setup);
}

} // namespace

// --list prints every family of the window's list, in its order, or those
// asked for in the order given, then the starred ones; filters narrow
// either. A family not installed is named and left out.
TEST(ListCommand, PrintsTheChosenFamiliesOfTheKindsAskedForInTheListsOrder)
{
    // The guard on the count stops the test early when the pinned fonts were not found; otherwise
    // an almost empty window would make the comparisons below mean little.
    const QStringList rows = windowsRows();
    ASSERT_GE(rows.size(), 7);
    QStringList withCyrillic = rows;
    withCyrillic.removeAll(QStringLiteral("Latin Only Sans"));
    // removeAll() does nothing when the name is absent, so this checks that exactly one row went:
    // the font without Cyrillic is installed and listed once.
    ASSERT_EQ(withCyrillic.size(), rows.size() - 1);
    // A case that leaves out status and said expects status 0 and an empty stderr. Families asked
    // for keep the order of the command line and are printed under their installed names:
    // "liberation MONO" comes first and is printed as "Liberation Mono". A name that is not
    // installed costs a message but not the status, as long as another family is left; with none
    // left the status is 1.
    const struct {
        QStringList arguments;
        QStringList listed;
        int status = 0;
        QStringList said = {};
    } cases[] = {
        {{}, rows},
        {{"--monospace"}, {"DejaVu Sans Mono", "Liberation Mono"}},
        {{"--covers", "Жж"}, withCyrillic},
        // Characters that draw nothing count for no font.
        {{"--covers", " \t\u200d"}, rows},
        {{"--covers", "Ж", "--monospace"}, {"DejaVu Sans Mono", "Liberation Mono"}},
        {{"--family", "liberation MONO", "--family", "DejaVu Sans", "--family", "DejaVu Sans Mono"},
         {"Liberation Mono", "DejaVu Sans", "DejaVu Sans Mono"}},
        {{"--family", "liberation MONO", "--family", "DejaVu Sans", "--family", "DejaVu Sans Mono", "--monospace"},
         {"Liberation Mono", "DejaVu Sans Mono"}},
        {{"--family", "No Such Family", "--family", "Latin Only Sans"},
         {"Latin Only Sans"},
         0,
         {"typorium: no installed font family is named \"No Such Family\"; it is left out"}},
        {{"--family", "Latin Only Sans", "--covers", "Ж"}, {}, 1, {"typorium: no family is left to list"}},
        // No pinned face is italic.
        {{"--has-italic"}, {}, 1, {"typorium: no family is left to list"}},
    };
    for (const auto &c : cases) {
        const std::string what = c.arguments.join(u' ').toStdString();
        // Made anew in each round, so no case can pass on kinds that an earlier one kept.
        const CacheFolder cache;
        const ProgramRun ran = list(c.arguments, cache.setup());
        EXPECT_EQ(ran.status, c.status) << what << ": " << ran.errorLines.join(u'\n').toStdString();
        EXPECT_EQ(ran.outputLines, c.listed) << what;
        EXPECT_EQ(ran.errorLines, c.said) << what;
    }
}

// --starred adds the starred families in the list's order after those
// asked for, and the filters narrow them too.
TEST(ListCommand, StarredFamiliesComeAfterThoseAskedForInTheListsOrder)
{
    QTemporaryDir config;
    ASSERT_TRUE(QDir().mkpath(config.filePath(QStringLiteral("typorium"))));
    QFile stars(config.filePath(QStringLiteral("typorium/starred.txt")));
    ASSERT_TRUE(stars.open(QIODevice::WriteOnly));
    // The order here is the reverse of the list's, with a missing family between. A program that
    // printed the file's order would give "Liberation Mono" first and fail the first case.
    stars.write("Liberation Mono\nNot Installed Sans\nDejaVu Sans\n");
    // Closing flushes the text to disk; the child must find the whole file when it starts.
    stars.close();
    const CacheFolder cache;
    ProgramSetup setup = cache.setup();
    // Added to the cache entry and not put in its place, so the child gets both folders.
    setup.environment << QStringLiteral("XDG_CONFIG_HOME=") + config.path();
    const QString notInstalled =
        QStringLiteral("typorium: the starred family \"Not Installed Sans\" is not installed; it is left out");
    // In the second case the family asked for stays ahead of the starred ones, although "DejaVu
    // Sans" precedes it in the window's list. In the third the filter drops "DejaVu Sans" although
    // it is starred.
    const struct {
        QStringList arguments;
        QStringList listed;
    } cases[] = {
        {{"--starred"}, {"DejaVu Sans", "Liberation Mono"}},
        {{"--family", "Latin Only Sans", "--starred"}, {"Latin Only Sans", "DejaVu Sans", "Liberation Mono"}},
        {{"--starred", "--monospace"}, {"Liberation Mono"}},
    };
    for (const auto &c : cases) {
        const ProgramRun ran = list(c.arguments, setup);
        EXPECT_EQ(ran.status, 0) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(ran.outputLines, c.listed) << c.arguments.join(u' ').toStdString();
        // The message is expected in all the cases, also when a filter is given: a missing starred
        // family is reported whatever the filters leave.
        EXPECT_EQ(ran.errorLines, QStringList{notInstalled}) << c.arguments.join(u' ').toStdString();
    }
}

// --has-italic finds the family that has an italic face among others.
TEST(ListCommand, HasItalicFindsTheFamilyWithAnItalicFace)
{
    // One folder holds the fontconfig file, fontconfig's own cache, the program's cache and the
    // exported sheet, so that nothing is written to the user's folders and all of it goes at the
    // end.
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The three paths go to one arg() call, which fills the places in a single pass; with chained
    // calls, a path that contains "%2" would itself be filled in.
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                              "<fontconfig><dir>%1</dir><dir>%2</dir><cachedir>%3</cachedir></fontconfig>\n")
                   .arg(QString::fromUtf8(pinnedFontDir()), QStringLiteral(ITALIC_FONT_DIR), folder.path())
                   .toUtf8());
    file.close();
    // FONTCONFIG_FILE makes the child read the configuration written above, and so see the pinned
    // fonts together with the folder of the italic face.
    const ProgramSetup setup{
        true, {}, {QStringLiteral("XDG_CACHE_HOME=") + folder.path(), QStringLiteral("FONTCONFIG_FILE=") + config}};
    const ProgramRun ran = list({QStringLiteral("--has-italic")}, setup);
    EXPECT_EQ(ran.status, 0) << ran.errorLines.join(u'\n').toStdString();
    EXPECT_EQ(ran.outputLines, QStringList{QStringLiteral("Liberation Serif")});
    EXPECT_EQ(ran.errorLines, QStringList());
    // The sheet takes the same filter.
    const QString pdf = folder.filePath(QStringLiteral("italic.pdf"));
    // The same setup as for the list, so both runs choose from the same fonts and any difference
    // comes from the export.
    const ProgramRun sheet =
        runProgram(Program, {QStringLiteral("--export-sheet"), pdf, QStringLiteral("--has-italic")}, setup);
    EXPECT_EQ(sheet.status, 0) << sheet.errorLines.join(u'\n').toStdString();
    const QString text = pdfText(pdf);
    // The name that must be there is checked along with those that must not: an empty text would
    // satisfy the two checks below. "DejaVu Sans" is also part of "DejaVu Sans Mono", so its
    // absence rules out both families.
    EXPECT_TRUE(text.contains(QStringLiteral("Liberation Serif"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("DejaVu Sans"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Liberation Sans"))) << text.toStdString();
}

// --has-feature keeps the families whose regular face has every feature
// given, in either table, on the list and on the sheet alike.
TEST(ListCommand, HasFeatureKeepsTheFamiliesWithEveryFeatureGiven)
{
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                              "<fontconfig><dir>%1</dir><dir>%2</dir><cachedir>%3</cachedir></fontconfig>\n")
                   .arg(QString::fromUtf8(pinnedFontDir()), QStringLiteral(FEATURES_FONT_DIR), folder.path())
                   .toUtf8());
    file.close();
    const ProgramSetup setup{
        true, {}, {QStringLiteral("XDG_CACHE_HOME=") + folder.path(), QStringLiteral("FONTCONFIG_FILE=") + config}};
    // Features given together must all be present: smcp with onum still finds "Feature Sans",
    // while smcp with ss01 finds nothing and ends with status 1. This is the opposite of repeated
    // weights or widths, where one match is enough. The stderr text is not compared here, only
    // shown when the status is wrong.
    const struct {
        QStringList arguments;
        QStringList listed;
        int status = 0;
    } cases[] = {
        {{"--has-feature", "smcp"}, {"Feature Sans"}},
        {{"--has-feature", "smcp", "--has-feature", "onum"}, {"Feature Sans"}},
        {{"--has-feature", "smcp", "--has-feature", "ss01"}, {}, 1},
        {{"--has-feature", "smcp", "--monospace"}, {}, 1},
        // A tag of either case is another tag.
        {{"--has-feature", "SMCP"}, {}, 1},
    };
    for (const auto &c : cases) {
        const std::string what = c.arguments.join(u' ').toStdString();
        const ProgramRun ran = list(c.arguments, setup);
        EXPECT_EQ(ran.status, c.status) << what << ": " << ran.errorLines.join(u'\n').toStdString();
        EXPECT_EQ(ran.outputLines, c.listed) << what;
    }
    // Weight Axis Sans has no layout tables: every family with standard
    // ligatures but it.
    const ProgramRun all = list({}, setup);
    // The families found are checked by name and not as a whole list, so the test does not depend
    // on which pinned fonts have ligatures. The unfiltered run shows that "Weight Axis Sans" is
    // installed; without it, the absence from the filtered list could just mean a missing font.
    const ProgramRun ligatures = list({QStringLiteral("--has-feature"), QStringLiteral("liga")}, setup);
    EXPECT_TRUE(ligatures.outputLines.contains(QStringLiteral("Feature Sans")));
    EXPECT_TRUE(all.outputLines.contains(QStringLiteral("Weight Axis Sans")));
    EXPECT_FALSE(ligatures.outputLines.contains(QStringLiteral("Weight Axis Sans")));
    // The sheet takes the same filter.
    const QString pdf = folder.filePath(QStringLiteral("smcp.pdf"));
    // Runs the program directly, because list() would add --list, which is refused together with
    // --export-sheet.
    const ProgramRun sheet = runProgram(
        Program, {QStringLiteral("--export-sheet"), pdf, QStringLiteral("--has-feature"), QStringLiteral("smcp")},
        setup);
    EXPECT_EQ(sheet.status, 0) << sheet.errorLines.join(u'\n').toStdString();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Feature Sans"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("DejaVu Sans"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Weight Axis Sans"))) << text.toStdString();
}

// --weight and --width keep the families with a face of any weight or
// width given, each face at its nearest named one; the two together, the
// families that have both, in faces of their own or in one.
TEST(ListCommand, WeightsAndWidthsKeepTheFamiliesWithAFaceOfAnyGiven)
{
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                              "<fontconfig><dir>%1</dir><dir>%2</dir><cachedir>%3</cachedir></fontconfig>\n")
                   .arg(QString::fromUtf8(pinnedFontDir()), QStringLiteral(FACET_FONT_DIR), folder.path())
                   .toUtf8());
    file.close();
    const ProgramSetup setup{
        true, {}, {QStringLiteral("XDG_CACHE_HOME=") + folder.path(), QStringLiteral("FONTCONFIG_FILE=") + config}};
    // Every pinned family has a Regular and a Bold face of normal width.
    const QStringList pinned{"DejaVu Sans",     "DejaVu Sans Mono", "DejaVu Serif",    "Latin Only Sans",
                             "Liberation Mono", "Liberation Sans",  "Liberation Serif"};
    // Rows are in alphabetical order, so the insertion at 3 falls between "DejaVu Serif" (2) and
    // "Latin Only Sans" (3).
    QStringList withFacetSans = pinned;
    withFacetSans.insert(3, QStringLiteral("Facet Sans"));
    QStringList every = withFacetSans;
    // Inserted at 3 as well, which moves "Facet Sans" to 4 and keeps the order. The lists build on
    // one another, so a new font in the folder has to be added at the right step.
    every.insert(3, QStringLiteral("Facet Narrow"));
    QStringList normalWidth = every;
    normalWidth.removeAll(QStringLiteral("Facet Narrow"));
    // Values of one option widen the choice, different options narrow it. Extra-light with bold
    // gives the pinned families for their bold faces and "Facet Sans" for its extra-light one.
    // Condensed with bold gives nothing, as the pinned families have no condensed face and the two
    // Facet families no bold one. "Facet Sans" is found under both condensed and normal, since a
    // family counts under the width of each of its faces.
    const struct {
        QStringList arguments;
        QStringList listed;
        int status = 0;
    } cases[] = {
        {{}, every},
        {{"--weight", "extra-light"}, {"Facet Sans"}},
        {{"--weight", "ExtraLight"}, {"Facet Sans"}},
        {{"--weight", "extra-light", "--weight", "bold"}, withFacetSans},
        {{"--weight", "book"}, every},
        {{"--weight", "regular", "--monospace"}, {"DejaVu Sans Mono", "Liberation Mono"}},
        {{"--width", "condensed"}, {"Facet Narrow", "Facet Sans"}},
        {{"--width", "Normal"}, normalWidth},
        {{"--width", "condensed", "--weight", "extra-light"}, {"Facet Sans"}},
        {{"--width", "condensed", "--weight", "bold"}, {}, 1},
        // No face is Light: Extra Light is nearer its own name.
        {{"--weight", "light"}, {}, 1},
        {{"--width", "semi-condensed"}, {}, 1},
    };
    // The cases share one setup, so a later case may start from the kinds kept by an earlier one;
    // the results must be the same either way.
    for (const auto &c : cases) {
        const std::string what = c.arguments.join(u' ').toStdString();
        const ProgramRun ran = list(c.arguments, setup);
        EXPECT_EQ(ran.status, c.status) << what << ": " << ran.errorLines.join(u'\n').toStdString();
        EXPECT_EQ(ran.outputLines, c.listed) << what;
    }
}

// A font removed from a folder of fontconfig's between two runs: the
// second lists its family no more, and its face leaves the cache.
TEST(ListCommand, AFontRemovedSinceLeavesTheListAndTheCache)
{
    // The fonts are copied into a folder of the test's own because one of them is deleted later,
    // which must not touch the folder they come from.
    QTemporaryDir folder;
    const QString fonts = folder.filePath(QStringLiteral("fonts"));
    ASSERT_TRUE(QDir().mkpath(fonts));
    for (const char *name : {"FacetSans-Condensed.ttf", "FacetNarrow-Regular.ttf"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(FACET_FONT_DIR "/%1").arg(QLatin1String(name)),
                                fonts + u'/' + QLatin1String(name)));
    const QString config = folder.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                              "<fontconfig><dir>%1</dir><dir>%2</dir><cachedir>%3</cachedir></fontconfig>\n")
                   .arg(QString::fromUtf8(pinnedFontDir()), fonts, folder.path())
                   .toUtf8());
    file.close();
    const ProgramSetup setup{
        true, {}, {QStringLiteral("XDG_CACHE_HOME=") + folder.path(), QStringLiteral("FONTCONFIG_FILE=") + config}};
    // Compared as plain text with the paths in the cache, so it is built from the same folder
    // string that goes into the configuration.
    const QString narrow = fonts + QStringLiteral("/FacetNarrow-Regular.ttf");
    // Opens the file anew at each call and so shows the cache as the latest run left it. A file
    // that is missing or cannot be parsed gives an empty list, not a failure, so a check that a
    // path is absent needs another beside it that a path is present.
    const auto cachedFiles = [&] {
        QFile cache(folder.filePath(QStringLiteral("typorium/font-kinds")));
        const auto faces =
            font_kinds::kindsCacheFaces(cache.open(QIODevice::ReadOnly) ? cache.readAll() : QByteArray());
        QStringList files;
        for (const font_kinds::KeptFace &face : faces.value_or(std::vector<font_kinds::KeptFace>{}))
            files << QString::fromStdString(face.stamp.file);
        return files;
    };

    const ProgramRun before = list({QStringLiteral("--width"), QStringLiteral("condensed")}, setup);
    EXPECT_EQ(before.status, 0) << before.errorLines.join(u'\n').toStdString();
    EXPECT_EQ(before.outputLines, (QStringList{QStringLiteral("Facet Narrow"), QStringLiteral("Facet Sans")}));
    // Shows that the face was kept in the first place; without this, its absence after the second
    // run would prove nothing.
    EXPECT_TRUE(cachedFiles().contains(narrow));

    // Both runs use the same setup, so the second one starts with a cache that still names the
    // deleted file.
    ASSERT_TRUE(QFile::remove(narrow));
    const ProgramRun after = list({QStringLiteral("--width"), QStringLiteral("condensed")}, setup);
    EXPECT_EQ(after.status, 0) << after.errorLines.join(u'\n').toStdString();
    EXPECT_EQ(after.outputLines, QStringList{QStringLiteral("Facet Sans")});
    // A font that has gone since the last run is no error: it is dropped without a message.
    EXPECT_EQ(after.errorLines, QStringList());
    EXPECT_FALSE(cachedFiles().contains(narrow));
    // The face that is still installed must stay, which also rules out that the cache was merely
    // emptied or could not be read.
    EXPECT_TRUE(cachedFiles().contains(fonts + QStringLiteral("/FacetSans-Condensed.ttf")));
}

// The sheet's families are chosen as the list's: only the monospaced.
TEST(ListCommand, TheSheetTakesTheSameFilters)
{
    const CacheFolder cache;
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("mono.pdf"));
    const ProgramRun ran = runProgram(Program,
                                      {QStringLiteral("--export-sheet"), pdf, QStringLiteral("--monospace"),
                                       QStringLiteral("--covers"), QStringLiteral("Ж")},
                                      cache.setup());
    ASSERT_EQ(ran.status, 0) << ran.errorLines.join(u'\n').toStdString();
    const QString text = pdfText(pdf);
    // A name counts only when it fills a whole line of the text; otherwise "DejaVu Sans" would be
    // found within "DejaVu Sans Mono". The loop goes through the window's rows, so the names come
    // out in that order wherever they stand on the sheet: the check is of which families are
    // there, not of their order.
    QStringList names;
    for (const QString &family : windowsRows()) {
        if (text.contains(QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(family)),
                                             QRegularExpression::MultilineOption)))
            names << family;
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")}))
        << text.toStdString();
}

// Each refusal is one line and status 2; every class, and a script by
// name or code, is taken (the interim measure may find no family of it).
TEST(ListCommand, RefusesWhatItDoesNotKnowWithStatusTwo)
{
    const struct {
        QStringList arguments;
        QString said;
    } refused[] = {
        {{"--list", "--class", "sans"}, "--class \"sans\" is no class: give serif, sans-serif, slab-serif"},
        {{"--list", "--class", "serif", "--class", ""}, "--class \"\" is no class"},
        {{"--list", "--script", "ru"}, "--script \"ru\" is no script"},
        {{"--list", "--script", "Klingon"}, "--script \"Klingon\" is no script"},
        {{"--list", "--script"}, "--script"},
        {{"--monospace"}, "go with --export-sheet or --list"},
        {{"--covers", "abc"}, "go with --export-sheet or --list"},
        {{"--family", "DejaVu Sans"}, "go with --export-sheet or --list"},
        {{"--list", "--text", "abc"}, "--text, --size and --format go with --export-sheet"},
        {{"--list", "--export-sheet", "a.pdf"}, "--list and --export-sheet go one at a time"},
        {{"--list", "--monospaced"}, "unknown option \"monospaced\""},
        {{"--list", "DejaVu"}, "\"DejaVu\" is no option"},
        {{"--export-sheet", "a.pdf", "--script", "xx"}, "--script \"xx\" is no script"},
        {{"--list", "--weight", "heavy"},
         "--weight \"heavy\" is no weight: give thin, extra-light, light, regular, medium, semi-bold, bold, "
         "extra-bold, black"},
        {{"--list", "--weight", "bold", "--weight", "400"}, "--weight \"400\" is no weight"},
        {{"--list", "--width", "wide"},
         "--width \"wide\" is no width: give ultra-condensed, extra-condensed, condensed, semi-condensed, normal, "
         "semi-expanded, expanded, extra-expanded, ultra-expanded"},
        {{"--list", "--width"}, "--width"},
        {{"--weight", "bold"}, "go with --export-sheet or --list"},
        {{"--width", "condensed"}, "go with --export-sheet or --list"},
        {{"--list", "--has-feature", "smcps"},
         "--has-feature \"smcps\" is no feature tag: give 1 to 4 printable ASCII characters"},
        {{"--list", "--has-feature", ""}, "--has-feature \"\" is no feature tag"},
        {{"--list", "--has-feature", "sm p"}, "--has-feature \"sm p\" is no feature tag"},
        {{"--list", "--has-feature", "sm\u00e9"}, "--has-feature \"sm\u00e9\" is no feature tag"},
        {{"--export-sheet", "a.pdf", "--has-feature", "smcp", "--has-feature", "ss\t1"}, "is no feature tag"},
        {{"--list", "--has-feature"}, "--has-feature"},
        {{"--has-feature", "smcp"}, "go with --export-sheet or --list"},
    };
    const CacheFolder cache;
    for (const auto &c : refused) {
        const std::string what = c.arguments.join(u' ').toStdString();
        const ProgramRun ran = runProgram(Program, c.arguments, cache.setup());
        EXPECT_EQ(ran.status, 2) << what;
        // An assertion and not an expectation, since front() below must not be called on an empty
        // list. A failure here ends the whole test, the accepted arguments included.
        ASSERT_EQ(ran.errorLines.size(), 1) << what << ": " << ran.errorLines.join(u'\n').toStdString();
        EXPECT_TRUE(ran.errorLines.front().startsWith(QStringLiteral("typorium: "))) << what;
        EXPECT_TRUE(ran.errorLines.front().contains(c.said)) << what << ": " << ran.errorLines.front().toStdString();
        // A refused command line must print no families, so that a script reading stdout does not
        // take part of a list for a result.
        EXPECT_EQ(ran.outputLines, QStringList()) << what;
    }
    // Names are taken in either case, and their words may be joined by a hyphen, a space, an
    // underscore or nothing: "Semi Bold", "extra_bold" and "SemiCondensed" all pass. "cv1" shows
    // that a tag may have fewer than four characters.
    const QStringList taken[] = {
        {"--class", "serif"},
        {"--class", "SANS-SERIF"},
        {"--class", "slab-serif"},
        {"--class", "script"},
        {"--class", "display"},
        {"--class", "symbol"},
        {"--script", "Cyrillic"},
        {"--script", "Cyrl"},
        {"--script", "old italic"},
        {"--script", "Latn", "--script", "Grek"},
        {"--variable"},
        {"--colour"},
        {"--weight", "thin"},
        {"--weight", "Semi Bold"},
        {"--weight", "extra_bold", "--weight", "BLACK"},
        {"--width", "ultra-expanded"},
        {"--width", "SemiCondensed"},
        {"--has-feature", "cv1"},
        {"--has-feature", "smcp", "--has-feature", "ss01"},
    };
    for (const QStringList &arguments : taken) {
        const std::string what = arguments.join(u' ').toStdString();
        const ProgramRun ran = list(arguments, cache.setup());
        // Status 0 and 1 both pass, because whether a pinned family matches is not the question
        // here. The one message allowed is that no family is left; another line on stderr fails
        // the case.
        EXPECT_NE(ran.status, 2) << what << ": " << ran.errorLines.join(u'\n').toStdString();
        for (const QString &line : ran.errorLines)
            EXPECT_EQ(line, QStringLiteral("typorium: no family is left to list")) << what;
    }
}

// What each face is, is kept in the cache folder that XDG_CACHE_HOME
// names; one that cannot be written is said, and the list is right
// nonetheless.
TEST(ListCommand, KeepsTheKindsInTheCacheFolderOrSaysWhyNot)
{
    const CacheFolder cache;
    const ProgramRun ran = list({QStringLiteral("--monospace")}, cache.setup());
    ASSERT_EQ(ran.status, 0);
    // Called on the spot, so the file is closed again before the checks. A file that cannot be
    // opened gives empty bytes.
    const auto kept = font_kinds::kindsCacheFaces([&] {
        QFile file(cache.kept());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }());
    ASSERT_TRUE(kept);
    // The run lists only two families, yet more faces than theirs are kept: those that the filter
    // turned down are kept too. A lower bound leaves room for more pinned fonts.
    EXPECT_GE(kept->size(), 12u);
    // Without a kind asked for, nothing is measured.
    const CacheFolder untouched;
    // Needs a folder of its own, as the run above has already written a cache into the other.
    EXPECT_EQ(list({QStringLiteral("--covers"), QStringLiteral("a")}, untouched.setup()).status, 0);
    EXPECT_FALSE(QFileInfo::exists(untouched.kept()));

    // An ordinary file stands where the cache folder should be, so nothing can be created below
    // it. Unlike a folder without write permission, this also fails for root.
    QTemporaryDir folder;
    const QString plainFile = folder.filePath(QStringLiteral("plain-file"));
    QFile plain(plainFile);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const ProgramRun unkept =
        list({QStringLiteral("--monospace")}, {true, {}, {QStringLiteral("XDG_CACHE_HOME=") + plainFile}});
    EXPECT_EQ(unkept.status, 0);
    // Compared with the run that could keep its cache: a failed write may cost a message but must
    // not change the list.
    EXPECT_EQ(unkept.outputLines, ran.outputLines);
    ASSERT_EQ(unkept.errorLines.size(), 1);
    // Only the start is compared; the reason after the colon is left open, as its wording may
    // differ between systems.
    EXPECT_TRUE(unkept.errorLines.front().startsWith(
        QStringLiteral("typorium: the fonts' kinds cannot be kept in %1/typorium/font-kinds: ").arg(plainFile)))
        << unkept.errorLines.front().toStdString();
}

// --help names --list and every filter.
TEST(ListCommand, HelpNamesTheListAndEveryFilter)
{
    const CacheFolder cache;
    QProcess process;
    process.start(Program, {QStringLiteral("--help")});
    // Waits for up to a minute. The call also returns false when the program could not be started,
    // so both failures stop the test here.
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    // Each entry is looked for as one unbroken piece of the help text, so a line break between an
    // option and its value name would fail the check.
    for (const char *option :
         {"--list", "--class <class>", "--monospace", "--has-italic", "--variable", "--colour", "--script <name>",
          "--covers <text>", "--similar-to <name>", "sans-serif", "slab-serif", "Cyrl", "--weight <weight>",
          "--width <width>", "semi-bold", "ultra-condensed", "--has-feature <tag>", "smcp"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
}
