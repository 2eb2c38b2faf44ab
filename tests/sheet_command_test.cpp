#include "pdf_tools.h"
#include "support.h"

#include "sheets/paper_size.h"
#include "sheets/specimen_sheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

#include <cmath>
#include <functional>

namespace {

const QString Program = QStringLiteral(TYPORIUM_PROGRAM);
// No ligature in it, so that every letter comes back as itself.
const QString Sample = QStringLiteral("Sphinx of black quartz");

// The lines of a sheet's text that are families' names, in their order,
// less what they say of a sample scaled down to fit.
QStringList namesOn(const QString &text, const QStringList &families)
{
    static const QRegularExpression scaled(QStringLiteral(R"( \(scaled to \d+%\)$)"));
    QStringList names;
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines) {
        const QString name = line.trimmed().remove(scaled);
        if (families.contains(name))
            names << name;
    }
    return names;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// As a user's program runs: where this test runs as root, without root's
// power to write into folders that say no.
ProgramRun runAsUser(const QStringList &arguments)
{
    if (geteuid() != 0)
        return runProgram(Program, arguments);
    return runProgram(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--bounding-set=-dac_override,-dac_read_search"), Program} +
                          arguments);
}

// The families in the main window's list, in its order.
QStringList listedFamilies()
{
    MainWindow window;
    return rowsOf(window.list());
}

} // namespace

// Without --family, every family the window lists, in its order, each
// under its name: the fonts embedded, the text extractable as text, no
// picture anywhere, on the locale's paper.
TEST(SheetCommand, APdfOfEveryFamilyEmbedsItsFontsAndTheirTextIsText)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("every.pdf"));
    const ProgramRun ran =
        runProgram(Program, {QStringLiteral("--export-sheet"), pdf, QStringLiteral("--text"), Sample});
    ASSERT_EQ(ran.status, 0) << ran.errorLines.join(u'\n').toStdString();
    EXPECT_EQ(ran.errorLines, QStringList());

    const QStringList families = listedFamilies();
    ASSERT_GE(families.size(), 7);
    const QString text = pdfText(pdf);
    EXPECT_EQ(namesOn(text, families), families) << text.toStdString();
    EXPECT_EQ(text.count(Sample), families.size()) << text.toStdString();
    const QStringList embedded = embeddedFonts(pdf);
    for (const QString &family : families) {
        const QString face = boldFaceName(family);
        ASSERT_FALSE(face.isEmpty()) << family.toStdString();
        EXPECT_TRUE(embedded.contains(face)) << face.toStdString() << " in " << embedded.join(u' ').toStdString();
    }
    EXPECT_EQ(pdfImageCount(pdf), 0);
    const QSizeF paper = sheets::localePaperSize().size(QPageSize::Point);
    EXPECT_NEAR(pdfPageSize(pdf).width(), paper.width(), 1);
    EXPECT_NEAR(pdfPageSize(pdf).height(), paper.height(), 1);
}

// --family keeps the order given and matches a name in any case; one that
// is not installed is named and left out; the size is read as the size
// box reads a typed one.
TEST(SheetCommand, FamiliesComeInTheOrderGivenAtTheSizeTheSizeBoxWouldTake)
{
    const struct {
        QStringList arguments;
        QStringList names;
        const char *title;
        QString said;
        bool scaled = false;
    } cases[] = {
        {{"--family", "liberation SERIF", "--family", "DejaVu Sans"},
         {"Liberation Serif", "DejaVu Sans"},
         "Specimens at 24 pt",
         {}},
        {{"--family", "DejaVu Sans", "--family", "No Such Family", "--family", "Latin Only Sans", "--size", "2.5"},
         {"DejaVu Sans", "Latin Only Sans"},
         "Specimens at 2 pt",
         "typorium: no installed font family is named \"No Such Family\"; it is left out"},
        {{"--family", "DejaVu Serif", "--size", "0"}, {"DejaVu Serif"}, "Specimens at 1 pt", {}},
        // A blank text is the sample box's first text; at 1000 points it is
        // wider than the page, scaled down to fit, and says so.
        {{"--family", "DejaVu Serif", "--size", "1000", "--text", "   "},
         {"DejaVu Serif"},
         "Specimens at 1000 pt",
         {},
         true},
    };
    const QStringList families = listedFamilies();
    for (const auto &c : cases) {
        const std::string what = c.arguments.join(u' ').toStdString();
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("chosen.PDF"));
        const ProgramRun ran = runProgram(Program, QStringList{QStringLiteral("--export-sheet"), pdf} + c.arguments);
        ASSERT_EQ(ran.status, 0) << what << ": " << ran.errorLines.join(u'\n').toStdString();
        EXPECT_EQ(ran.errorLines, c.said.isEmpty() ? QStringList() : QStringList{c.said}) << what;
        const QString text = pdfText(pdf);
        EXPECT_EQ(namesOn(text, families), c.names) << what;
        EXPECT_EQ(text.contains(QRegularExpression(QStringLiteral(R"(^DejaVu Serif \(scaled to \d\d?%\)$)"),
                                                   QRegularExpression::MultilineOption)),
                  c.scaled)
            << what << ": " << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("Font Text")), c.names.size()) << what;
        EXPECT_EQ(pdfTitle(pdf), QLatin1String(c.title)) << what;
    }
}

// Whatever is refused or fails, the program says so in one line, ends
// with a status that is not 0, and leaves no file behind: neither the
// sheet nor any part of it, and a file that was there is kept as it was.
TEST(SheetCommand, ARefusalOrAFailedWriteLeavesNoFileAndKeepsWhatWasThere)
{
    QTemporaryDir root;
    const QString folder = root.path();
    const QString readOnly = root.filePath(QStringLiteral("read-only"));
    const QString full = root.filePath(QStringLiteral("full"));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("read-only")));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("full")));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("folder.pdf")));
    writeFile(root.filePath(QStringLiteral("plain-file")), "a file, not a folder");
    writeFile(readOnly + QStringLiteral("/kept.pdf"), "what was there");
    writeFile(full + QStringLiteral("/kept.pdf"), "what was there");
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const QStringList before = entriesOf(folder);

    const QString family = QStringLiteral("DejaVu Sans");
    const struct {
        const char *what;
        QStringList arguments;
        int status;
        QString said;
    } cases[] = {
        {"a refused size", {"--export-sheet", folder + "/a.pdf", "--size", "abc"}, 2, "--size \"abc\" is not a size"},
        {"a size beyond drawing", {"--export-sheet", folder + "/a.pdf", "--size", "5000"}, 2, "--size 5000"},
        {"an unknown suffix", {"--export-sheet", folder + "/a.jpg"}, 2, "cannot write " + folder + "/a.jpg"},
        {"no suffix", {"--export-sheet", folder + "/sheet"}, 2, "ends in .pdf or .png"},
        {"a path that is a folder",
         {"--export-sheet", folder + "/folder.pdf", "--family", family},
         1,
         "cannot write " + folder + "/folder.pdf"},
        {"a folder that is a file",
         {"--export-sheet", folder + "/plain-file/a.png", "--family", family},
         1,
         "cannot write " + folder + "/plain-file/a.png"},
        {"a folder that is not there",
         {"--export-sheet", folder + "/nowhere/a.pdf", "--family", family},
         1,
         "cannot write " + folder + "/nowhere/a.pdf"},
        {"a read-only folder",
         {"--export-sheet", readOnly + "/new.pdf", "--family", family},
         1,
         "cannot write " + readOnly + "/new.pdf"},
        {"a file in a read-only folder",
         {"--export-sheet", readOnly + "/kept.pdf"},
         1,
         "cannot write " + readOnly + "/kept.pdf"},
        {"an option without its value", {"--export-sheet"}, 2, "--export-sheet"},
        {"a sheet's option alone", {"--size", "12"}, 2, "go with --export-sheet"},
        {"a mistyped option", {"--export-sheet", folder + "/a.pdf", "--famly", family}, 2, "unknown option \"famly\""},
        {"a family name not quoted",
         {"--export-sheet", folder + "/a.pdf", "--family", "DejaVu", "Sans"},
         2,
         "\"Sans\" is no option"},
    };
    for (const auto &c : cases) {
        const ProgramRun ran = runAsUser(c.arguments);
        EXPECT_EQ(ran.status, c.status) << c.what;
        ASSERT_EQ(ran.errorLines.size(), 1) << c.what << ": " << ran.errorLines.join(u'\n').toStdString();
        EXPECT_TRUE(ran.errorLines.at(0).startsWith(QLatin1String("typorium: "))) << c.what;
        EXPECT_TRUE(ran.errorLines.at(0).contains(c.said)) << c.what << ": " << ran.errorLines.at(0).toStdString();
        EXPECT_EQ(entriesOf(folder), before) << c.what;
        EXPECT_EQ(entriesOf(readOnly), QStringList{QStringLiteral("kept.pdf")}) << c.what;
        EXPECT_EQ(contentOf(readOnly + QStringLiteral("/kept.pdf")), "what was there") << c.what;
        EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/folder.pdf")).isDir()) << c.what;
    }

    // Nothing left to show: the family left out is named, and nothing written.
    const ProgramRun none = runProgram(Program, {QStringLiteral("--export-sheet"), folder + QStringLiteral("/none.pdf"),
                                                 QStringLiteral("--family"), QStringLiteral("No Such Family")});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.errorLines.size(), 2) << none.errorLines.join(u'\n').toStdString();
    EXPECT_EQ(entriesOf(folder), before);

    // A write that fails half-way, as on a full disk: the largest file the
    // program may write is smaller than the sheet.
    const ProgramRun cut = runProgram(
        QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral(R"(trap "" XFSZ; ulimit -f 8; exec "$0" "$@")"),
                               Program, QStringLiteral("--export-sheet"), full + QStringLiteral("/kept.pdf")});
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.errorLines.size(), 1) << cut.errorLines.join(u'\n').toStdString();
    EXPECT_EQ(entriesOf(full), QStringList{QStringLiteral("kept.pdf")});
    EXPECT_EQ(contentOf(full + QStringLiteral("/kept.pdf")), "what was there");

    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A picture is as wide as the locale's paper at 96 logical pixels an inch,
// drawn at the screen's pixel ratio (on the command line, where there is
// no display, the offscreen screen's: 1 unless QT_SCALE_FACTOR says more),
// and it says so in its resolution.
TEST(SheetCommand, APictureIsAsWideAsThePaperAtThePixelRatio)
{
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("sheet.Png"));
    const ProgramRun ran = runProgram(
        Program, {QStringLiteral("--export-sheet"), png, QStringLiteral("--family"), QStringLiteral("DejaVu Sans")});
    ASSERT_EQ(ran.status, 0) << ran.errorLines.join(u'\n').toStdString();
    const QImage picture(png, "png");
    ASSERT_FALSE(picture.isNull());
    const double ratio = qApp->devicePixelRatio();
    const double paperInches = sheets::localePaperSize().size(QPageSize::Inch).width();
    EXPECT_NEAR(picture.width(), paperInches * 96 * ratio, 1.5);
    EXPECT_NEAR(picture.dotsPerMeterX() * 0.0254, 96 * ratio, 0.1);

    // The same sheet at the two ratios of the tests' runs.
    const sheets::Sheet sheet{{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Mono")}, Sample, 30};
    QList<QImage> drawn;
    for (const double at : {1.0, 2.0}) {
        const QString path = folder.filePath(QStringLiteral("at-%1.png").arg(at));
        ASSERT_EQ(sheets::writeSheet(sheet, path, at), QString());
        drawn.append(QImage(path, "png"));
        EXPECT_NEAR(drawn.last().width(), paperInches * 96 * at, 1.5) << at;
    }
    EXPECT_NEAR(drawn[1].height(), 2 * drawn[0].height(), 2);
    // Tall enough for its two specimens under their names.
    EXPECT_GT(drawn[0].height(), 2 * 30 * 96 / 72);
}

// --starred puts the starred families on the sheet, in the list's order,
// after any --family; a starred family that is not installed is named and
// left out, and stars that cannot be read write nothing.
TEST(SheetCommand, StarredFamiliesComeInTheListsOrder)
{
    QTemporaryDir configuration;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configuration.path().toUtf8());
    ASSERT_TRUE(QDir(configuration.path()).mkdir(QStringLiteral("typorium")));
    const QString stars = configuration.filePath(QStringLiteral("typorium/starred.txt"));
    const struct {
        const char *what;
        QByteArray starred;
        QStringList arguments;
        int status;
        QStringList names;
        QString said;
    } cases[] = {
        {"stars",
         "Liberation Serif\nNot Installed Sans\nDejaVu Sans\n",
         {"--starred"},
         0,
         {"DejaVu Sans", "Liberation Serif"},
         "typorium: the starred family \"Not Installed Sans\" is not installed; it is left out"},
        {"a family and stars",
         "Liberation Serif\nDejaVu Sans\n",
         {"--family", "Latin Only Sans", "--family", "Liberation Serif", "--starred"},
         0,
         {"Latin Only Sans", "Liberation Serif", "DejaVu Sans"},
         {}},
        {"stars that are not UTF-8", "DejaVu Sans\n\xff\n", {"--starred"}, 1, {}, "is not valid UTF-8"},
    };
    const QStringList families = listedFamilies();
    for (const auto &c : cases) {
        writeFile(stars, c.starred);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("starred.pdf"));
        const ProgramRun ran = runProgram(Program, QStringList{QStringLiteral("--export-sheet"), pdf} + c.arguments);
        EXPECT_EQ(ran.status, c.status) << c.what << ": " << ran.errorLines.join(u'\n').toStdString();
        ASSERT_EQ(ran.errorLines.size(), c.said.isEmpty() ? 0 : 1) << c.what;
        if (!c.said.isEmpty()) {
            EXPECT_TRUE(ran.errorLines.first().contains(c.said))
                << c.what << ": " << ran.errorLines.first().toStdString();
        }
        if (c.status == 0) {
            EXPECT_EQ(namesOn(pdfText(pdf), families), c.names) << c.what;
        } else {
            EXPECT_EQ(entriesOf(folder.path()), QStringList()) << c.what;
        }
        EXPECT_EQ(contentOf(stars), c.starred) << c.what << ": the stars are only read";
    }
    qputenv("XDG_CONFIG_HOME", before);
}

// The ink of a picture: the sum of every pixel's distance from white.
double inkOf(const QImage &picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    double ink = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            ink += 255 - line[x];
    }
    return ink;
}

// A family whose own name Qt reads as "Family [Foundry]" is set in its own
// face on a sheet, as in the window, where Qt would take DejaVu Sans's
// bold for "[Bracketed]". Qt's PDF engine embeds only the fonts that its
// database addresses by name: the sample comes out as the face's outlines,
// as on a picture, and the family's name stays text.
TEST(SheetCommand, AFamilyWhoseNameQtReadsAsAFoundryIsSetInItsOwnFace)
{
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(EXTRA_FONT_DIR "/BracketedSans.ttf"));
    ASSERT_GE(font, 0);
    QTemporaryDir folder;
    const QString text = Sample + QStringLiteral("\nand a second line");
    QList<double> inks;
    for (const char *family : {"[Bracketed]", "DejaVu Sans"}) {
        const QString png = folder.filePath(QStringLiteral("sheet.png"));
        ASSERT_EQ(sheets::writeSheet({{QString::fromUtf8(family)}, text, 24}, png), QString()) << family;
        inks << inkOf(QImage(png, "png"));
    }
    // Its own face has no bold: lighter than the bold face Qt would take.
    ASSERT_GT(inks[1], 0);
    EXPECT_LT(inks[0], inks[1] * 0.85) << inks[0] << " against " << inks[1];

    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(sheets::writeSheet({{QStringLiteral("[Bracketed]")}, text, 24}, pdf), QString());
    const QStringList embedded = embeddedFonts(pdf);
    // The name's font alone.
    EXPECT_EQ(embedded.size(), 1) << embedded.join(u' ').toStdString();
    EXPECT_FALSE(embedded.contains(boldFaceName(QStringLiteral("DejaVu Sans"))));
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("[Bracketed]")));
    // At the picture's 96 dots an inch, the page has the picture's ink.
    const ProgramRun drawn = runProgram(QStringLiteral("pdftoppm"),
                                        {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("page"))});
    ASSERT_EQ(drawn.status, 0);
    const double pageInk = inkOf(QImage(folder.filePath(QStringLiteral("page.png")), "png"));
    EXPECT_NEAR(pageInk, inks[0], inks[0] * 0.15);
    QFontDatabase::removeApplicationFont(font);
}
