#include "support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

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
