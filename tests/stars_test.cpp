#include "pdf_tools.h"
#include "support.h"
#include "testing/specimen_rules.h"

#include "stars/starred_fonts.h"
#include "toolkit/shell.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <iostream>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A configuration folder of the test's own for as long as this lives, so
// that no test reads or writes the user's stars, or another test's.
class OwnConfiguration {
public:
    explicit OwnConfiguration(const QString &folder = {})
        : m_before(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", (folder.isEmpty() ? m_dir.path() : folder).toUtf8());
    }
    ~OwnConfiguration() { qputenv("XDG_CONFIG_HOME", m_before); }

    static QString starsFile() { return StarredFonts::defaultPath(); }
    // The file once every window's changes are written.
    static std::string stars()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            for (StarredFonts *stars : window->findChildren<StarredFonts *>())
                stars->waitForWrites();
        }
        QFile file(starsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(no file)";
    }
    static void writeStars(const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(starsFile()).absolutePath());
        QFile file(starsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_before;
};

int rowOf(const toolkit::ListBox &list, const QString &family)
{
    for (int row = 0; row < list.ListCount(); ++row)
        if (list.List(row) == family)
            return row;
    return -1;
}

QAction *item(QMenu &menu, const char *name)
{
    return menu.findChild<QAction *>(QLatin1String(name));
}

// The list's context menu for a row, as a right-click on it opens it.
QMenu *listMenu(toolkit::ListBox &list, int row)
{
    return rightClick(*list.viewport(), list.visualItemRect(list.item(row)).center());
}

// What an assistive technology reads of a row.
QString rowDescription(toolkit::ListBox &list, int row)
{
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(&list);
    for (int i = 0; shown && i < shown->childCount(); ++i) {
        QAccessibleInterface *cell = shown->child(i);
        if (cell && cell->text(QAccessible::Name) == list.List(row))
            return cell->text(QAccessible::Description);
    }
    return QStringLiteral("(no such row)");
}

void closeMessages(QWidget &window)
{
    for (QMessageBox *box : window.findChildren<QMessageBox *>())
        box->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(no file)";
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Some cases need a process of their own: a file size limit, a mount, two
// programs writing at once, one killed. This test program then runs again,
// only the test that started it, in a role the test takes from here.
const char RoleVariable[] = "TYPORIUM_TEST_STARS_ROLE";

QString role()
{
    return qEnvironmentVariable(RoleVariable);
}

// Starts it in that role, behind a command that execs what follows it
// (unshare, say), with its output to be read back.
void startAgain(QProcess &process, const QString &role, QStringList command = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(RoleVariable), role);
    process.setProcessEnvironment(environment);
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    command << QCoreApplication::applicationFilePath()
            << QStringLiteral("--gtest_filter=%1.%2")
                   .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()));
    const QString program = command.takeFirst();
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, command);
}

// A line that a role writes to its output, a pipe: a file size limit would
// stop it in a file.
void report(const char *what, const QString &text)
{
    std::printf("%s: %s\n", what, qPrintable(text));
    std::fflush(stdout);
}

QString reported(const QString &output, const char *what)
{
    const QString start = QLatin1String(what) + QStringLiteral(": ");
    for (const QString &line : output.split(u'\n')) {
        if (line.startsWith(start))
            return line.mid(start.size());
    }
    return QStringLiteral("(nothing %1)").arg(QLatin1String(what));
}

// Mounts the folder "$1" read-only over itself, in the mount namespace of
// unshare --mount.
const QString ReadOnlyMount = QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" \"$1\"");

// In a process of its own: Ctrl+D on a font whose star cannot be written,
// with a file size limit set now or a folder that is read-only already.
void starThatCannotBeWritten(bool sizeLimit)
{
    MainWindow window;
    toolkit::ListBox &list = window.list();
    auto *stars = window.form().findChild<StarredFonts *>();
    ASSERT_NE(stars, nullptr);
    const int row = rowOf(list, QStringLiteral("DejaVu Sans"));
    ASSERT_GE(row, 0);
    EXPECT_TRUE(list.isMarked(rowOf(list, QStringLiteral("Liberation Serif"))));
    if (sizeLimit) {
        // The stars file's own size: its new one passes it, a lock file
        // does not. Past it a write fails with EFBIG instead of a signal.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        limit.rlim_cur = rlim_t(QFileInfo(OwnConfiguration::starsFile()).size());
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    const WarningCapture warnings;
    list.setFocus();
    list.setListIndex(row);
    pressKey(list, Qt::Key_D, Qt::ControlModifier);
    stars->waitForWrites();
    EXPECT_FALSE(list.isMarked(row));
    ASSERT_EQ(warnings.messages().size(), 1);
    report("said", warnings.messages().first());
    EXPECT_TRUE(warnings.messages().first().contains(QLatin1String("DejaVu Sans")));
    QMessageBox *told = window.form().findChild<QMessageBox *>(QStringLiteral("StarNotSaved"));
    ASSERT_NE(told, nullptr);
    EXPECT_TRUE(told->isVisible());
    EXPECT_TRUE(told->text().contains(QLatin1String("DejaVu Sans")));
    report("told", told->informativeText());
    closeMessages(window.form());
    // As the event loop does before the user's next click.
    QCoreApplication::processEvents();

    // The window goes on: the menu still offers the star.
    QMenu *menu = listMenu(list, row);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(item(*menu, "Star")->isEnabled());
    EXPECT_FALSE(item(*menu, "Star")->isChecked());
    menu->close();
}

// Runs the test again, in `way`, over a stars file of its own, and checks
// what it leaves and says: the file as it was, byte for byte, nothing
// beside it, and the system's words for why (`words`).
void starInAProcessOfItsOwn(const char *way, const char *words, bool mounted)
{
    // Longer than a lock file, which has to be made under a size limit.
    QByteArray before = "Liberation Serif\n";
    for (int i = 0; i < 60; ++i)
        before += "Not Installed Family " + QByteArray::number(i) + '\n';
    const QTemporaryDir folder;
    const OwnConfiguration configuration(folder.path());
    OwnConfiguration::writeStars(before);
    const QString typorium = QFileInfo(OwnConfiguration::starsFile()).absolutePath();
    const bool byMode = QLatin1String(way) == QLatin1String("read-only") && !mounted;
    QStringList wrapper;
    if (mounted)
        wrapper = QStringList{QStringLiteral("unshare"),
                              QStringLiteral("--mount"),
                              QStringLiteral("sh"),
                              QStringLiteral("-c"),
                              ReadOnlyMount + QStringLiteral(" && shift && exec \"$@\""),
                              QStringLiteral("sh"),
                              typorium};
    if (byMode)
        QFile::setPermissions(typorium, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QProcess again;
    startAgain(again, QString::fromLatin1(way), wrapper);
    ASSERT_TRUE(again.waitForFinished(120000)) << way;
    const QString output = QString::fromUtf8(again.readAllStandardOutput());
    std::cout << output.toStdString();
    if (byMode)
        QFile::setPermissions(typorium, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(again.exitStatus(), QProcess::NormalExit) << way;
    EXPECT_EQ(again.exitCode(), 0) << way;
    const QString said = reported(output, "said");
    EXPECT_TRUE(said.contains(QLatin1String(words))) << way << ": " << said.toStdString();
    EXPECT_FALSE(said.contains(QLatin1String("Unknown error"))) << way;
    EXPECT_TRUE(reported(output, "told").contains(QLatin1String(words))) << way;
    EXPECT_EQ(OwnConfiguration::stars(), before.toStdString()) << way;
    // Nothing half made is left beside it: no new file, no lock.
    EXPECT_EQ(QDir(typorium).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("starred.txt")})
        << way;
}
} // namespace

// Stars set from either menu and with Ctrl+D are in the file at once, one
// family a line in the order starred, after what it held already (a family
// that is not installed keeps its star); the list marks the starred rows,
// for the eye and for a screen reader, and the menus show them checked.
TEST(Stars, StarsFromTheMenusAndCtrlDAreKeptInTheFileInTheOrderStarred)
{
    const OwnConfiguration configuration;
    OwnConfiguration::writeStars("Not Installed Sans\n");
    MainWindow window;
    toolkit::ListBox &list = window.list();
    const int serif = rowOf(list, QStringLiteral("DejaVu Serif"));
    const int mono = rowOf(list, QStringLiteral("Liberation Mono"));
    ASSERT_GE(serif, 0);
    ASSERT_GE(mono, 0);
    EXPECT_FALSE(list.isMarked(serif));

    QMenu *menu = listMenu(list, serif);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(item(*menu, "Star"), nullptr);
    EXPECT_FALSE(item(*menu, "Star")->isChecked());
    pressKey(*menu, Qt::Key_T);
    EXPECT_EQ(OwnConfiguration::stars(), "Not Installed Sans\nDejaVu Serif\n");
    EXPECT_TRUE(list.isMarked(serif));
    EXPECT_FALSE(list.isMarked(mono));
    EXPECT_EQ(rowDescription(list, serif), QStringLiteral("Starred"));
    EXPECT_EQ(rowDescription(list, mono), QString());

    // A specimen's menu stars its font.
    int specimen = 0;
    while (window.specimen(specimen)->FontName() != QLatin1String("Liberation Mono"))
        ASSERT_LT(++specimen, window.visibleSpecimens());
    menu = rightClick(*window.specimen(specimen));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(item(*menu, "Star")->isChecked());
    pressKey(*menu, Qt::Key_T);
    EXPECT_EQ(OwnConfiguration::stars(), "Not Installed Sans\nDejaVu Serif\nLiberation Mono\n");

    // Ctrl+D in the list, on the current row, stars and unstars.
    list.setFocus();
    list.setListIndex(serif);
    menu = listMenu(list, serif);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(item(*menu, "Star")->isChecked());
    menu->close();
    pressKey(list, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(OwnConfiguration::stars(), "Not Installed Sans\nLiberation Mono\n");
    EXPECT_FALSE(list.isMarked(serif));
    pressKey(list, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(OwnConfiguration::stars(), "Not Installed Sans\nLiberation Mono\nDejaVu Serif\n");
    EXPECT_TRUE(list.isMarked(serif));
    EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList());
}

// "Only Starred Fonts" keeps the starred fonts in list order, follows the
// stars, and with "Only Fonts That Can Show This Text" keeps those that pass
// both; the layout's rules hold over the list whatever it holds.
TEST(Stars, OnlyStarredFontsCombinesWithTheOtherFilter)
{
    const OwnConfiguration configuration;
    OwnConfiguration::writeStars("Liberation Serif\nLatin Only Sans\nDejaVu Sans Mono\nGone Sans\n");
    MainWindow window;
    toolkit::ListBox &list = window.list();
    const auto rows = [&] {
        QStringList shown;
        for (int row = 0; row < list.ListCount(); ++row)
            shown << list.List(row);
        return shown;
    };
    const QStringList every = rows();
    const auto toggle = [&](const char *name) {
        QMenu *menu = listMenu(list, list.TopIndex());
        ASSERT_NE(menu, nullptr);
        item(*menu, name)->trigger();
        menu->close();
    };

    toggle("OnlyStarred");
    EXPECT_EQ(rows(), (QStringList{"DejaVu Sans Mono", "Latin Only Sans", "Liberation Serif"}));
    EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList());

    toolkit::TextBox &sample = window.sampleBox();
    sample.setFocus();
    sample.selectAll();
    typeText(sample, QStringLiteral("Жук"));
    toggle("OnlyShowable");
    EXPECT_EQ(rows(), (QStringList{"DejaVu Sans Mono", "Liberation Serif"}));
    for (const char *size : {"8", "72"}) {
        window.sizeBox().setText(QString::fromLatin1(size));
        EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList()) << size;
    }

    // Unstarring the current font takes it out of the list at once.
    list.setFocus();
    list.setListIndex(0);
    pressKey(list, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(rows(), QStringList{"Liberation Serif"});
    EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList());

    toggle("OnlyStarred");
    EXPECT_EQ(rows().contains(QStringLiteral("Latin Only Sans")), false);
    EXPECT_GT(rows().size(), 1);
    toggle("OnlyShowable");
    EXPECT_EQ(rows(), every);
    EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList());
}

// A second window, as a second running program would, sees the stars that
// the first sets and takes away, in its marks and in its filtered list.
TEST(Stars, TwoWindowsSeeEachOthersStars)
{
    const OwnConfiguration configuration;
    MainWindow first;
    MainWindow second;
    const QString family = QStringLiteral("Liberation Sans");
    const int row = rowOf(second.list(), family);
    ASSERT_GE(row, 0);
    QMenu *menu = listMenu(second.list(), second.list().TopIndex());
    ASSERT_NE(menu, nullptr);
    item(*menu, "OnlyStarred")->trigger();
    menu->close();
    EXPECT_EQ(second.list().ListCount(), 0);

    first.form().activateWindow();
    first.list().setFocus();
    first.list().setListIndex(rowOf(first.list(), family));
    pressKey(first.list(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(OwnConfiguration::stars(), "Liberation Sans\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.list().ListCount() == 1; }, 5000));
    EXPECT_EQ(second.list().ListCount() == 1 ? second.list().List(0) : QString(), family);
    EXPECT_TRUE(second.list().isMarked(0));

    pressKey(first.list(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(OwnConfiguration::stars(), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.list().ListCount() == 0; }, 5000));
    EXPECT_EQ(specimenRuleBreaks(second.form()), QStringList());
}

// A star that another program set or took away first still shows at once
// when starring or unstarring here then finds nothing left to write.
TEST(Stars, AStarAlreadySetElsewhereShowsWhenNothingIsWritten)
{
    const OwnConfiguration configuration;
    StarredFonts here(OwnConfiguration::starsFile());
    StarredFonts elsewhere(OwnConfiguration::starsFile());
    const QString family = QStringLiteral("Liberation Sans");
    QSignalSpy changed(&here, &StarredFonts::Changed);
    for (const bool starred : {true, false}) {
        ASSERT_TRUE(elsewhere.setStarred(family, starred));
        elsewhere.waitForWrites();
        changed.clear();
        // No event is handled in between: the file watcher has not told.
        ASSERT_TRUE(here.setStarred(family, starred));
        EXPECT_EQ(here.isStarred(family), starred);
        EXPECT_EQ(changed.count(), 1) << (starred ? "starred" : "unstarred");
    }
}

// A file that cannot be read, or is not valid UTF-8 (cut short inside a
// character among them), is never written over:
// the program starts, says so once on stderr and in the list's menu, and
// offers no star until it is mended.
TEST(Stars, AFileThatCannotBeReadIsLeftUntouched)
{
    enum class Made { Bytes, Folder, Fifo, NoReading };
    const struct {
        const char *what;
        Made made;
        QByteArray bytes;
        const char *said;
    } cases[] = {
        {"not UTF-8", Made::Bytes, QByteArray("DejaVu Sans\n\xff\xfeLatin\n"), "is not valid UTF-8"},
        // The first two bytes of U+20AC.
        {"cut inside a character", Made::Bytes, QByteArray("DejaVu Sans\n\xe2\x82"), "is not valid UTF-8"},
        {"a folder", Made::Folder, {}, "cannot be read"},
        {"a FIFO", Made::Fifo, {}, "it is a FIFO or a device, not a file"},
        {"mode 000", Made::NoReading, "Liberation Serif\n", "Permission denied"},
    };
    for (const auto &c : cases) {
        // Root reads whatever the mode says.
        if (c.made == Made::NoReading && ::geteuid() == 0)
            continue;
        const OwnConfiguration configuration;
        const QString stars = OwnConfiguration::starsFile();
        if (c.made == Made::Folder) {
            ASSERT_TRUE(QDir().mkpath(stars));
        } else if (c.made == Made::Fifo) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(stars).absolutePath()));
            ASSERT_EQ(::mkfifo(QFile::encodeName(stars).constData(), 0600), 0);
        } else {
            OwnConfiguration::writeStars(c.bytes);
        }
        if (c.made == Made::NoReading)
            QFile::setPermissions(stars, {});
        const WarningCapture warnings;
        MainWindow window;
        toolkit::ListBox &list = window.list();
        ASSERT_EQ(warnings.messages().size(), 1) << c.what;
        EXPECT_TRUE(warnings.messages().first().contains(QLatin1String(c.said))) << c.what;

        for (int opening = 0; opening < 2; ++opening) {
            QMenu *menu = listMenu(list, 0);
            ASSERT_NE(menu, nullptr);
            EXPECT_FALSE(item(*menu, "Star")->isEnabled()) << c.what;
            EXPECT_FALSE(item(*menu, "OnlyStarred")->isEnabled()) << c.what;
            QAction *why = item(*menu, "StarsUnavailable");
            ASSERT_NE(why, nullptr) << c.what;
            EXPECT_FALSE(why->isEnabled());
            EXPECT_TRUE(why->text().contains(QLatin1String(c.said))) << c.what;
            menu->close();
        }
        list.setFocus();
        list.setListIndex(0);
        const int beeps = toolkit::beepCount();
        pressKey(list, Qt::Key_D, Qt::ControlModifier);
        EXPECT_EQ(toolkit::beepCount(), beeps + 1) << c.what;
        EXPECT_FALSE(list.isMarked(0)) << c.what;
        if (c.made == Made::NoReading)
            QFile::setPermissions(stars, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!c.bytes.isEmpty()) {
            EXPECT_EQ(OwnConfiguration::stars(), c.bytes.toStdString()) << c.what;
        }
        EXPECT_EQ(warnings.messages().size(), 1) << c.what << ": said once";

        // Mended while the window is open, the stars are back.
        if (c.made == Made::Folder) {
            ASSERT_TRUE(QDir(stars).removeRecursively());
        } else if (c.made == Made::Fifo) {
            ASSERT_TRUE(QFile::remove(stars));
        }
        if (c.made != Made::NoReading)
            OwnConfiguration::writeStars("Liberation Serif\n");
        const int serif = rowOf(list, QStringLiteral("Liberation Serif"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return list.isMarked(serif); }, 5000)) << c.what;
        QMenu *menu = listMenu(list, serif);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(item(*menu, "Star")->isEnabled()) << c.what;
        EXPECT_EQ(item(*menu, "StarsUnavailable"), nullptr) << c.what;
        menu->close();
    }
}

// A star that cannot be written leaves the file as it was, byte for byte,
// is taken back from the window, and is told to the user in the system's
// words. A file size limit makes the write fail for any user (past it a
// write fails with EFBIG), in a process of its own.
TEST(Stars, AStarThatCannotBeWrittenKeepsTheOldFileAndSaysSo)
{
    if (role() == QLatin1String("size limit")) {
        starThatCannotBeWritten(true);
        return;
    }
    starInAProcessOfItsOwn("size limit", "File too large", false);
}

// So does one in a read-only folder, where the lock cannot be made: a
// folder whose mode says so, or for root, who writes whatever the mode
// says, one mounted read-only where mounts are allowed.
TEST(Stars, AStarInAReadOnlyFolderKeepsTheOldFileAndSaysSo)
{
    if (role() == QLatin1String("read-only")) {
        starThatCannotBeWritten(false);
        return;
    }
    if (::geteuid() != 0) {
        starInAProcessOfItsOwn("read-only", "Permission denied", false);
        return;
    }
    const QTemporaryDir probe;
    QProcess mounts;
    mounts.start(QStringLiteral("unshare"),
                 {QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                  ReadOnlyMount + QStringLiteral(" && exit 0"), QStringLiteral("sh"), probe.path()});
    if (!mounts.waitForFinished(30000) || mounts.exitStatus() != QProcess::NormalExit || mounts.exitCode() != 0)
        GTEST_SKIP() << "a read-only folder for root needs a mount, and mounts are refused here: "
                     << mounts.readAllStandardError().toStdString();
    starInAProcessOfItsOwn("read-only", "Read-only file system", true);
}

// Two programs starring at once keep every star: each write is made under
// a lock that both take, to the file as the other left it.
TEST(Stars, TwoProgramsStarringAtOnceKeepEveryStar)
{
    constexpr int Each = 100;
    if (role().startsWith(QLatin1String("racer "))) {
        StarredFonts stars(OwnConfiguration::starsFile());
        int notKept = 0;
        QObject::connect(&stars, &StarredFonts::NotKept, &stars, [&] { ++notKept; });
        report("ready", {});
        // Both start together, once both are up.
        char go[8];
        ASSERT_NE(std::fgets(go, sizeof go, stdin), nullptr);
        for (int i = 0; i < Each; ++i)
            ASSERT_TRUE(stars.setStarred(QStringLiteral("%1 %2").arg(role().mid(6)).arg(i), true));
        stars.waitForWrites();
        EXPECT_EQ(notKept, 0);
        return;
    }
    const OwnConfiguration configuration;
    QProcess racers[2];
    const char *names[] = {"racer First", "racer Second"};
    for (int i = 0; i < 2; ++i) {
        startAgain(racers[i], QString::fromLatin1(names[i]));
        ASSERT_TRUE(racers[i].waitForStarted(30000));
    }
    for (QProcess &racer : racers) {
        QByteArray said;
        while (!said.contains("ready: ")) {
            ASSERT_TRUE(racer.waitForReadyRead(60000)) << said.toStdString();
            said += racer.readAll();
        }
    }
    for (QProcess &racer : racers) {
        racer.write("go\n");
        ASSERT_TRUE(racer.waitForBytesWritten(30000));
    }
    for (QProcess &racer : racers) {
        ASSERT_TRUE(racer.waitForFinished(120000));
        std::cout << racer.readAllStandardOutput().toStdString();
        EXPECT_EQ(racer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(racer.exitCode(), 0);
    }
    const QStringList kept = QString::fromStdString(OwnConfiguration::stars()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(kept.size(), 2 * Each);
    for (const char *racer : {"First", "Second"}) {
        for (int i = 0; i < Each; ++i)
            EXPECT_TRUE(kept.contains(QStringLiteral("%1 %2").arg(QLatin1String(racer)).arg(i))) << racer << i;
    }
}

// A write waits for another program's, and the window does not: the star
// shows at once and is in the file once the lock is free. A lock left by a
// program that was killed while it held it is taken over.
TEST(Stars, AStarWaitsForAnotherProgramsWriteWithoutStoppingTheWindow)
{
    if (role() == QLatin1String("dies holding the lock")) {
        QLockFile lock(OwnConfiguration::starsFile() + QStringLiteral(".lock"));
        ASSERT_TRUE(lock.lock());
        ::kill(::getpid(), SIGKILL);
    }
    const OwnConfiguration configuration;
    OwnConfiguration::writeStars("Liberation Serif\n");
    MainWindow window;
    toolkit::ListBox &list = window.list();
    auto *stars = window.form().findChild<StarredFonts *>();
    ASSERT_NE(stars, nullptr);
    const int row = rowOf(list, QStringLiteral("DejaVu Sans"));
    ASSERT_GE(row, 0);
    const QString lockFile = OwnConfiguration::starsFile() + QStringLiteral(".lock");
    QLockFile held(lockFile);
    ASSERT_TRUE(held.lock());
    list.setFocus();
    list.setListIndex(row);
    pressKey(list, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(list.isMarked(row));
    EXPECT_TRUE(stars->isWriting());
    EXPECT_EQ(contentOf(OwnConfiguration::starsFile()), "Liberation Serif\n");
    held.unlock();
    EXPECT_EQ(OwnConfiguration::stars(), "Liberation Serif\nDejaVu Sans\n");
    EXPECT_TRUE(list.isMarked(row));

    QProcess dying;
    startAgain(dying, QStringLiteral("dies holding the lock"));
    ASSERT_TRUE(dying.waitForFinished(60000));
    EXPECT_EQ(dying.exitStatus(), QProcess::CrashExit);
    ASSERT_TRUE(QFileInfo::exists(lockFile));
    const WarningCapture warnings;
    pressKey(list, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(OwnConfiguration::stars(), "Liberation Serif\n");
    EXPECT_FALSE(list.isMarked(row));
    EXPECT_EQ(warnings.messages().join(u'\n').toStdString(), "");
    EXPECT_FALSE(QFileInfo::exists(lockFile));
}

// A starred.txt that is a link, as a dotfiles manager makes, is followed
// to its target, whether that exists yet or not: the first star makes it
// (and its folder), the link stays a link, and a target that another
// program makes while the window is open is taken in.
TEST(Stars, ALinkedStarsFileIsFollowedToItsTargetMadeOrNot)
{
    const struct {
        const char *what;
        const char *target;
        QByteArray bytes;
    } cases[] = {
        {"a target", "dotfiles/starred.txt", "Liberation Serif\n"},
        {"no target yet", "dotfiles/starred.txt", {}},
        {"no target or folder yet", "dotfiles/typorium/starred.txt", {}},
    };
    for (const auto &c : cases) {
        for (const bool madeElsewhere : {false, true}) {
            const std::string what = std::string(c.what) + (madeElsewhere ? ", made elsewhere" : ", starred here");
            const QTemporaryDir home;
            const OwnConfiguration configuration(home.filePath(QStringLiteral(".config")));
            const QString stars = OwnConfiguration::starsFile();
            const QString target = home.filePath(QLatin1String(c.target));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(stars).absolutePath()));
            ASSERT_TRUE(QFile::link(QStringLiteral("../../") + QLatin1String(c.target), stars));
            if (!c.bytes.isEmpty()) {
                ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
                writeFile(target, c.bytes);
            } else if (QLatin1String(c.target).count(u'/') == 1) {
                ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
            }
            const WarningCapture warnings;
            MainWindow window;
            toolkit::ListBox &list = window.list();
            EXPECT_EQ(warnings.messages().join(u'\n').toStdString(), "") << what;
            const int serif = rowOf(list, QStringLiteral("Liberation Serif"));
            const int sans = rowOf(list, QStringLiteral("DejaVu Sans"));
            EXPECT_EQ(list.isMarked(serif), !c.bytes.isEmpty()) << what;
            std::string expected = c.bytes.toStdString() + "DejaVu Sans\n";
            if (madeElsewhere) {
                ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
                writeFile(target, c.bytes + "DejaVu Sans\n");
                EXPECT_TRUE(QTest::qWaitFor([&] { return list.isMarked(sans); }, 5000)) << what;
            } else {
                list.setFocus();
                list.setListIndex(sans);
                pressKey(list, Qt::Key_D, Qt::ControlModifier);
                EXPECT_TRUE(list.isMarked(sans)) << what;
            }
            EXPECT_EQ(OwnConfiguration::stars(), expected) << what;
            EXPECT_TRUE(QFileInfo(stars).isSymLink()) << what;
            EXPECT_EQ(contentOf(target), expected) << what;
            EXPECT_EQ(warnings.messages().join(u'\n').toStdString(), "") << what;
            closeMessages(window.form());
        }
    }

    // And a sheet of the starred fonts from the command line.
    const QTemporaryDir home;
    const OwnConfiguration configuration(home.filePath(QStringLiteral(".config")));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(OwnConfiguration::starsFile()).absolutePath()));
    ASSERT_TRUE(QFile::link(QStringLiteral("../../dotfiles/starred.txt"), OwnConfiguration::starsFile()));
    QProcess sheet;
    sheet.start(QStringLiteral(TYPORIUM_PROGRAM),
                {QStringLiteral("--export-sheet"), home.filePath(QStringLiteral("sheet.pdf")),
                 QStringLiteral("--family"), QStringLiteral("DejaVu Sans"), QStringLiteral("--starred")});
    ASSERT_TRUE(sheet.waitForFinished(60000));
    EXPECT_EQ(sheet.exitCode(), 0) << sheet.readAllStandardError().toStdString();
}

// A link that loops is refused: stars are unavailable, and the menu says
// why; nothing is written.
TEST(Stars, ALinkThatLoopsIsRefusedWithTheReason)
{
    const QTemporaryDir home;
    const OwnConfiguration configuration(home.path());
    const QString stars = OwnConfiguration::starsFile();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(stars).absolutePath()));
    ASSERT_TRUE(QFile::link(QStringLiteral("other.txt"), stars));
    ASSERT_TRUE(
        QFile::link(QStringLiteral("starred.txt"), QFileInfo(stars).absolutePath() + QStringLiteral("/other.txt")));
    const WarningCapture warnings;
    MainWindow window;
    toolkit::ListBox &list = window.list();
    ASSERT_EQ(warnings.messages().size(), 1);
    EXPECT_TRUE(warnings.messages().first().contains(QLatin1String("Too many levels of symbolic links")))
        << warnings.messages().first().toStdString();
    QMenu *menu = listMenu(list, 0);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(item(*menu, "Star")->isEnabled());
    ASSERT_NE(item(*menu, "StarsUnavailable"), nullptr);
    EXPECT_TRUE(item(*menu, "StarsUnavailable")->text().contains(QLatin1String("Too many levels of symbolic links")));
    menu->close();
    list.setFocus();
    list.setListIndex(0);
    const int beeps = toolkit::beepCount();
    pressKey(list, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(toolkit::beepCount(), beeps + 1);
    EXPECT_TRUE(QFileInfo(stars).isSymLink());
    EXPECT_EQ(QDir(QFileInfo(stars).absolutePath()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"other.txt", "starred.txt"}));
}

// Stars set just before the window goes are all in the file when it has
// gone: the writer finishes what was asked, in order, and nothing is lost.
TEST(Stars, StarsSetJustBeforeTheWindowGoesAreKept)
{
    const OwnConfiguration configuration;
    {
        MainWindow window;
        toolkit::ListBox &list = window.list();
        list.setFocus();
        for (const char *family : {"DejaVu Serif", "Liberation Mono", "DejaVu Sans"}) {
            list.setListIndex(rowOf(list, QLatin1String(family)));
            pressKey(list, Qt::Key_D, Qt::ControlModifier);
        }
    }
    EXPECT_EQ(contentOf(OwnConfiguration::starsFile()), "DejaVu Serif\nLiberation Mono\nDejaVu Sans\n");
}

// While the list holds only the starred fonts, a saved sheet holds every
// one of them, shown or not, in the list's order.
TEST(Stars, WithOnlyStarredFontsASheetHoldsEveryStarredFont)
{
    const OwnConfiguration configuration;
    OwnConfiguration::writeStars("Liberation Serif\nLatin Only Sans\nDejaVu Sans Mono\nDejaVu Sans\n");
    MainWindow window;
    window.sizeBox().setText(QStringLiteral("72"));
    QMenu *menu = listMenu(window.list(), window.list().TopIndex());
    ASSERT_NE(menu, nullptr);
    item(*menu, "OnlyStarred")->trigger();
    menu->close();
    ASSERT_LT(window.visibleSpecimens(), 4);

    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("starred.pdf"));
    pressKey(window.list(), Qt::Key_S, Qt::ControlModifier);
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->setText(pdf);
    QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents();
    const QStringList lines = pdfText(pdf).split(u'\n', Qt::SkipEmptyParts);
    QStringList names;
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty() && line.trimmed() != QLatin1String("Font Text"))
            names << line.trimmed();
    }
    EXPECT_EQ(names, (QStringList{"DejaVu Sans", "DejaVu Sans Mono", "Latin Only Sans", "Liberation Serif"}))
        << pdfText(pdf).toStdString();
}

// A filter that keeps the selected font keeps it in view, turned on and
// off again, however the list's height changes with the fonts it holds.
TEST(Stars, OnlyStarredFontsKeepsTheSelectedFontInView)
{
    const OwnConfiguration configuration;
    const MixedHeights heights(60);
    ASSERT_EQ(heights.added(), 60);
    // Every other family, the selected ones among them.
    QByteArray starred;
    for (int i = 0; i < heights.families().size(); i += 2)
        starred += heights.families().at(i).toUtf8() + '\n';
    OwnConfiguration::writeStars(starred);
    for (const int cap : {1, 0}) {
        for (const char *size : {"12", "24"}) {
            for (const int selected : {8, 20, 38, 50}) {
                MainWindow window(569, 359);
                toolkit::ListBox &list = window.list();
                const int every = list.ListCount();
                window.sizeBox().setText(QString::fromLatin1(size));
                window.cap().setValue(cap);
                const int row = rowOf(list, heights.families().at(selected));
                list.setListIndex(row);
                ASSERT_TRUE(list.selectedRowShown());
                QMenu *menu = listMenu(list, row);
                ASSERT_NE(menu, nullptr);
                item(*menu, "OnlyStarred")->trigger();
                menu->close();
                QCoreApplication::processEvents();
                const std::string where = std::string(size) + " pt, cap " + std::to_string(cap) + ", " +
                                          heights.families().at(selected).toStdString();
                ASSERT_GE(list.ListIndex(), 0) << where;
                EXPECT_EQ(list.List(list.ListIndex()), heights.families().at(selected)) << where;
                EXPECT_TRUE(list.selectedRowShown())
                    << where << ": row " << list.ListIndex() << ", rows " << list.TopIndex() << " to "
                    << list.TopIndex() + list.visibleRows() - 1;
                EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList()) << where;
                menu = listMenu(list, list.ListIndex());
                ASSERT_NE(menu, nullptr);
                item(*menu, "OnlyStarred")->trigger();
                menu->close();
                QCoreApplication::processEvents();
                EXPECT_EQ(list.ListCount(), every) << where;
                EXPECT_TRUE(list.selectedRowShown()) << where << ", every font again";
            }
        }
    }
}
