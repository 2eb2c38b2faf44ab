#include "pdf_tools.h"
#include "support.h"

#include "app/chosen_families.h"
#include "font_browser/similar_fonts_form.h"
#include "font_details/details_form.h"
#include "font_kinds/kind_corrections.h"
#include "font_kinds/kinds_index.h"
#include "font_kinds/similar_fonts.h"
#include "toolkit/list_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>

#include <signal.h>
#include <unistd.h>

using font_kinds::FaceKinds;
using font_kinds::FontClass;
using font_kinds::KindCorrections;
using font_kinds::Shape;

namespace {

// Configuration and cache folders of the case's own, so that no case reads
// or writes the user's corrections, or another case's.
class OwnFolders {
public:
    explicit OwnFolders(const QString &folder = {})
        : m_config(qgetenv("XDG_CONFIG_HOME"))
        , m_cache(qgetenv("XDG_CACHE_HOME"))
    {
        const QString root = folder.isEmpty() ? m_dir.path() : folder;
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toUtf8());
    }
    ~OwnFolders()
    {
        qputenv("XDG_CONFIG_HOME", m_config);
        qputenv("XDG_CACHE_HOME", m_cache);
    }

    static QString file() { return KindCorrections::defaultPath(); }
    static std::string content()
    {
        QFile file(KindCorrections::defaultPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(no file)";
    }
    static void write(const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(file()).absolutePath());
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_config;
    QByteArray m_cache;
};

Shape shapeOf(std::initializer_list<float> measures)
{
    Shape shape{};
    std::copy(measures.begin(), measures.end(), shape.begin());
    return shape;
}

// A stand-in for the measure, by the pinned faces' files: Liberation Sans
// is a copy of Latin Only Sans's design under another name; every other
// family is a design of its own. A serif's file says so, and a mono's.
FaceKinds byDesign(const std::string &path, int, const FcPattern *)
{
    const QString file = QFileInfo(QString::fromStdString(path)).fileName();
    FaceKinds kinds;
    kinds.fontClass = file.contains(QLatin1String("Serif"))  ? FontClass::Serif
                      : file.contains(QLatin1String("Mono")) ? FontClass::None
                                                             : FontClass::SansSerif;
    kinds.monospace = file.contains(QLatin1String("Mono"));
    // In ShapeMeasure's order: x-height, cap height, width, stem weight,
    // contrast, serifs, slant, roundness, spacing.
    const std::pair<const char *, Shape> designs[] = {
        {"DejaVuSansMono", shapeOf({0.55f, 0.73f, 0.60f, 0.090f, 0.15f, 0.0f, 0.0f, 0.48f, 0.60f})},
        {"DejaVuSans", shapeOf({0.55f, 0.73f, 0.62f, 0.095f, 0.15f, 0.0f, 0.0f, 0.50f, 0.60f})},
        {"DejaVuSerif", shapeOf({0.52f, 0.73f, 0.65f, 0.100f, 0.45f, 1.0f, 0.0f, 0.50f, 0.58f})},
        {"LatinOnlySans", shapeOf({0.52f, 0.70f, 0.55f, 0.085f, 0.20f, 0.0f, 0.0f, 0.45f, 0.55f})},
        {"LiberationSans", shapeOf({0.52f, 0.70f, 0.55f, 0.085f, 0.20f, 0.0f, 0.0f, 0.45f, 0.55f})},
        {"LiberationMono", shapeOf({0.53f, 0.66f, 0.60f, 0.060f, 0.30f, 0.5f, 0.0f, 0.40f, 0.60f})},
        {"LiberationSerif", shapeOf({0.45f, 0.66f, 0.55f, 0.080f, 0.55f, 1.0f, 0.0f, 0.42f, 0.52f})},
    };
    for (const auto &[name, shape] : designs) {
        if (file.startsWith(QLatin1String(name))) {
            kinds.shape = shape;
            break;
        }
    }
    return kinds;
}

// The pinned families' kinds by the stand-in, once ready.
class StandInKinds {
public:
    StandInKinds()
        : index(&byDesign, QDir::temp().filePath(QStringLiteral("typorium-test-kinds-%1").arg(::getpid())))
    {
        QSignalSpy ready(&index, &font_kinds::KindsIndex::Ready);
        index.start();
        EXPECT_TRUE(ready.wait(60000));
    }
    ~StandInKinds() { QFile::remove(QDir::temp().filePath(QStringLiteral("typorium-test-kinds-%1").arg(::getpid()))); }
    font_kinds::KindsIndex index;
};

int rowOf(const toolkit::ListBox &list, const QString &family)
{
    for (int row = 0; row < list.ListCount(); ++row)
        if (list.List(row) == family)
            return row;
    return -1;
}

QMenu *listMenu(toolkit::ListBox &list, const QString &family)
{
    const int row = rowOf(list, family);
    if (row < 0)
        return nullptr;
    list.setTopIndex(toolkit::wrap16(row));
    return rightClick(*list.viewport(), list.visualItemRect(list.item(row)).center());
}

// The Font Kind submenu of the family's list menu, opened with its key as
// a user opens it.
QMenu *fontKindMenu(MainWindow &window, const QString &family)
{
    QMenu *menu = listMenu(window.list(), family);
    if (!menu)
        return nullptr;
    pressKey(window.form(), Qt::Key_K);
    auto *kind = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return kind && kind->objectName() == QLatin1String("FontKind") ? kind : nullptr;
}

// Picks an item of the family's Font Kind submenu by its key.
void correctFromMenu(MainWindow &window, const QString &family, Qt::Key key)
{
    ASSERT_NE(fontKindMenu(window, family), nullptr) << family.toStdString();
    pressKey(window.form(), key);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

QAction *kindItem(QMenu &kind, const QString &name)
{
    return kind.findChild<QAction *>(name);
}

void closeMenus()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// As the stars' cases do: a case that needs a process of its own runs this
// test program again, only the case that started it, in a role.
const char RoleVariable[] = "TYPORIUM_TEST_KINDS_ROLE";

QString role()
{
    return qEnvironmentVariable(RoleVariable);
}

void startAgain(QProcess &process, const QString &role, const QString &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(RoleVariable), role);
    environment.insert(QStringLiteral("TYPORIUM_TEST_KINDS_FOLDER"), folder);
    process.setProcessEnvironment(environment);
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=%1.%2")
                       .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
}

} // namespace

// A class and the spacing set from the list's menu are in the file at once,
// one line each; the menu marks the measured class and checks the one set,
// the details window shows the kind, and a new window has it all again.
// "As Measured", and the spacing set back to the measured one, take the
// lines away.
TEST(KindCorrections, ACorrectionFromTheMenuIsKeptAndOutlivesTheWindow)
{
    const OwnFolders folders;
    StandInKinds kinds;
    const QString family = QStringLiteral("DejaVu Serif");
    {
        MainWindow window;
        window.form().setKindsIndex(&kinds.index);
        QMenu *kind = fontKindMenu(window, family);
        ASSERT_NE(kind, nullptr);
        EXPECT_TRUE(kind->isEnabled());
        EXPECT_TRUE(kindItem(*kind, QStringLiteral("AsMeasured"))->isChecked());
        EXPECT_EQ(kindItem(*kind, QStringLiteral("Class:serif"))->text(), QStringLiteral("&Serif (Measured)"));
        EXPECT_EQ(kindItem(*kind, QStringLiteral("Class:sans-serif"))->text(), QStringLiteral("Sa&ns Serif"));
        EXPECT_FALSE(kindItem(*kind, QStringLiteral("Monospace"))->isChecked());
        closeMenus();

        correctFromMenu(window, family, Qt::Key_N);
        EXPECT_EQ(OwnFolders::content(), "sans-serif\tDejaVu Serif\n");
        correctFromMenu(window, family, Qt::Key_M);
        EXPECT_EQ(OwnFolders::content(), "sans-serif\tDejaVu Serif\nmonospace\tDejaVu Serif\n");
        // The class set again replaces its line.
        correctFromMenu(window, family, Qt::Key_Y);
        EXPECT_EQ(OwnFolders::content(), "monospace\tDejaVu Serif\nsymbol\tDejaVu Serif\n");

        ASSERT_NE(listMenu(window.list(), family), nullptr);
        pressKey(window.form(), Qt::Key_D);
        auto *details = window.form().findChild<DetailsForm *>();
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->findChild<QLabel *>(QStringLiteral("Kind"))->text(),
                  QStringLiteral("Symbols and Icons, monospaced (as you set it)"));
        // Changed while the details are open, they follow.
        correctFromMenu(window, family, Qt::Key_S);
        EXPECT_EQ(details->findChild<QLabel *>(QStringLiteral("Kind"))->text(),
                  QStringLiteral("Serif, monospaced (as you set it)"));
        details->close();
    }
    {
        // A new window, before any measure: the corrections alone.
        MainWindow window;
        QMenu *kind = fontKindMenu(window, family);
        ASSERT_NE(kind, nullptr);
        EXPECT_TRUE(kindItem(*kind, QStringLiteral("Class:serif"))->isChecked());
        EXPECT_FALSE(kindItem(*kind, QStringLiteral("AsMeasured"))->isChecked());
        EXPECT_TRUE(kindItem(*kind, QStringLiteral("Monospace"))->isChecked());
        closeMenus();
        window.form().setKindsIndex(&kinds.index);
        correctFromMenu(window, family, Qt::Key_A);
        EXPECT_EQ(OwnFolders::content(), "monospace\tDejaVu Serif\n");
        // Unchecked, the spacing is the measured one again.
        correctFromMenu(window, family, Qt::Key_M);
        EXPECT_EQ(OwnFolders::content(), "");
        // Checked on a monospaced family, it is what the measure says:
        // nothing to correct. Unchecked, it is.
        correctFromMenu(window, QStringLiteral("Liberation Mono"), Qt::Key_M);
        EXPECT_EQ(OwnFolders::content(), "proportional\tLiberation Mono\n");
        QMenu *mono = fontKindMenu(window, QStringLiteral("Liberation Mono"));
        ASSERT_NE(mono, nullptr);
        EXPECT_FALSE(kindItem(*mono, QStringLiteral("Monospace"))->isChecked());
        closeMenus();
    }
}

// The corrected kinds, and a file's lines as they are read: a later line of
// a family says what it is now, a line not understood is kept through a
// write, and blank lines and CR LF ends are taken as a hand-edited file has
// them.
TEST(KindCorrections, TheFileIsReadAsWrittenAndKeepsWhatItDoesNotUnderstand)
{
    const struct {
        QByteArray file;
        QString family;
        font_kinds::KindCorrection correction;
    } cases[] = {
        {"serif\tA\n", "A", {FontClass::Serif, std::nullopt}},
        {"Slab-Serif\tA\r\nmonospace\tA\r\n", "A", {FontClass::SlabSerif, true}},
        {"serif\tA\n\nscript\tA\nproportional\tA\n", "A", {FontClass::Script, false}},
        {"serif\tA B\n", "A B", {FontClass::Serif, std::nullopt}},
        {"cursive\tA\nserif A\n\tA\n", "A", {}},
        {"serif\tA\n", "a", {}},
    };
    for (const auto &c : cases) {
        const OwnFolders folders;
        OwnFolders::write(c.file);
        const KindCorrections corrections;
        EXPECT_TRUE(corrections.isAvailable()) << c.file.toStdString();
        EXPECT_EQ(corrections.correctionOf(c.family), c.correction) << c.file.toStdString();
    }

    font_kinds::FamilyKinds measured;
    measured.fontClass = FontClass::SansSerif;
    measured.monospace = true;
    measured.weights = {80, 200};
    font_kinds::FamilyKinds expected = measured;
    EXPECT_EQ(font_kinds::corrected(measured, {}), expected);
    expected.fontClass = FontClass::Display;
    EXPECT_EQ(font_kinds::corrected(measured, {FontClass::Display, std::nullopt}), expected);
    expected.monospace = false;
    EXPECT_EQ(font_kinds::corrected(measured, {FontClass::Display, false}), expected);

    const OwnFolders folders;
    OwnFolders::write("future-word\tDejaVu Sans\n\nserif\tNot Installed\n");
    KindCorrections corrections;
    // Another program's sees the change as it is made.
    const KindCorrections other;
    QSignalSpy otherChanged(&other, &KindCorrections::Changed);
    QSignalSpy changed(&corrections, &KindCorrections::Changed);
    ASSERT_TRUE(corrections.setMonospace(QStringLiteral("DejaVu Sans"), true));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(otherChanged.wait(10000));
    EXPECT_EQ(other.correctionOf(QStringLiteral("DejaVu Sans")), (font_kinds::KindCorrection{std::nullopt, true}));
    EXPECT_EQ(OwnFolders::content(), "future-word\tDejaVu Sans\nserif\tNot Installed\nmonospace\tDejaVu Sans\n");
    // A name that no line can hold is refused, and so said.
    QSignalSpy notKept(&corrections, &KindCorrections::NotKept);
    const WarningCapture warnings;
    EXPECT_FALSE(corrections.setClass(QStringLiteral("Two\nLines"), FontClass::Serif));
    EXPECT_FALSE(corrections.setClass(QStringLiteral(" Padded"), FontClass::Serif));
    EXPECT_EQ(notKept.count(), 2);
    EXPECT_EQ(warnings.messages().size(), 2);
    EXPECT_EQ(OwnFolders::content(), "future-word\tDejaVu Sans\nserif\tNot Installed\nmonospace\tDejaVu Sans\n");
}

// A file that cannot be read, or is not UTF-8, is never written over: the
// window's Font Kind submenu is off and says why, a correction asked for
// anyway is refused with the reason, and the file stays byte for byte.
// Mended, it is taken in.
TEST(KindCorrections, AFileThatCannotBeReadIsLeftUntouchedAndSaid)
{
    const struct {
        const char *what;
        QByteArray bytes;
        bool folder;
        const char *reason;
    } cases[] = {
        {"not UTF-8", "serif\tCaf\xe9 Sans\n", false, "is not valid UTF-8"},
        {"cut inside a character", "serif\tA\nsans-serif\t\xe2\x82", false, "is not valid UTF-8"},
        {"a folder", {}, true, "cannot be read"},
    };
    for (const auto &c : cases) {
        const OwnFolders folders;
        if (c.folder)
            ASSERT_TRUE(QDir().mkpath(OwnFolders::file()));
        else
            OwnFolders::write(c.bytes);
        const WarningCapture warnings;
        MainWindow window;
        EXPECT_TRUE(warnings.messages().join(u'\n').contains(QLatin1String(c.reason))) << c.what;
        QMenu *menu = listMenu(window.list(), QStringLiteral("DejaVu Sans"));
        ASSERT_NE(menu, nullptr);
        auto *kind = menu->findChild<QMenu *>(QStringLiteral("FontKind"));
        ASSERT_NE(kind, nullptr);
        EXPECT_FALSE(kind->isEnabled()) << c.what;
        auto *why = menu->findChild<QAction *>(QStringLiteral("KindCorrectionsUnavailable"));
        ASSERT_NE(why, nullptr) << c.what;
        EXPECT_FALSE(why->isEnabled());
        EXPECT_TRUE(why->text().contains(QLatin1String(c.reason))) << c.what;
        closeMenus();

        auto *corrections = window.form().findChild<KindCorrections *>();
        ASSERT_NE(corrections, nullptr);
        QSignalSpy notKept(corrections, &KindCorrections::NotKept);
        EXPECT_FALSE(corrections->setClass(QStringLiteral("DejaVu Sans"), FontClass::Serif)) << c.what;
        ASSERT_EQ(notKept.count(), 1) << c.what;
        EXPECT_TRUE(notKept.first().at(1).toString().contains(QLatin1String(c.reason))) << c.what;
        auto *told = window.form().findChild<QMessageBox *>(QStringLiteral("KindNotSaved"));
        ASSERT_NE(told, nullptr) << c.what;
        told->close();
        if (c.folder) {
            EXPECT_TRUE(QFileInfo(OwnFolders::file()).isDir()) << c.what;
        } else {
            EXPECT_EQ(OwnFolders::content(), c.bytes.toStdString()) << c.what;
        }
        EXPECT_EQ(QDir(QFileInfo(OwnFolders::file()).absolutePath())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("kind-corrections.txt")})
            << c.what;

        // Mended by hand: the next correction is made to it.
        if (c.folder) {
            ASSERT_TRUE(QDir().rmdir(OwnFolders::file()));
        }
        OwnFolders::write("serif\tCafe Sans\n");
        EXPECT_TRUE(corrections->setClass(QStringLiteral("DejaVu Sans"), FontClass::Display)) << c.what;
        EXPECT_EQ(OwnFolders::content(), "serif\tCafe Sans\ndisplay\tDejaVu Sans\n") << c.what;
        EXPECT_TRUE(corrections->isAvailable());
    }
}

// Two programs correcting at once take turns through the lock, each making
// its change to the file as the other left it: both keep every one.
TEST(KindCorrections, TwoProgramsCorrectingAtOnceKeepEveryCorrection)
{
    constexpr int Each = 60;
    if (role().startsWith(QLatin1String("racer "))) {
        const OwnFolders folders(qEnvironmentVariable("TYPORIUM_TEST_KINDS_FOLDER"));
        KindCorrections corrections;
        std::printf("ready\n");
        std::fflush(stdout);
        char go[8];
        ASSERT_NE(std::fgets(go, sizeof go, stdin), nullptr);
        for (int i = 0; i < Each; ++i) {
            const QString family = QStringLiteral("%1 %2").arg(role().mid(6)).arg(i);
            ASSERT_TRUE(corrections.setClass(family, FontClass::Script));
            ASSERT_TRUE(corrections.setMonospace(family, i % 2 == 0));
        }
        return;
    }
    const QTemporaryDir folder;
    const OwnFolders folders(folder.path());
    QProcess racers[2];
    const char *names[] = {"racer First", "racer Second"};
    for (int i = 0; i < 2; ++i) {
        startAgain(racers[i], QString::fromLatin1(names[i]), folder.path());
        ASSERT_TRUE(racers[i].waitForStarted(30000));
    }
    for (QProcess &racer : racers) {
        QByteArray said;
        while (!said.contains("ready\n")) {
            ASSERT_TRUE(racer.waitForReadyRead(60000)) << said.toStdString();
            said += racer.readAll();
        }
    }
    // Written at once: QProcess would otherwise keep the second's word
    // until the first has finished.
    for (QProcess &racer : racers) {
        racer.write("go\n");
        ASSERT_TRUE(racer.waitForBytesWritten(30000));
    }
    for (QProcess &racer : racers) {
        ASSERT_TRUE(racer.waitForFinished(120000));
        std::cout << racer.readAll().toStdString();
        EXPECT_EQ(racer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(racer.exitCode(), 0);
    }
    const KindCorrections corrections;
    EXPECT_EQ(corrections.all().size(), 2 * Each);
    QStringList wrong;
    for (const char *racer : {"First", "Second"}) {
        for (int i = 0; i < Each; ++i) {
            const QString family = QStringLiteral("%1 %2").arg(QLatin1String(racer)).arg(i);
            if (corrections.correctionOf(family) != font_kinds::KindCorrection{FontClass::Script, i % 2 == 0})
                wrong << family;
        }
    }
    EXPECT_EQ(wrong.join(QStringLiteral(", ")).toStdString(), "");
}

// A correction is in the file by the time the menu closes: a program
// killed straight after it keeps it, and leaves nothing half made.
TEST(KindCorrections, AProgramKilledRightAfterACorrectionKeepsIt)
{
    if (role() == QLatin1String("corrects and dies")) {
        const OwnFolders folders(qEnvironmentVariable("TYPORIUM_TEST_KINDS_FOLDER"));
        MainWindow window;
        correctFromMenu(window, QStringLiteral("Liberation Sans"), Qt::Key_R);
        ::kill(::getpid(), SIGKILL);
    }
    const QTemporaryDir folder;
    const OwnFolders folders(folder.path());
    OwnFolders::write("display\tDejaVu Sans\n");
    QProcess dying;
    startAgain(dying, QStringLiteral("corrects and dies"), folder.path());
    ASSERT_TRUE(dying.waitForFinished(60000));
    EXPECT_EQ(dying.exitStatus(), QProcess::CrashExit) << dying.readAll().toStdString();
    EXPECT_EQ(OwnFolders::content(), "display\tDejaVu Sans\nscript\tLiberation Sans\n");
    EXPECT_EQ(QDir(QFileInfo(OwnFolders::file()).absolutePath())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("kind-corrections.txt")});
}

// The order of likeness: each measure in its spread's units, so that a
// difference in a measure that barely varies counts for more than the same
// difference in one that varies widely; unmeasured shapes left out; equally
// alike ones in their order.
TEST(SimilarFonts, TheMostAlikeComeFirstWithEveryMeasureWeighedByItsSpread)
{
    // Width and stem weight vary; the other measures are alike everywhere.
    const auto shape = [](float width, float stem) {
        return shapeOf({0.5f, 0.7f, width, stem, 0.2f, 0.0f, 0.0f, 0.5f, 0.6f});
    };
    const Shape unmeasured{};
    Shape notANumber = shape(0.5f, 0.1f);
    notANumber[font_kinds::Contrast] = std::numeric_limits<float>::quiet_NaN();
    std::vector<Shape> many;
    for (int i = 0; i < 30; ++i)
        many.push_back(shape(0.25f + 0.0625f * float(i), 0.1f));
    const struct {
        const char *what;
        std::vector<Shape> shapes;
        int of;
        int count;
        std::vector<int> alike;
    } cases[] = {
        {"a copy of the design under another name comes first",
         {shape(0.5f, 0.1f), shape(0.6f, 0.12f), shape(0.3f, 0.06f), shape(0.5f, 0.1f)},
         0,
         20,
         {3, 1, 2}},
        {"a width 0.06 off is nearer than a stem 0.03 off: widths spread wider",
         {shape(0.5f, 0.10f), shape(0.56f, 0.10f), shape(0.5f, 0.13f), shape(0.25f, 0.10f), shape(0.75f, 0.10f)},
         0,
         20,
         {1, 3, 4, 2}},
        {"unmeasured and not-a-number shapes are left out",
         {shape(0.5f, 0.1f), unmeasured, notANumber, shape(0.6f, 0.1f), shape(0.9f, 0.1f)},
         0,
         20,
         {3, 4}},
        {"an unmeasured family has none like it", {unmeasured, shape(0.5f, 0.1f), shape(0.6f, 0.1f)}, 0, 20, {}},
        {"a family alone has none", {shape(0.5f, 0.1f)}, 0, 20, {}},
        {"no such family has none", {shape(0.5f, 0.1f), shape(0.6f, 0.1f)}, 2, 20, {}},
        {"all alike: in their order", {shape(0.5f, 0.1f), shape(0.5f, 0.1f), shape(0.5f, 0.1f)}, 1, 20, {0, 2}},
        {"at most as many as asked, nearest on either side first", many, 10, 6, {9, 11, 8, 12, 7, 13}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(font_kinds::mostAlike(c.shapes, c.of, c.count), c.alike) << c.what;

    EXPECT_EQ(font_kinds::mostAlike(many, 0).size(), size_t(font_kinds::SimilarCount));
    // A measure on which all agree has no spread and weighs nothing.
    const Shape spread = font_kinds::spreadOf({shape(0.5f, 0.1f), shape(0.7f, 0.1f)});
    EXPECT_FLOAT_EQ(spread[font_kinds::Width], 0.1f);
    EXPECT_EQ(spread[font_kinds::StemWeight], 0.0f);
    EXPECT_FLOAT_EQ(font_kinds::shapeDistance(shape(0.5f, 0.1f), shape(0.7f, 0.3f), spread), 2.0f);
}

// "Show Similar Fonts" from a specimen's menu and from the details window
// shows the families most like it, as specimens in the sample text, the
// copy of its design first and itself left out; a click on one selects it
// in the list.
TEST(SimilarFonts, TheSimilarWindowShowsTheMostAlikeAndAClickSelectsInTheList)
{
    const OwnFolders folders;
    StandInKinds kinds;
    MainWindow window;
    toolkit::ListBox &list = window.list();
    const QString family = QStringLiteral("Latin Only Sans");
    int shown = 0;
    while (window.specimen(shown) && window.specimen(shown)->FontName() != family)
        ++shown;
    ASSERT_NE(window.specimen(shown), nullptr);

    // Before the measure is given, the window says why it shows none.
    ASSERT_NE(rightClick(*window.specimen(shown)), nullptr);
    pressKey(window.form(), Qt::Key_M);
    auto *early = window.form().findChild<SimilarFontsForm *>();
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(early->similar().isEmpty());
    EXPECT_TRUE(early->findChild<QLabel *>(QStringLiteral("SimilarHeading"))->text().contains(QLatin1String("still")));
    early->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    window.form().setKindsIndex(&kinds.index);
    ASSERT_NE(rightClick(*window.specimen(shown)), nullptr);
    pressKey(window.form(), Qt::Key_M);
    auto *similar = window.form().findChild<SimilarFontsForm *>();
    ASSERT_NE(similar, nullptr);
    EXPECT_TRUE(similar->isVisible());
    QStringList others = rowsOf(list);
    others.removeAll(family);
    ASSERT_EQ(similar->similar().size(), others.size());
    EXPECT_EQ(similar->similar().first(), QStringLiteral("Liberation Sans"));
    EXPECT_FALSE(similar->similar().contains(family));
    for (int i = 0; i < similar->similar().size(); ++i) {
        auto *specimen = similar->findChild<toolkit::Label *>(QStringLiteral("Specimens(%1)").arg(i));
        ASSERT_NE(specimen, nullptr) << i;
        EXPECT_EQ(specimen->FontName(), similar->similar().at(i)) << i;
        EXPECT_EQ(specimen->Caption(), window.specimen(0)->Caption()) << i;
    }

    auto *last = similar->findChild<toolkit::Label *>(QStringLiteral("Specimens(%1)").arg(others.size() - 1));
    similar->findChild<QWidget *>(QStringLiteral("Similar"))->resize(600, 4000);
    QTest::mouseClick(last, Qt::LeftButton);
    EXPECT_EQ(list.List(list.ListIndex()), similar->similar().last());
    QTest::mouseClick(similar->findChild<toolkit::Label *>(QStringLiteral("Specimens(0)")), Qt::LeftButton);
    EXPECT_EQ(list.List(list.ListIndex()), QStringLiteral("Liberation Sans"));
    // Kept in the list as a filter, the family with them, which the title
    // names; Clear All Filters gives the list back.
    QTest::mouseClick(similar->findChild<QPushButton *>(QStringLiteral("ShowOnlyThese")), Qt::LeftButton);
    QStringList kept = similar->similar();
    kept << family;
    std::sort(kept.begin(), kept.end(), toolkit::sortsBefore);
    EXPECT_EQ(rowsOf(list), kept);
    EXPECT_EQ(list.List(list.ListIndex()), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(window.form().windowTitle().endsWith(QStringLiteral(": Like ") + family))
        << window.form().windowTitle().toStdString();
    QMenu *menu = listMenu(list, QStringLiteral("Liberation Sans"));
    ASSERT_NE(menu, nullptr);
    QAction *clear = menu->findChild<QAction *>(QStringLiteral("ClearAllFilters"));
    ASSERT_TRUE(clear && clear->isEnabled());
    clear->trigger();
    menu->close();
    EXPECT_EQ(window.form().windowTitle(), QStringLiteral("Typorium"));
    similar->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // From the details window of the list's menu.
    ASSERT_NE(listMenu(list, QStringLiteral("Liberation Sans")), nullptr);
    pressKey(window.form(), Qt::Key_D);
    auto *details = window.form().findChild<DetailsForm *>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->findChild<QLabel *>(QStringLiteral("Kind"))->text(), QStringLiteral("Sans Serif, proportional"));
    QTest::mouseClick(details->findChild<QPushButton *>(QStringLiteral("ShowSimilar")), Qt::LeftButton);
    similar = window.form().findChild<SimilarFontsForm *>();
    ASSERT_NE(similar, nullptr);
    EXPECT_EQ(similar->family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(similar->similar().first(), family);
    similar->close();
    details->close();
}

// --list --similar-to prints the 20 most alike of the chosen families, in
// that order, itself left out; the command line's filters take the
// corrections. A family not installed is one line and status 1.
TEST(SimilarFonts, TheCommandLineListsTheMostAlikeAndTakesTheCorrections)
{
    const OwnFolders folders;
    app::FamilyChoice choice;
    choice.similarTo = QStringLiteral("latin only SANS");
    const std::optional<QStringList> alike = app::chosenFamilies(choice, &byDesign);
    ASSERT_TRUE(alike);
    ASSERT_EQ(alike->size(), 6);
    EXPECT_EQ(alike->first(), QStringLiteral("Liberation Sans"));
    EXPECT_FALSE(alike->contains(QStringLiteral("Latin Only Sans")));
    // Narrowed, in the same order.
    choice.kinds.classes = {FontClass::SansSerif};
    QStringList sans;
    for (const QString &family : *alike) {
        if (family.contains(QLatin1String("Sans")) && !family.contains(QLatin1String("Mono")))
            sans << family;
    }
    EXPECT_EQ(app::chosenFamilies(choice, &byDesign), sans);

    // Corrected, a family is of its new class and spacing to the filters.
    OwnFolders::write("serif\tDejaVu Sans\nmonospace\tLiberation Serif\nproportional\tLiberation Mono\n");
    sans.removeAll(QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(app::chosenFamilies(choice, &byDesign), sans);
    app::FamilyChoice monospaced;
    monospaced.kinds.monospace = true;
    EXPECT_EQ(app::chosenFamilies(monospaced, &byDesign),
              (QStringList{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Serif")}));

    // The program itself: with the interim measure, by the pattern alone.
    // A cache of its own: the stand-in's kinds are in the case's.
    const ProgramSetup setup{true,
                             {},
                             {QStringLiteral("XDG_CONFIG_HOME=") + folders.root() + QStringLiteral("/config"),
                              QStringLiteral("XDG_CACHE_HOME=") + folders.root() + QStringLiteral("/program-cache")}};
    const ProgramRun corrected = runProgram(QStringLiteral(TYPORIUM_PROGRAM), {"--list", "--monospace"}, setup);
    EXPECT_EQ(corrected.status, 0);
    EXPECT_EQ(corrected.outputLines, (QStringList{"DejaVu Sans Mono", "Liberation Serif"}));
    const ProgramRun missing =
        runProgram(QStringLiteral(TYPORIUM_PROGRAM), {"--list", "--similar-to", "No Such Family"}, setup);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.outputLines, QStringList());
    EXPECT_EQ(missing.errorLines, QStringList{"typorium: no installed font family is named \"No Such Family\""});
    const ProgramRun withoutList =
        runProgram(QStringLiteral(TYPORIUM_PROGRAM), {"--similar-to", "DejaVu Sans", "--export-sheet", "a.pdf"}, setup);
    EXPECT_EQ(withoutList.status, 2);
    EXPECT_EQ(withoutList.errorLines.size(), 1);
}
