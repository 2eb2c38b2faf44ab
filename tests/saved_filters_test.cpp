#include "bracketing_translator.h"
#include "support.h"

#include "font_browser/kind_filters_window.h"
#include "font_browser/list_filters.h"
#include "font_kinds/saved_filters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <iostream>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using font_kinds::FamilyKinds;
using font_kinds::FontClass;
using font_kinds::SavedFilter;
using font_kinds::SavedFilters;

namespace {

std::optional<FamilyKinds> fakeKinds(const QString &family)
{
    FamilyKinds kinds;
    kinds.scripts = {"Latn"};
    kinds.fontClass = family.contains(QLatin1String("Serif")) ? FontClass::Serif : FontClass::SansSerif;
    kinds.hasItalic = family.startsWith(QLatin1String("Liberation"));
    kinds.monospace = family.contains(QLatin1String("Mono"));
    return kinds;
}

// A configuration folder of the case's own for as long as this lives.
class OwnConfiguration {
public:
    explicit OwnConfiguration(const QString &folder = {})
        : m_before(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", (folder.isEmpty() ? m_dir.path() : folder).toUtf8());
    }
    ~OwnConfiguration() { qputenv("XDG_CONFIG_HOME", m_before); }
    static QString savedFile() { return SavedFilters::defaultPath(); }
    static std::string saved()
    {
        QFile file(savedFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(no file)";
    }
    static void writeSaved(const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(savedFile()).absolutePath());
        QFile file(savedFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_before;
};

void clickBox(QCheckBox &box)
{
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
}

// The main window with its kinds known and its Font Kinds panel open, as
// Ctrl+Shift+F opens it.
struct WindowAndPanel {
    WindowAndPanel()
    {
        window.form().findChild<ListFilters *>()->setKinds(&fakeKinds);
        window.list().setFocus();
        pressKey(window.list(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        panel = window.form().findChild<KindFiltersWindow *>();
    }
    template <class Control>
    Control &control(const char *name)
    {
        auto *found = panel->findChild<Control *>(QLatin1String(name));
        if (!found)
            throw std::runtime_error(std::string("no control ") + name);
        return *found;
    }
    // Save…, the name typed, then Enter.
    void saveAs(const QString &name)
    {
        QTest::mouseClick(&control<QPushButton>("SaveSet"), Qt::LeftButton);
        auto *ask = panel->findChild<QInputDialog *>(QStringLiteral("SaveSetName"));
        ASSERT_TRUE(ask && ask->isVisible());
        auto *field = ask->findChild<QLineEdit *>();
        ASSERT_NE(field, nullptr);
        field->selectAll();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    }
    QStringList savedNames()
    {
        QStringList names;
        auto &sets = control<QComboBox>("SavedSets");
        for (int i = 0; i < sets.count(); ++i)
            names << sets.itemText(i);
        return names;
    }

    MainWindow window;
    KindFiltersWindow *panel = nullptr;
};

// Some cases need a process of their own: two programs saving at once, one
// killed. This test program then runs again, only the case that started
// it, in a role the case takes from here.
const char RoleVariable[] = "TYPORIUM_TEST_SAVED_FILTERS_ROLE";

QString role()
{
    return qEnvironmentVariable(RoleVariable);
}

void startAgain(QProcess &process, const QString &role)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(RoleVariable), role);
    process.setProcessEnvironment(environment);
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=%1.%2")
                       .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
}

SavedFilter setNamed(const QString &name, FontClass fontClass)
{
    SavedFilter set;
    set.name = name;
    set.kinds.classes = {fontClass};
    return set;
}

} // namespace

// A set saved from the panel is in the file, in its documented form, and a
// new window offers it and sets every filter it names when chosen; saving
// under the same name replaces it; Delete takes it out of the file.
TEST(SavedFilters, ASetSavedInOneWindowIsChosenInTheNext)
{
    const OwnConfiguration configuration;
    {
        WindowAndPanel first;
        ASSERT_NE(first.panel, nullptr);
        clickBox(first.control<QCheckBox>("ClassSerif"));
        clickBox(first.control<QCheckBox>("HasItalic"));
        clickBox(first.control<QCheckBox>("ShowableCheck"));
        auto &scripts = first.control<QListWidget>("Scripts");
        scripts.setFocus();
        scripts.setCurrentRow(0);
        QTest::keyClick(&scripts, Qt::Key_Space);
        first.saveAs(QStringLiteral("Book faces"));
        EXPECT_EQ(OwnConfiguration::saved(), "[Book faces]\nclass serif\nhas-italic\nscript Latn\ncan-show-text\n");
        EXPECT_EQ(first.savedNames(), QStringList{QStringLiteral("Book faces")});
        EXPECT_EQ(first.control<QComboBox>("SavedSets").currentText(), QStringLiteral("Book faces"));
        // Another set after it, with a blank line between.
        QTest::mouseClick(&first.control<QPushButton>("ClearAll"), Qt::LeftButton);
        clickBox(first.control<QCheckBox>("Monospace"));
        first.saveAs(QStringLiteral("Code"));
        EXPECT_EQ(OwnConfiguration::saved(),
                  "[Book faces]\nclass serif\nhas-italic\nscript Latn\ncan-show-text\n\n[Code]\nmonospace\n");
    }

    WindowAndPanel next;
    ASSERT_NE(next.panel, nullptr);
    EXPECT_EQ(next.window.form().windowTitle(), QStringLiteral("Typorium"));
    EXPECT_EQ(next.savedNames(), (QStringList{QStringLiteral("Book faces"), QStringLiteral("Code")}));
    auto &sets = next.control<QComboBox>("SavedSets");
    EXPECT_EQ(sets.currentIndex(), -1);
    sets.setFocus();
    QTest::keyClick(&sets, Qt::Key_Down);
    EXPECT_EQ(sets.currentText(), QStringLiteral("Book faces"));
    EXPECT_EQ(rowsOf(next.window.list()), QStringList{QStringLiteral("Liberation Serif")});
    EXPECT_EQ(next.window.form().windowTitle(),
              QStringLiteral("Typorium \u2014 1 of 7 fonts: Serif, Has Italic, Latin, Can Show This Text"));
    EXPECT_TRUE(next.control<QCheckBox>("ClassSerif").isChecked());
    EXPECT_TRUE(next.control<QCheckBox>("ShowableCheck").isChecked());
    QTest::keyClick(&sets, Qt::Key_Down);
    EXPECT_EQ(rowsOf(next.window.list()),
              (QStringList{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")}));
    EXPECT_FALSE(next.control<QCheckBox>("ShowableCheck").isChecked());

    // A set of weights and widths, chosen again as it was saved.
    QTest::mouseClick(&next.control<QPushButton>("ClearAll"), Qt::LeftButton);
    clickBox(next.control<QCheckBox>("WeightBold"));
    clickBox(next.control<QCheckBox>("WeightSemiBold"));
    clickBox(next.control<QCheckBox>("WidthNormal"));
    next.saveAs(QStringLiteral("Heavy"));
    EXPECT_EQ(OwnConfiguration::saved(), "[Book faces]\nclass serif\nhas-italic\nscript Latn\ncan-show-text\n\n"
                                         "[Code]\nmonospace\n\n[Heavy]\nweight semi-bold\nweight bold\nwidth normal\n");
    QTest::mouseClick(&next.control<QPushButton>("ClearAll"), Qt::LeftButton);
    EXPECT_FALSE(next.control<QCheckBox>("WeightBold").isChecked());
    sets.setCurrentIndex(-1);
    sets.setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&sets, Qt::Key_Down);
    EXPECT_EQ(sets.currentText(), QStringLiteral("Heavy"));
    EXPECT_TRUE(next.control<QCheckBox>("WeightBold").isChecked());
    EXPECT_TRUE(next.control<QCheckBox>("WeightSemiBold").isChecked());
    EXPECT_FALSE(next.control<QCheckBox>("WeightRegular").isChecked());
    EXPECT_TRUE(next.control<QCheckBox>("WidthNormal").isChecked());
    EXPECT_EQ(next.window.form().windowTitle().toStdString(),
              QStringLiteral("Typorium \u2014 0 of 7 fonts: Semi Bold or Bold, Normal").toStdString());
    // Back to the monospaced, as before.
    QTest::keyClick(&sets, Qt::Key_Up);
    EXPECT_EQ(sets.currentText(), QStringLiteral("Code"));

    // Saved again under its name, in its place.
    clickBox(next.control<QCheckBox>("HasItalic"));
    next.saveAs(QStringLiteral("Book faces"));
    EXPECT_EQ(OwnConfiguration::saved(), "[Book faces]\nmonospace\nhas-italic\n\n[Code]\nmonospace\n\n"
                                         "[Heavy]\nweight semi-bold\nweight bold\nwidth normal\n");
    EXPECT_EQ(next.savedNames(),
              (QStringList{QStringLiteral("Book faces"), QStringLiteral("Code"), QStringLiteral("Heavy")}));
    sets.setCurrentIndex(1);
    QTest::mouseClick(&next.control<QPushButton>("DeleteSet"), Qt::LeftButton);
    EXPECT_EQ(OwnConfiguration::saved(),
              "[Book faces]\nmonospace\nhas-italic\n\n[Heavy]\nweight semi-bold\nweight bold\nwidth normal\n");
    EXPECT_EQ(next.savedNames(), (QStringList{QStringLiteral("Book faces"), QStringLiteral("Heavy")}));
}

// The file is the user's to edit: comments, blank lines, lines and sets
// this program does not know, and other sets stay as they were when one
// set is saved or deleted (a set goes with the blank lines after it); CR
// LF endings are read; the first of two sets
// of one name is the one offered; a class or script that names none is
// left out of the set but not out of the file.
TEST(SavedFilters, TheFileKeepsWhatTheUserWroteInIt)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved-filters.txt"));
    const QByteArray before = "# my filters\r\n"
                              "[Wide]\r\n"
                              "class sans-serif\r\n"
                              "width wide\r\n"
                              "weight Semi Bold\r\n"
                              "width condensed\r\n"
                              "weight book\r\n"
                              "class no-such-class\r\n"
                              "script Cyrillic\r\n"
                              "feature smcp\r\n"
                              "feature cv1\r\n"
                              "feature small-caps\r\n"
                              "\r\n"
                              "[Twice]\n"
                              "variable\n"
                              "[Twice]\n"
                              "colour\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    SavedFilters saved(path);
    ASSERT_TRUE(saved.isAvailable());
    ASSERT_EQ(saved.sets().size(), 2);
    const SavedFilter wide = saved.sets().at(0);
    EXPECT_EQ(wide.name, QStringLiteral("Wide"));
    EXPECT_EQ(wide.kinds.classes, std::vector<FontClass>{FontClass::SansSerif});
    EXPECT_EQ(wide.kinds.scripts, std::vector<std::string>{"Cyrl"});
    // Features by their tags, as --has-feature takes them; a line that is
    // no tag asks nothing.
    EXPECT_EQ(wide.kinds.features, (std::vector<std::string>{"smcp", "cv1 "}));
    EXPECT_TRUE(saved.sets().at(1).kinds.features.empty());
    // Weights and widths by their names, any spelling --weight takes; a
    // file from before them ("width wide" was then no line it knew) reads
    // as it did.
    EXPECT_EQ(wide.kinds.weights, (std::vector<int>{180, 80}));
    EXPECT_EQ(wide.kinds.widths, std::vector<int>{75});
    EXPECT_EQ(saved.sets().at(1).kinds.weights, std::vector<int>());
    EXPECT_TRUE(saved.sets().at(1).kinds.variable);
    EXPECT_FALSE(saved.sets().at(1).kinds.colour);

    const struct {
        const char *what;
        std::function<QString()> change;
        QByteArray after;
    } steps[] = {
        {"a new set", [&] { return saved.save(setNamed(QStringLiteral("Slabs"), FontClass::SlabSerif)); },
         "# my filters\n[Wide]\nclass sans-serif\nwidth wide\nweight Semi Bold\nwidth condensed\nweight book\n"
         "class no-such-class\nscript Cyrillic\nfeature smcp\nfeature cv1\nfeature small-caps\n\n"
         "[Twice]\nvariable\n[Twice]\ncolour\n\n[Slabs]\nclass slab-serif\n"},
        {"one of two of a name", [&] { return saved.save(setNamed(QStringLiteral("Twice"), FontClass::Display)); },
         "# my filters\n[Wide]\nclass sans-serif\nwidth wide\nweight Semi Bold\nwidth condensed\nweight book\n"
         "class no-such-class\nscript Cyrillic\nfeature smcp\nfeature cv1\nfeature small-caps\n\n"
         "[Twice]\nclass display\n[Slabs]\nclass slab-serif\n"},
        {"deleted", [&] { return saved.remove(QStringLiteral("Wide")); },
         "# my filters\n[Twice]\nclass display\n[Slabs]\nclass slab-serif\n"},
        {"a name that is no line", [&] { return saved.save(setNamed(QStringLiteral("Two\nlines"), FontClass::Serif)); },
         "# my filters\n[Twice]\nclass display\n[Slabs]\nclass slab-serif\n"},
    };
    for (const auto &step : steps) {
        const QString why = step.change();
        EXPECT_EQ(why.isEmpty(), QLatin1String(step.what) != QLatin1String("a name that is no line"))
            << step.what << ": " << why.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().toStdString(), step.after.toStdString()) << step.what;
    }
}

// In another language the file is written in its own words as ever, and
// read back; what a user is told of a set not saved, or of a file that
// cannot be read, is in the user's language.
TEST(SavedFilters, TheFilesWordsStayWhateverTheLanguageAndWhatTheUserIsToldIsTranslated)
{
    const BracketingTranslator translated;
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("saved-filters.txt"));
    SavedFilters saved(path);
    SavedFilter set = setNamed(QStringLiteral("Mine"), FontClass::SansSerif);
    set.kinds.features = {"smcp"};
    set.kinds.weights = {FC_WEIGHT_DEMIBOLD};
    set.kinds.widths = {FC_WIDTH_SEMICONDENSED};
    ASSERT_EQ(saved.save(set), QString());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(),
              "[Mine]\nclass sans-serif\nfeature smcp\nweight semi-bold\nwidth semi-condensed\n");
    const SavedFilters again(path);
    ASSERT_EQ(again.sets().size(), 1);
    EXPECT_EQ(again.sets().at(0).kinds.weights, std::vector<int>{FC_WEIGHT_DEMIBOLD});
    EXPECT_EQ(again.sets().at(0).kinds.widths, std::vector<int>{FC_WIDTH_SEMICONDENSED});

    const QString why = saved.save(setNamed(QStringLiteral(" Spaced"), FontClass::Serif));
    EXPECT_TRUE(why.startsWith(QLatin1String("[\" Spaced\" cannot be a saved set's name"))) << why.toStdString();
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const SavedFilters unreadable(fifo);
    EXPECT_EQ(unreadable.problem(),
              QStringLiteral("[%1 cannot be read: [it is a FIFO or a device, not a file]]").arg(fifo));
}

// Two programs saving at once, each a set after the other, keep every set
// of both: each takes the lock and saves to the file as it is then.
TEST(SavedFilters, TwoProgramsSavingAtOnceKeepEverySet)
{
    constexpr int Each = 40;
    if (role().startsWith(QLatin1String("racer "))) {
        SavedFilters saved;
        std::printf("ready\n");
        std::fflush(stdout);
        char go[8];
        ASSERT_NE(std::fgets(go, sizeof go, stdin), nullptr);
        for (int i = 0; i < Each; ++i) {
            const QString name = QStringLiteral("%1 %2").arg(role().mid(6)).arg(i);
            ASSERT_EQ(saved.save(setNamed(name, FontClass::Serif)), QString());
        }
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
        while (!said.contains("ready\n")) {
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
    const SavedFilters saved;
    EXPECT_EQ(saved.sets().size(), 2 * Each);
    for (const char *racer : {"First", "Second"}) {
        for (int i = 0; i < Each; ++i)
            EXPECT_TRUE(saved.named(QStringLiteral("%1 %2").arg(QLatin1String(racer)).arg(i))) << racer << i;
    }
}

// A set is on the disk once saved: a program killed right after keeps it,
// whole, and leaves the lock to be taken over.
TEST(SavedFilters, ASetSavedJustBeforeTheProgramIsKilledIsKept)
{
    if (role() == QLatin1String("killed after saving")) {
        SavedFilters saved;
        SavedFilter set = setNamed(QStringLiteral("Kept"), FontClass::Script);
        set.onlyStarred = true;
        if (saved.save(set).isEmpty())
            ::kill(::getpid(), SIGKILL);
        return;
    }
    const OwnConfiguration configuration;
    OwnConfiguration::writeSaved("[Before]\nserif\n");
    QProcess killed;
    startAgain(killed, QStringLiteral("killed after saving"));
    ASSERT_TRUE(killed.waitForFinished(60000));
    std::cout << killed.readAllStandardOutput().toStdString();
    EXPECT_EQ(killed.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(OwnConfiguration::saved(), "[Before]\nserif\n\n[Kept]\nclass script\nstarred\n");
    SavedFilters saved;
    EXPECT_EQ(saved.save(setNamed(QStringLiteral("After"), FontClass::Serif)), QString());
    EXPECT_TRUE(saved.named(QStringLiteral("Kept")));
}

// A file that cannot be read, or is not UTF-8, is never written over: the
// panel says why, offers no saving until it is mended, and the reason is
// said once on stderr; mended while the panel is open, the sets are back.
TEST(SavedFilters, AFileThatCannotBeReadIsLeftUntouchedAndSaysWhy)
{
    enum class Made { Bytes, Folder, Fifo };
    const struct {
        const char *what;
        Made made;
        QByteArray bytes;
        const char *said;
    } cases[] = {
        {"not UTF-8", Made::Bytes, QByteArray("[Mine]\nclass serif\n[\xff\xfe]\n"), "is not valid UTF-8"},
        {"a folder", Made::Folder, {}, "cannot be read"},
        {"a FIFO", Made::Fifo, {}, "it is a FIFO or a device, not a file"},
    };
    for (const auto &c : cases) {
        const OwnConfiguration configuration;
        const QString path = OwnConfiguration::savedFile();
        if (c.made == Made::Folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else if (c.made == Made::Fifo) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            OwnConfiguration::writeSaved(c.bytes);
        }
        const WarningCapture warnings;
        WindowAndPanel shown;
        ASSERT_NE(shown.panel, nullptr) << c.what;
        auto &why = shown.control<QLabel>("SavedUnavailable");
        EXPECT_TRUE(why.isVisible()) << c.what;
        EXPECT_TRUE(why.text().contains(QLatin1String(c.said))) << c.what << ": " << why.text().toStdString();
        EXPECT_FALSE(shown.control<QPushButton>("SaveSet").isEnabled()) << c.what;
        EXPECT_FALSE(shown.control<QComboBox>("SavedSets").isEnabled()) << c.what;
        EXPECT_EQ(shown.panel->savedFilters()->save(setNamed(QStringLiteral("New"), FontClass::Serif)).isEmpty(), false)
            << c.what;
        if (c.made == Made::Bytes) {
            EXPECT_EQ(OwnConfiguration::saved(), c.bytes.toStdString()) << c.what;
        }
        EXPECT_EQ(QFileInfo(path).isDir(), c.made == Made::Folder) << c.what;
        EXPECT_EQ(warnings.messages().filter(QLatin1String("unavailable")).size(), 1) << c.what << ": said once";

        // Mended while the panel is open.
        if (c.made == Made::Folder)
            ASSERT_TRUE(QDir(path).removeRecursively());
        else
            ASSERT_TRUE(QFile::remove(path));
        OwnConfiguration::writeSaved("[Mended]\ncolour\n");
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown.savedNames() == QStringList{QStringLiteral("Mended")}; }, 5000))
            << c.what;
        EXPECT_FALSE(why.isVisible()) << c.what;
        EXPECT_TRUE(shown.control<QPushButton>("SaveSet").isEnabled()) << c.what;
    }
}
