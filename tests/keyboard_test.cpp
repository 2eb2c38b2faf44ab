#include "support.h"

#include "testing/specimen_rules.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <functional>

namespace {

// The specimens as the layout lays them out for the list as it stands: one
// per font from the first visible row, as many as the list shows rows (the
// cap is on), the selected font's on the highlight.
void expectLaidOutForTheList(MainWindow &window, const std::string &step)
{
    const toolkit::ListBox &list = window.list();
    const int shown = window.visibleSpecimens();
    ASSERT_GT(shown, 0) << step;
    EXPECT_EQ(window.form().labelsInUse(), shown) << step;
    EXPECT_EQ((list.Height() - ListFrameAllowance) / ListRowHeight, shown) << step;
    for (int i = 0; i < shown; ++i) {
        EXPECT_EQ(window.specimen(i)->FontName(), list.List(list.TopIndex() + i)) << step << ", specimen " << i;
        EXPECT_EQ(window.specimen(i)->BackStyle(), list.TopIndex() + i == list.ListIndex() ? 1 : 0)
            << step << ", specimen " << i;
    }
    // The selection is always in view.
    EXPECT_GE(list.ListIndex(), list.TopIndex()) << step;
    EXPECT_LT(list.ListIndex(), list.TopIndex() + shown) << step;
}

int firstRowStartingWith(const toolkit::ListBox &list, const QString &prefix)
{
    for (int row = 0; row < list.ListCount(); ++row)
        if (list.List(row).startsWith(prefix, Qt::CaseInsensitive))
            return row;
    return -1;
}

// The list with the keyboard's focus: 60 fonts, 23 of them in view.
class ListKeys : public ::testing::Test {
protected:
    ListKeys()
    {
        window.sizeBox().setText(QStringLiteral("8"));
        window.fillListTo(60);
        list.setFocus();
    }

    MainWindow window{569, 359};
    toolkit::ListBox &list = window.list();
};

} // namespace

// Each key moves the selection as a list does, and the specimens follow
// every move.
TEST_F(ListKeys, EveryListKeyLaysTheSpecimensOut)
{
    ASSERT_EQ(window.visibleSpecimens(), 23);

    const struct {
        Qt::Key key;
        const char *name;
        int selected;
        int top;
    } steps[] = {
        // Focus puts the cursor on the first row without selecting it.
        {Qt::Key_Down, "Down", 1, 0},
        // A page is the rows in view less one, the selection its last row.
        {Qt::Key_PageDown, "Page Down", 23, 1},
        {Qt::Key_PageDown, "Page Down again", 45, 23},
        {Qt::Key_Up, "Up", 44, 23},
        {Qt::Key_PageUp, "Page Up", 22, 22},
        {Qt::Key_PageUp, "Page Up to the start", 0, 0},
        {Qt::Key_End, "End", 59, 37},
        {Qt::Key_Down, "Down at the end", 59, 37},
        {Qt::Key_PageUp, "Page Up from the end", 37, 37},
        {Qt::Key_Up, "Up past the top row", 36, 36},
        {Qt::Key_Home, "Home", 0, 0},
        {Qt::Key_Up, "Up at the start", 0, 0},
    };
    for (const auto &step : steps) {
        QTest::keyClick(&list, step.key);
        EXPECT_EQ(list.ListIndex(), step.selected) << step.name;
        EXPECT_EQ(list.TopIndex(), step.top) << step.name;
        expectLaidOutForTheList(window, step.name);
    }
}

TEST_F(ListKeys, TypingAFontsNameFindsIt)
{
    for (const char *typed : {"liberation se", "DejaVu Sans M", "L"}) {
        const QString name = QString::fromLatin1(typed);
        const int expected = firstRowStartingWith(list, name);
        ASSERT_GE(expected, 0) << typed;
        // A pause longer than Qt's keyboard search interval starts a new search.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(&list, name);
        EXPECT_EQ(list.List(list.ListIndex()), list.List(expected)) << typed;
        expectLaidOutForTheList(window, typed);
    }
}

namespace {

// Where the selection stands against what the list and the specimens show;
// empty when the selected row is visible and its specimen highlighted.
QString selectionOutOfView(MainWindow &window)
{
    const toolkit::ListBox &list = window.list();
    const int selected = list.ListIndex();
    const int top = list.TopIndex();
    const int rows = (list.Height() - ListFrameAllowance) / ListRowHeight;
    if (selected < top || selected >= top + rows)
        return QStringLiteral("row %1 selected, rows %2 to %3 shown").arg(selected).arg(top).arg(top + rows - 1);
    const toolkit::Label *specimen = window.specimen(selected - top);
    if (!specimen || !specimen->Visible() || specimen->BackStyle() != 1)
        return QStringLiteral("row %1 selected, its specimen %2 not highlighted").arg(selected).arg(selected - top);
    return {};
}

} // namespace

// The layout shrinks the list to the specimens it places, and a tall font
// after short ones places fewer: the row that a key, type-to-find or a
// click on a specimen moved to must not end up just below the list.
TEST(SelectionInView, TheSelectedRowStaysInViewWhenTheListShrinks)
{
    const MixedHeights heights(60);
    ASSERT_EQ(heights.added(), 60);
    const auto press = [](Qt::Key key) { return [key](MainWindow &window) { QTest::keyClick(&window.list(), key); }; };
    const auto find = [](const char *typed) {
        return [typed](MainWindow &window) {
            QTest::qWait(QApplication::keyboardInputInterval() + 50);
            QTest::keyClicks(&window.list(), QString::fromLatin1(typed));
        };
    };
    const auto clickLastSpecimen = [](MainWindow &window) {
        QTest::mouseClick(window.specimen(window.visibleSpecimens() - 1), Qt::LeftButton);
    };
    const struct {
        const char *name;
        std::function<void(MainWindow &)> step;
        int times;
    } steps[] = {
        {"Down", press(Qt::Key_Down), 60},
        {"Home", press(Qt::Key_Home), 1},
        {"Page Down", press(Qt::Key_PageDown), 20},
        {"type-to-find", find("height 4"), 1},
        {"Home again", press(Qt::Key_Home), 1},
        {"type-to-find again", find("height 2"), 1},
        {"End", press(Qt::Key_End), 1},
        {"Home once more", press(Qt::Key_Home), 1},
        {"a specimen's click", clickLastSpecimen, 12},
    };
    int outOfView = 0;
    for (const int cap : {1, 0}) {
        for (const char *size : {"12", "24"}) {
            MainWindow window(569, 359);
            for (const QString &family : heights.families())
                window.list().AddItem(family);
            window.sizeBox().setText(QString::fromLatin1(size));
            window.cap().setValue(cap);
            window.list().setFocus();
            for (const auto &step : steps) {
                for (int i = 0; i < step.times; ++i) {
                    step.step(window);
                    const QString out = selectionOutOfView(window);
                    outOfView += out.isEmpty() ? 0 : 1;
                    EXPECT_TRUE(out.isEmpty())
                        << step.name << " " << i + 1 << ", cap " << cap << ", " << size << " pt: " << out.toStdString();
                    EXPECT_TRUE(specimenRuleBreaks(window.form()).isEmpty()) << step.name;
                }
            }
        }
    }
    EXPECT_EQ(outOfView, 0);
}
