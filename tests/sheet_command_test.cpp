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

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <thread>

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
ProgramRun runAsUser(const QStringList &arguments, const ProgramSetup &setup = {})
{
    if (geteuid() != 0)
        return runProgram(Program, arguments, setup);
    return runProgram(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--bounding-set=-dac_override,-dac_read_search"), Program} + arguments,
                      setup);
}

// Without XDG_RUNTIME_DIR, as under cron or over ssh without a session.
const ProgramSetup NoRuntimeFolder{false, {}};

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A socket in the file system, as a server leaves one.
void makeSocket(const QString &path)
{
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    ASSERT_LT(size_t(name.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    EXPECT_EQ(::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
    ::close(listener);
}

unsigned permissionsOf(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? unsigned(status.st_mode & 07777) : 0;
}

bool isKind(const QString &path, mode_t kind)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && (status.st_mode & S_IFMT) == kind;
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
    makeSocket(root.filePath(QStringLiteral("socket.pdf")));
    ASSERT_TRUE(QFile::link(QStringLiteral("loop.pdf"), root.filePath(QStringLiteral("loop.pdf"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("there.png"), root.filePath(QStringLiteral("back.png"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("back.png"), root.filePath(QStringLiteral("there.png"))));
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
        {"a name without a suffix or --format", {"--export-sheet", folder + "/sheet"}, 2, "--format pdf"},
        {"a format that is none", {"--export-sheet", folder + "/sheet", "--format", "jpg"}, 2, "--format \"jpg\""},
        {"a format the suffix contradicts",
         {"--export-sheet", folder + "/a.pdf", "--format", "png"},
         2,
         "cannot write " + folder + "/a.pdf"},
        {"--format alone", {"--format", "pdf"}, 2, "go with --export-sheet"},
        {"a malformed feature",
         {"--export-sheet", folder + "/a.pdf", "--family", family, "--features", "smcp,,onum"},
         2,
         "--features \"smcp,,onum\" is not a list of features"},
        {"a feature of a value that is none",
         {"--export-sheet", folder + "/a.png", "--family", family, "--features", "cv01=x"},
         2,
         "--features \"cv01=x\""},
        {"an axis without its value",
         {"--export-sheet", folder + "/a.pdf", "--family", family, "--variations", "wght"},
         2,
         "--variations \"wght\" is not a list of axis settings"},
        {"--features alone", {"--features", "smcp"}, 2, "go with --export-sheet"},
        {"--variations alone", {"--variations", "wght=300"}, 2, "go with --export-sheet"},
        // Control characters in a name are shown escaped, so that the
        // refusal stays one line.
        {"a newline in a file name",
         {"--export-sheet", folder + "/a\nb.jpg"},
         2,
         "cannot write " + folder + "/a\\nb.jpg"},
        {"a tab and an escape in a format",
         {"--export-sheet", folder + "/sheet", "--format", "p\tdf\x1b[2J"},
         2,
         "--format \"p\\tdf\\x1b[2J\""},
        {"a socket",
         {"--export-sheet", folder + "/socket.pdf", "--family", family},
         1,
         "cannot write " + folder + "/socket.pdf"},
        {"a link to itself",
         {"--export-sheet", folder + "/loop.pdf", "--family", family},
         1,
         "cannot write " + folder + "/loop.pdf: " + systemError(ELOOP)},
        {"two links to each other",
         {"--export-sheet", folder + "/back.png", "--family", family},
         1,
         "cannot write " + folder + "/back.png: " + systemError(ELOOP)},
    };
    for (const auto &c : cases) {
        const ProgramRun ran = runAsUser(c.arguments);
        EXPECT_EQ(ran.status, c.status) << c.what;
        // Where no session made a runtime folder, the same line and no other.
        const ProgramRun bare = runAsUser(c.arguments, NoRuntimeFolder);
        EXPECT_EQ(bare.status, c.status) << c.what << " without XDG_RUNTIME_DIR";
        EXPECT_EQ(bare.errorLines, ran.errorLines) << c.what << " without XDG_RUNTIME_DIR";
        ASSERT_EQ(ran.errorLines.size(), 1) << c.what << ": " << ran.errorLines.join(u'\n').toStdString();
        EXPECT_TRUE(ran.errorLines.at(0).startsWith(QLatin1String("typorium: "))) << c.what;
        EXPECT_TRUE(ran.errorLines.at(0).contains(c.said)) << c.what << ": " << ran.errorLines.at(0).toStdString();
        EXPECT_EQ(entriesOf(folder), before) << c.what;
        EXPECT_EQ(entriesOf(readOnly), QStringList{QStringLiteral("kept.pdf")}) << c.what;
        EXPECT_EQ(contentOf(readOnly + QStringLiteral("/kept.pdf")), "what was there") << c.what;
        EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/folder.pdf")).isDir()) << c.what;
        EXPECT_TRUE(isKind(folder + QStringLiteral("/socket.pdf"), S_IFSOCK)) << c.what;
        EXPECT_TRUE(isKind(folder + QStringLiteral("/loop.pdf"), S_IFLNK)) << c.what;
        EXPECT_TRUE(isKind(folder + QStringLiteral("/back.png"), S_IFLNK)) << c.what;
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
    const sheets::Sheet sheet{{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Mono")}, Sample, 30, {}};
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

// A picture taller than Qt's painter can reach is refused, and the line
// counts the specimens that make it so, one in the singular; no file is
// written.
TEST(SheetCommand, APictureTooTallToDrawIsRefusedCountingItsSpecimens)
{
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("tall.png"));
    // Thirty lines at 1000 points are over 32767 pixels high on their own;
    // a narrow letter, so that no sample is scaled down to the paper's width.
    const QString lines = QStringLiteral("i\n").repeated(30);
    const struct {
        const char *what;
        QStringList families;
        QString said;
    } cases[] = {
        {"one specimen", {"DejaVu Sans"}, "1 specimen at 1000 pt (.*); save it as a PDF"},
        {"two specimens", {"DejaVu Sans", "DejaVu Serif"}, "2 specimens at 1000 pt (.*); save them as a PDF"},
    };
    for (const auto &c : cases) {
        QStringList arguments{QStringLiteral("--export-sheet"), png,  QStringLiteral("--size"), QStringLiteral("1000"),
                              QStringLiteral("--text"),         lines};
        for (const QString &family : c.families)
            arguments << QStringLiteral("--family") << family;
        const ProgramRun ran = runProgram(Program, arguments);
        EXPECT_EQ(ran.status, 1) << c.what;
        ASSERT_EQ(ran.errorLines.size(), 1) << c.what << ": " << ran.errorLines.join(u'\n').toStdString();
        const QRegularExpression said(
            QStringLiteral("^typorium: cannot write %1: %2$").arg(QRegularExpression::escape(png), c.said));
        const QRegularExpressionMatch match = said.match(ran.errorLines.at(0));
        ASSERT_TRUE(match.hasMatch()) << c.what << ": " << ran.errorLines.at(0).toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^would make a picture \d+ pixels high, more than the 32767 )"
                                                      R"(one can have$)"))
                        .match(match.captured(1))
                        .hasMatch())
            << c.what << ": " << match.captured(1).toStdString();
        EXPECT_FALSE(QFileInfo::exists(png)) << c.what;
    }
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

// A size is read as the size box reads a typed one, but a number that its
// 16 bits could never hold is refused rather than wrapped into another
// size; the same holds, word for word, without a runtime folder.
TEST(SheetCommand, ASizeTheSizeBoxCouldNotHoldIsRefusedNotWrapped)
{
    const struct {
        const char *size;
        int status;
        // The title's size, or what the refusal says.
        const char *drawnOrSaid;
    } cases[] = {
        {"-64537", 2, "--size -64537 is not a size the size box can hold"},
        {"-65000", 2, "--size -65000 is not a size the size box can hold"},
        {"-33000", 2, "--size -33000 is not a size the size box can hold"},
        {"-32769", 2, "--size -32769 is not a size the size box can hold"},
        {"-32768.5", 0, "Specimens at 1 pt"},
        {"-32768", 0, "Specimens at 1 pt"},
        {"-5", 0, "Specimens at 1 pt"},
        {"0", 0, "Specimens at 1 pt"},
        {"2.5", 0, "Specimens at 2 pt"},
        {"3.5", 0, "Specimens at 4 pt"},
        {"1000.5", 0, "Specimens at 1000 pt"},
        {"1001", 2, "--size 1001 is too large"},
        {"32768", 2, "--size 32768 is too large"},
        {"65537", 2, "--size 65537 is too large"},
        {"1e3", 2, "--size \"1e3\" is not a size"},
    };
    for (const auto &c : cases) {
        for (const bool runtimeFolder : {true, false}) {
            const std::string what = std::string(c.size) + (runtimeFolder ? "" : " without XDG_RUNTIME_DIR");
            QTemporaryDir folder;
            const QString pdf = folder.filePath(QStringLiteral("sized.pdf"));
            const ProgramRun ran = runProgram(Program,
                                              {QStringLiteral("--export-sheet"), pdf,
                                               QStringLiteral("--size=%1").arg(QLatin1String(c.size)),
                                               QStringLiteral("--family"), QStringLiteral("DejaVu Sans")},
                                              {runtimeFolder, {}});
            EXPECT_EQ(ran.status, c.status) << what << ": " << ran.errorLines.join(u'\n').toStdString();
            if (c.status == 0) {
                EXPECT_EQ(ran.errorLines, QStringList()) << what;
                EXPECT_EQ(pdfTitle(pdf), QLatin1String(c.drawnOrSaid)) << what;
            } else {
                ASSERT_EQ(ran.errorLines.size(), 1) << what << ": " << ran.errorLines.join(u'\n').toStdString();
                EXPECT_TRUE(ran.errorLines.first().startsWith(QLatin1String("typorium: ") + c.drawnOrSaid))
                    << what << ": " << ran.errorLines.first().toStdString();
                EXPECT_EQ(entriesOf(folder.path()), QStringList()) << what;
            }
        }
    }
}

// Where the disk takes less than the whole sheet (here a file size limit,
// which needs no privilege: the child ignores SIGXFSZ and each write
// beyond it fails with EFBIG, as a full disk fails with ENOSPC), the
// program says so in one line that names the file and the system's
// reason, and the file that was there stays byte for byte. The limits run
// from none at all to one byte short of the sheet, beyond any buffer.
TEST(SheetCommand, ASheetTheDiskCannotHoldWholeIsNotTakenForWritten)
{
    const QByteArray kept = "what was there";
    for (const char *name : {"kept.pdf", "kept.png"}) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QLatin1String(name));
        const QStringList arguments{QStringLiteral("--export-sheet"), path,
                                    QStringLiteral("--family"),       QStringLiteral("DejaVu Sans"),
                                    QStringLiteral("--family"),       QStringLiteral("Liberation Serif")};
        ASSERT_EQ(runProgram(Program, arguments).status, 0) << name;
        const qint64 whole = QFileInfo(path).size();
        ASSERT_GT(whole, 1000) << name;
        for (const rlim_t limit : {rlim_t(0), rlim_t(1), rlim_t(100), rlim_t(whole / 2), rlim_t(whole - 1)}) {
            const std::string what = std::string(name) + " with at most " + std::to_string(limit) + " bytes";
            writeFile(path, kept);
            const ProgramRun ran = runProgram(Program, arguments, {true, [limit] {
                                                                       ::signal(SIGXFSZ, SIG_IGN);
                                                                       const rlimit size{limit, limit};
                                                                       ::setrlimit(RLIMIT_FSIZE, &size);
                                                                   }});
            EXPECT_EQ(ran.status, 1) << what;
            EXPECT_EQ(ran.errorLines, QStringList{"typorium: cannot write " + path + ": " + systemError(EFBIG)})
                << what << ": " << ran.errorLines.join(u'\n').toStdString();
            EXPECT_EQ(contentOf(path), kept) << what;
            EXPECT_EQ(entriesOf(folder.path()), QStringList{QLatin1String(name)}) << what;
        }
    }
}

namespace {

// Reads a FIFO to its end in a thread of its own, as `cat fifo > file`
// would. A writer of the test's own holds the FIFO open until finish(), so
// that the reading ends then whether or not the program came, and even
// where it put a file in the FIFO's place.
class FifoReader {
public:
    explicit FifoReader(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        m_reading = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        m_holding = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_reading < 0 || m_holding < 0)
            return;
        ::fcntl(m_reading, F_SETFL, 0);
        m_thread = std::thread([this] {
            char chunk[65536];
            for (;;) {
                const ssize_t got = ::read(m_reading, chunk, sizeof chunk);
                if (got > 0)
                    m_read.append(chunk, got);
                else if (got == 0 || errno != EINTR)
                    break;
            }
        });
    }
    FifoReader(const FifoReader &) = delete;
    FifoReader &operator=(const FifoReader &) = delete;
    ~FifoReader() { finish(); }

    // What came through, once the program is gone.
    QByteArray finish()
    {
        if (m_holding >= 0)
            ::close(m_holding);
        m_holding = -1;
        if (m_thread.joinable())
            m_thread.join();
        if (m_reading >= 0)
            ::close(m_reading);
        m_reading = -1;
        return m_read;
    }

private:
    int m_reading = -1;
    int m_holding = -1;
    QByteArray m_read;
    std::thread m_thread;
};

} // namespace

// A FIFO or a character device is written into, as cp would, and stays
// what it was; --format names the format where the name has none. A
// device that takes nothing fails as a disk does.
TEST(SheetCommand, AFifoOrADeviceIsWrittenIntoNotReplaced)
{
    QTemporaryDir folder;
    const QStringList family{QStringLiteral("--family"), QStringLiteral("DejaVu Sans")};
    const struct {
        const char *name;
        QStringList format;
        bool pdf;
    } fifos[] = {
        {"sheet.pdf", {}, true},
        {"sheet.PNG", {}, false},
        {"pipe", {"--format", "pdf"}, true},
        {"pipe", {"--format", "PNG"}, false},
    };
    for (const auto &c : fifos) {
        const std::string what = c.name + (" " + c.format.join(u' ').toStdString());
        const QString fifo = folder.filePath(QLatin1String(c.name));
        QFile::remove(fifo);
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0) << what;
        FifoReader reader(fifo);
        const ProgramRun ran =
            runProgram(Program, QStringList{QStringLiteral("--export-sheet"), fifo} + c.format + family);
        const QByteArray sheet = reader.finish();
        EXPECT_EQ(ran.status, 0) << what << ": " << ran.errorLines.join(u'\n').toStdString();
        EXPECT_EQ(ran.errorLines, QStringList()) << what;
        EXPECT_TRUE(isKind(fifo, S_IFIFO)) << what;
        if (c.pdf) {
            const QString copy = folder.filePath(QStringLiteral("read.pdf"));
            writeFile(copy, sheet);
            EXPECT_EQ(namesOn(pdfText(copy), {QStringLiteral("DejaVu Sans")}), QStringList{"DejaVu Sans"}) << what;
        } else {
            EXPECT_FALSE(QImage::fromData(sheet, "png").isNull()) << what << ": " << sheet.size() << " bytes";
        }
    }

    // /dev/stdout is a link through /proc to whatever the output is: a
    // pipe here, and the sheet goes down it.
    const QString piped = folder.filePath(QStringLiteral("piped.png"));
    const ProgramRun toPipe = runProgram(
        QStringLiteral("sh"),
        {QStringLiteral("-c"),
         QStringLiteral(
             R"sh({ "$0" --export-sheet /dev/stdout --format png --family "DejaVu Sans"; echo $? > "$1.status"; } | cat > "$1")sh"),
         Program, piped});
    ASSERT_EQ(toPipe.status, 0);
    EXPECT_EQ(contentOf(piped + QStringLiteral(".status")), "0\n");
    EXPECT_EQ(toPipe.errorLines, QStringList());
    EXPECT_FALSE(QImage(piped, "png").isNull()) << QFileInfo(piped).size() << " bytes";

    // A reader that goes away before the end is a write that failed, said
    // in one line, not the program's death by SIGPIPE. The sheet is larger
    // than the FIFO holds, so that some of it is written after the reader
    // has gone.
    const QStringList large{QStringLiteral("--format"), QStringLiteral("png"), QStringLiteral("--size"),
                            QStringLiteral("200")};
    const QString whole = folder.filePath(QStringLiteral("whole.png"));
    ASSERT_EQ(runProgram(Program, QStringList{QStringLiteral("--export-sheet"), whole} + large).status, 0);
    const QString gone = folder.filePath(QStringLiteral("gone"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(gone).constData(), 0600), 0);
    std::thread firstByteOnly([&] {
        const int reading = ::open(QFile::encodeName(gone).constData(), O_RDONLY | O_CLOEXEC);
        if (reading < 0)
            return;
        EXPECT_LT(::fcntl(reading, F_GETPIPE_SZ), QFileInfo(whole).size());
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(reading, &byte, 1);
        ::close(reading);
    });
    const ProgramRun cut = runProgram(Program, QStringList{QStringLiteral("--export-sheet"), gone} + large);
    firstByteOnly.join();
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.errorLines, QStringList{"typorium: cannot write " + gone + ": " + systemError(EPIPE)});
    EXPECT_TRUE(isKind(gone, S_IFIFO));

    // The devices that any user may write to. As root, a program that put a
    // file in a device's place would take the device from the whole system:
    // there the test makes nodes of the same devices of its own, in a
    // folder of its own, and writes to those.
    QTemporaryDir devices;
    QString null = QStringLiteral("/dev/null");
    QString full = QStringLiteral("/dev/full");
    if (geteuid() == 0) {
        null = devices.filePath(QStringLiteral("null"));
        full = devices.filePath(QStringLiteral("full"));
        if (::mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
            ::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
            GTEST_SKIP() << "root here cannot make device nodes of its own (" << std::strerror(errno)
                         << "), and would write the system's";
        // A file system mounted nodev has the nodes but opens none of them.
        const int opened = ::open(QFile::encodeName(null).constData(), O_WRONLY | O_CLOEXEC);
        if (opened < 0)
            GTEST_SKIP() << "the device nodes made here cannot be opened (" << std::strerror(errno) << ")";
        ::close(opened);
    }
    if (!isKind(null, S_IFCHR) || !isKind(full, S_IFCHR))
        GTEST_SKIP() << "no null and full devices here to write to";
    ASSERT_TRUE(QFile::link(null, devices.filePath(QStringLiteral("null.png"))));
    ASSERT_TRUE(QFile::link(full, devices.filePath(QStringLiteral("full.pdf"))));
    const struct {
        QString path;
        QStringList format;
        int status;
    } cases[] = {
        {null, {"--format", "pdf"}, 0},
        {devices.filePath(QStringLiteral("null.png")), {}, 0},
        {full, {"--format", "png"}, 1},
        {devices.filePath(QStringLiteral("full.pdf")), {}, 1},
    };
    for (const auto &c : cases) {
        const std::string what = c.path.toStdString();
        const ProgramRun ran =
            runProgram(Program, QStringList{QStringLiteral("--export-sheet"), c.path} + c.format + family);
        EXPECT_EQ(ran.status, c.status) << what;
        const QStringList said{"typorium: cannot write " + c.path + ": " + systemError(ENOSPC)};
        EXPECT_EQ(ran.errorLines, c.status == 0 ? QStringList() : said)
            << what << ": " << ran.errorLines.join(u'\n').toStdString();
        EXPECT_TRUE(isKind(QFileInfo(c.path).canonicalFilePath(), S_IFCHR)) << what;
        EXPECT_TRUE(c.path == null || c.path == full || isKind(c.path, S_IFLNK)) << what;
    }
}

// A link is followed to its target, whether or not that exists yet: the
// target is written or made, and the link stays a link.
TEST(SheetCommand, ALinkIsFollowedToItsTargetAndStaysALink)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sheets")));
    writeFile(folder.filePath(QStringLiteral("sheets/old.pdf")), "what was there");
    const struct {
        const char *link;
        const char *to;
        const char *target;
    } cases[] = {
        {"dangling.pdf", "sheets/new.pdf", "sheets/new.pdf"},
        {"to-old.pdf", "sheets/old.pdf", "sheets/old.pdf"},
        {"chain.png", "dangling-too.png", "sheets/chained.png"},
        {"dangling-too.png", "sheets/chained.png", "sheets/chained.png"},
    };
    for (const auto &c : cases)
        ASSERT_TRUE(QFile::link(QLatin1String(c.to), folder.filePath(QLatin1String(c.link)))) << c.link;
    for (const auto &c : cases) {
        if (std::strcmp(c.link, "dangling-too.png") == 0)
            continue;
        const QString link = folder.filePath(QLatin1String(c.link));
        const ProgramRun ran = runProgram(Program, {QStringLiteral("--export-sheet"), link, QStringLiteral("--family"),
                                                    QStringLiteral("DejaVu Sans")});
        EXPECT_EQ(ran.status, 0) << c.link << ": " << ran.errorLines.join(u'\n').toStdString();
        EXPECT_TRUE(isKind(link, S_IFLNK)) << c.link;
        const QString target = folder.filePath(QLatin1String(c.target));
        EXPECT_TRUE(isKind(target, S_IFREG)) << c.link;
        if (QFileInfo(target).suffix() == QLatin1String("pdf"))
            EXPECT_EQ(pdfTitle(target), QStringLiteral("Specimens at 24 pt")) << c.link;
        else
            EXPECT_FALSE(QImage(target, "png").isNull()) << c.link;
    }
    EXPECT_EQ(entriesOf(folder.filePath(QStringLiteral("sheets"))),
              (QStringList{QStringLiteral("chained.png"), QStringLiteral("new.pdf"), QStringLiteral("old.pdf")}));
}

// A replaced sheet keeps the old file's permissions, as root too (where
// Qt's own copy of them gave a 0444 file 0644). A user other than root
// cannot replace a file that says no one may write it: it stays.
TEST(SheetCommand, AReplacedSheetKeepsTheOldFilesPermissions)
{
    QTemporaryDir folder;
    for (const unsigned permissions : {0600u, 0640u, 0604u, 0444u, 0400u}) {
        const std::string what = std::to_string(permissions);
        const QString path = folder.filePath(QStringLiteral("kept-%1.pdf").arg(permissions, 0, 8));
        writeFile(path, "what was there");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), permissions), 0);
        const ProgramRun ran = runProgram(Program, {QStringLiteral("--export-sheet"), path, QStringLiteral("--family"),
                                                    QStringLiteral("DejaVu Sans")});
        const bool writable = (permissions & 0200u) != 0 || geteuid() == 0;
        EXPECT_EQ(ran.status, writable ? 0 : 1) << what << ": " << ran.errorLines.join(u'\n').toStdString();
        EXPECT_EQ(permissionsOf(path), permissions) << what;
        if (writable)
            EXPECT_EQ(pdfTitle(path), QStringLiteral("Specimens at 24 pt")) << what;
        else
            EXPECT_EQ(contentOf(path), "what was there") << what;
    }
}

// Names are shown as given, their control characters escaped so that a
// message stays one line; a file name that UTF-8 cannot carry, which Qt
// would read as another name, is refused and nothing is written.
TEST(SheetCommand, ANameIsShownAsGivenAndOneQtWouldMisreadIsRefused)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("named.pdf"));
    const ProgramRun family = runProgram(Program, {QStringLiteral("--export-sheet"), pdf, QStringLiteral("--family"),
                                                   QStringLiteral("DejaVu Sans"), QStringLiteral("--family"),
                                                   QStringLiteral("No\nSuch\tFamily\r\u2028")});
    EXPECT_EQ(family.status, 0);
    EXPECT_EQ(
        family.errorLines,
        QStringList{"typorium: no installed font family is named \"No\\nSuch\\tFamily\\r\\u2028\"; it is left out"});

    // The bytes go through the shell, which passes them on as they are.
    const struct {
        const char *what;
        const char *option;
        const char *name;
        const char *shown;
    } cases[] = {
        {"two bytes that are no UTF-8", "--export-sheet", "\\377\\376.pdf", "\\xff\\xfe.pdf"},
        {"a letter and a byte after =", "--export-sheet=", "\\303\\251\\377.png", "\\xc3\\xa9\\xff.png"},
    };
    for (const auto &c : cases) {
        const QString script =
            QStringLiteral(R"sh(cd "$1" && name=$(printf '%1') && exec "$2" %2"$name" --family "DejaVu Sans")sh")
                .arg(QLatin1String(c.name),
                     QLatin1String(c.option) + QLatin1String(std::strchr(c.option, '=') ? "" : " "));
        const ProgramRun ran = runProgram(QStringLiteral("sh"),
                                          {QStringLiteral("-c"), script, QStringLiteral("sh"), folder.path(), Program});
        EXPECT_EQ(ran.status, 2) << c.what;
        EXPECT_EQ(ran.errorLines, QStringList{QStringLiteral("typorium: cannot write %1: its name is not valid UTF-8, "
                                                             "and would be written as another")
                                                  .arg(QLatin1String(c.shown))})
            << c.what;
        EXPECT_EQ(entriesOf(folder.path()), QStringList{QStringLiteral("named.pdf")}) << c.what;
    }
    // Such bytes elsewhere leave the file's name as it was given.
    const ProgramRun text = runProgram(
        QStringLiteral("sh"),
        {QStringLiteral("-c"),
         QStringLiteral(R"sh(exec "$0" --export-sheet "$1" --text "$(printf 'x\377')" --family "DejaVu Sans")sh"),
         Program, folder.filePath(QStringLiteral("text.pdf"))});
    EXPECT_EQ(text.status, 0) << text.errorLines.join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("text.pdf"))));
}

namespace {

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

} // namespace

// A family whose own name Qt reads as "Family [Foundry]" is set in its own
// face on a sheet, as in the window, where Qt would take DejaVu Sans's
// bold for "[Bracketed]". Qt's PDF engine embeds only the fonts that its
// database addresses by name: the sample comes out as the face's outlines,
// as on a picture, with its words over them as text in the font of the
// names, and the family's name stays text.
TEST(SheetCommand, AFamilyWhoseNameQtReadsAsAFoundryIsSetInItsOwnFace)
{
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(EXTRA_FONT_DIR "/BracketedSans.ttf"));
    ASSERT_GE(font, 0);
    QTemporaryDir folder;
    const QString text = Sample + QStringLiteral("\nand a second line");
    QList<double> inks;
    for (const char *family : {"[Bracketed]", "DejaVu Sans"}) {
        const QString png = folder.filePath(QStringLiteral("sheet.png"));
        ASSERT_EQ(sheets::writeSheet({{QString::fromUtf8(family)}, text, 24, {}}, png), QString()) << family;
        inks << inkOf(QImage(png, "png"));
    }
    // Its own face has no bold: lighter than the bold face Qt would take.
    ASSERT_GT(inks[1], 0);
    EXPECT_LT(inks[0], inks[1] * 0.85) << inks[0] << " against " << inks[1];

    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(sheets::writeSheet({{QStringLiteral("[Bracketed]")}, text, 24, {}}, pdf), QString());
    const QStringList embedded = embeddedFonts(pdf);
    // The name's font alone.
    EXPECT_EQ(embedded.size(), 1) << embedded.join(u' ').toStdString();
    EXPECT_FALSE(embedded.contains(boldFaceName(QStringLiteral("DejaVu Sans"))));
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("[Bracketed]")));
    EXPECT_TRUE(pdfText(pdf).contains(text)) << pdfText(pdf).toStdString();
    // At the picture's 96 dots an inch, the page has the picture's ink.
    const ProgramRun drawn = runProgram(QStringLiteral("pdftoppm"),
                                        {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("page"))});
    ASSERT_EQ(drawn.status, 0);
    const double pageInk = inkOf(QImage(folder.filePath(QStringLiteral("page.png")), "png"));
    EXPECT_NEAR(pageInk, inks[0], inks[0] * 0.15);
    QFontDatabase::removeApplicationFont(font);
}

// --features sets the samples with those features, shaped by HarfBuzz: a
// stylistic alternate and the ligatures turned off change the picture
// drawn, and a PDF still holds the sample's glyphs as text in the embedded
// face.
TEST(SheetCommand, FeaturesChangeTheSamplesGlyphs)
{
    QTemporaryDir folder;
    const QStringList common{QStringLiteral("--family"), QStringLiteral("DejaVu Sans"), QStringLiteral("--text"),
                             QStringLiteral("fi ffl ag")};
    const auto written = [&](const QString &name, const QStringList &more) {
        const QString path = folder.filePath(name);
        const ProgramRun ran = runProgram(Program, QStringList{QStringLiteral("--export-sheet"), path} + common + more);
        EXPECT_EQ(ran.status, 0) << name.toStdString() << ": " << ran.errorLines.join(u'\n').toStdString();
        return path;
    };
    const QImage plain(written(QStringLiteral("plain.png"), {}));
    const QImage styled(written(QStringLiteral("styled.png"), {QStringLiteral("--features"), QStringLiteral("salt")}));
    const QImage unjoined(
        written(QStringLiteral("unjoined.png"), {QStringLiteral("--features"), QStringLiteral("-liga")}));
    const QImage again(written(QStringLiteral("again.png"), {QStringLiteral("--features"), QStringLiteral("salt")}));
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(styled.isNull());
    EXPECT_NE(styled, plain);
    EXPECT_NE(styled, unjoined);
    EXPECT_EQ(styled, again);

    const QString pdf = written(QStringLiteral("styled.pdf"), {QStringLiteral("--features"), QStringLiteral("-liga")});
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("fi ffl ag"))) << pdfText(pdf).toStdString();
    EXPECT_TRUE(embeddedFonts(pdf).contains(boldFaceName(QStringLiteral("DejaVu Sans"))));
    EXPECT_EQ(pdfImageCount(pdf), 0);
}

namespace {

// The pixels of a picture that are in colour, not a grey between black and
// white: those whose channels differ by more than a little.
int colouredPixels(const QImage &picture)
{
    int coloured = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            const int spread = std::max({pixel.red(), pixel.green(), pixel.blue()}) -
                               std::min({pixel.red(), pixel.green(), pixel.blue()});
            coloured += spread > 64;
        }
    }
    return coloured;
}

} // namespace

// A colour font's sample comes out in its colours in a PDF as in a
// picture, where Qt's PDF engine, which embeds only outlines, left it
// blank: its glyphs are pictures of the face's own bitmaps, and the rest
// of the sheet stays text.
TEST(SheetCommand, AColourFontsSampleIsInColourInAPdf)
{
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(EXTRA_FONT_DIR "/NotoColorEmoji.ttf"));
    ASSERT_GE(font, 0);
    QTemporaryDir folder;
    const sheets::Sheet sheet{{QStringLiteral("Noto Color Emoji")}, QStringLiteral("\U0001F34E\U0001F333"), 48, {}};
    const QString png = folder.filePath(QStringLiteral("sheet.png"));
    ASSERT_EQ(sheets::writeSheet(sheet, png), QString());
    const int inPicture = colouredPixels(QImage(png, "png"));
    ASSERT_GT(inPicture, 500);

    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(sheets::writeSheet(sheet, pdf), QString());
    EXPECT_GT(pdfImageCount(pdf), 0);
    // At the picture's 96 dots an inch, about as much colour as it has.
    const int onPage = colouredPixels(pdfPage(pdf, 96));
    EXPECT_GT(onPage, inPicture / 2) << "against " << inPicture << " in the picture";
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Noto Color Emoji")));
    QFontDatabase::removeApplicationFont(font);
}
