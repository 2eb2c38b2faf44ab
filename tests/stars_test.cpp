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
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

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
    static std::string stars()
    {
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
        changed.clear();
        // No event is handled in between: the file watcher has not told.
        ASSERT_TRUE(here.setStarred(family, starred));
        EXPECT_EQ(here.isStarred(family), starred);
        EXPECT_EQ(changed.count(), 1) << (starred ? "starred" : "unstarred");
    }
}

// A file that cannot be read, or is not valid UTF-8, is never written over:
// the program starts, says so once on stderr and in the list's menu, and
// offers no star until it is mended.
TEST(Stars, AFileThatCannotBeReadIsLeftUntouched)
{
    const struct {
        const char *what;
        QByteArray bytes;
        const char *said;
    } cases[] = {
        {"not UTF-8", QByteArray("DejaVu Sans\n\xff\xfeLatin\n"), "is not valid UTF-8"},
        {"a folder", QByteArray(), "cannot be read"},
    };
    for (const auto &c : cases) {
        const OwnConfiguration configuration;
        if (c.bytes.isEmpty())
            ASSERT_TRUE(QDir().mkpath(OwnConfiguration::starsFile()));
        else
            OwnConfiguration::writeStars(c.bytes);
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
        if (!c.bytes.isEmpty()) {
            EXPECT_EQ(OwnConfiguration::stars(), c.bytes.toStdString()) << c.what;
        }
        EXPECT_EQ(warnings.messages().size(), 1) << c.what << ": said once";
    }
}

// A star that cannot be written (a read-only folder) leaves the file as it
// was, is not shown as set, and is told to the user. Root writes into a
// folder whose mode says read-only, so as root the case runs again in a
// process of its own with the folder mounted read-only.
TEST(Stars, AStarThatCannotBeWrittenKeepsTheOldFileAndSaysSo)
{
    const QByteArray named = qgetenv("TYPORIUM_TEST_READ_ONLY_CONFIG");
    if (named.isEmpty() && ::geteuid() == 0) {
        const QTemporaryDir folder;
        {
            const OwnConfiguration configuration(folder.path());
            OwnConfiguration::writeStars("Liberation Serif\n");
        }
        const QString typorium = folder.path() + QStringLiteral("/typorium");
        QProcess again;
        again.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TYPORIUM_TEST_READ_ONLY_CONFIG"), folder.path());
        again.setProcessEnvironment(environment);
        again.start(
            QStringLiteral("unshare"),
            {QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
             QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" \"$1\" && "
                            "exec \"$2\" --gtest_filter=Stars.AStarThatCannotBeWrittenKeepsTheOldFileAndSaysSo"),
             QStringLiteral("sh"), typorium, QCoreApplication::applicationFilePath()});
        ASSERT_TRUE(again.waitForFinished(120000));
        EXPECT_EQ(again.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(again.exitCode(), 0);
        const OwnConfiguration configuration(folder.path());
        EXPECT_EQ(OwnConfiguration::stars(), "Liberation Serif\n");
        return;
    }

    const QTemporaryDir own;
    const OwnConfiguration configuration(named.isEmpty() ? own.path() : QString::fromUtf8(named));
    const QString typorium = QFileInfo(OwnConfiguration::starsFile()).absolutePath();
    if (named.isEmpty()) {
        OwnConfiguration::writeStars("Liberation Serif\n");
        QFile::setPermissions(typorium, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    MainWindow window;
    toolkit::ListBox &list = window.list();
    const int row = rowOf(list, QStringLiteral("DejaVu Sans"));
    ASSERT_GE(row, 0);
    EXPECT_TRUE(list.isMarked(rowOf(list, QStringLiteral("Liberation Serif"))));
    const WarningCapture warnings;
    list.setFocus();
    list.setListIndex(row);
    pressKey(list, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(OwnConfiguration::stars(), "Liberation Serif\n");
    EXPECT_FALSE(list.isMarked(row));
    ASSERT_EQ(warnings.messages().size(), 1);
    EXPECT_TRUE(warnings.messages().first().contains(QLatin1String("DejaVu Sans")))
        << warnings.messages().first().toStdString();
    QMessageBox *told = window.form().findChild<QMessageBox *>(QStringLiteral("StarNotSaved"));
    ASSERT_NE(told, nullptr);
    EXPECT_TRUE(told->isVisible());
    EXPECT_TRUE(told->text().contains(QLatin1String("DejaVu Sans")));
    closeMessages(window.form());

    // The window goes on: the menu still offers the star.
    QMenu *menu = listMenu(list, row);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(item(*menu, "Star")->isEnabled());
    EXPECT_FALSE(item(*menu, "Star")->isChecked());
    menu->close();
    if (named.isEmpty())
        QFile::setPermissions(typorium, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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
