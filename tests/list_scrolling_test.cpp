#include "support.h"
#include "testing/specimen_rules.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <functional>

namespace {

// Where a part of the list's scroll bar is, in the scroll bar's own pixels.
QPoint scrollBarPart(QScrollBar &bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    option.subControls = QStyle::SC_All;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
}

void clickScrollBar(toolkit::ListBox &list, QStyle::SubControl part)
{
    QScrollBar &bar = *list.verticalScrollBar();
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, scrollBarPart(bar, part));
}

// Drags the scroll bar's thumb to the top or the bottom of its groove.
void dragThumb(toolkit::ListBox &list, bool toTop)
{
    QScrollBar &bar = *list.verticalScrollBar();
    const QPoint thumb = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    const QPoint end(thumb.x(), toTop ? 0 : bar.height() - 1);
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, thumb);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(&bar, thumb + (end - thumb) * step / 4);
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, end);
}

// What a click on the scroll bar's track scrolls by, in the gestures' table.
constexpr int Page = 1000;

// The main window with 90 rows, the list with the keyboard's focus.
class ListScrolling : public ::testing::TestWithParam<int> {
protected:
    ListScrolling()
    {
        window.cap().setValue(GetParam());
        window.fillListTo(90);
        list.setFocus();
    }

    // Row 0 clicked, then Down pressed `downs` times, as a user selects a
    // font far down the list.
    void selectWithKeys(int downs)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                          list.visualItemRect(list.item(list.TopIndex())).center());
        list.setCurrentRow(0);
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(&list, Qt::Key_Down);
        ASSERT_EQ(list.ListIndex(), downs);
    }

    MainWindow window{569, 359};
    toolkit::ListBox &list = window.list();
};

} // namespace

// The list scrolls where the user scrolls it, above or below the selected
// font, and the specimens follow from its first visible row; only keys
// that move the selection bring it back into view.
TEST_P(ListScrolling, TheListScrollsWhereTheUserScrollsItWhereverTheSelectionIs)
{
    const int notch = QApplication::wheelScrollLines();
    // Each gesture is made three times; `rows` is what each should scroll
    // by (negative up), 0 for "to the end in that direction".
    const struct {
        const char *gesture;
        std::function<void(MainWindow &)> make;
        int rows;
        bool up;
    } gestures[] = {
        {"the wheel up over the list", [](MainWindow &w) { turnWheel(*w.list().viewport(), 120); }, -notch, true},
        {"the wheel down over the list", [](MainWindow &w) { turnWheel(*w.list().viewport(), -120); }, notch, false},
        {"the wheel up over a specimen", [](MainWindow &w) { turnWheel(*w.specimen(0), 120); }, -notch, true},
        {"the wheel down over a specimen", [](MainWindow &w) { turnWheel(*w.specimen(0), -120); }, notch, false},
        {"the scroll bar's up arrow", [](MainWindow &w) { clickScrollBar(w.list(), QStyle::SC_ScrollBarSubLine); }, -1,
         true},
        {"the scroll bar's down arrow", [](MainWindow &w) { clickScrollBar(w.list(), QStyle::SC_ScrollBarAddLine); }, 1,
         false},
        {"the track above the thumb", [](MainWindow &w) { clickScrollBar(w.list(), QStyle::SC_ScrollBarSubPage); },
         -Page, true},
        {"the track below the thumb", [](MainWindow &w) { clickScrollBar(w.list(), QStyle::SC_ScrollBarAddPage); },
         Page, false},
        {"the thumb dragged to the top", [](MainWindow &w) { dragThumb(w.list(), true); }, 0, true},
        {"the thumb dragged to the bottom", [](MainWindow &w) { dragThumb(w.list(), false); }, 0, false},
    };
    const struct {
        const char *selection;
        int downs;
        // Wheel notches turned before the gesture, down positive.
        int notchesBefore;
    } selections[] = {
        {"the selection on the last visible row", 40, 0},
        {"the selection below the view", 40, -2},
        {"the selection above the view", 5, 6},
    };
    for (const auto &selection : selections) {
        for (const auto &gesture : gestures) {
            selectWithKeys(selection.downs);
            for (int i = 0; i < std::abs(selection.notchesBefore); ++i)
                turnWheel(*list.viewport(), selection.notchesBefore > 0 ? -120 : 120);
            const QScrollBar &bar = *list.verticalScrollBar();
            for (int times = 1; times <= 3; ++times) {
                const int top = list.TopIndex();
                const int step = std::abs(gesture.rows) == Page ? gesture.rows / Page * bar.pageStep() : gesture.rows;
                const int expected = std::clamp(top + step, bar.minimum(), bar.maximum());
                gesture.make(window);
                const std::string where = std::string(gesture.gesture) + ", " + selection.selection + ", time " +
                                          std::to_string(times) + ", cap " + std::to_string(GetParam());
                if (gesture.rows != 0 || gesture.up) {
                    EXPECT_EQ(list.TopIndex(), gesture.rows != 0 ? expected : 0) << where;
                } else {
                    // The list's height, and with it the scroll bar's range,
                    // follows the fonts shown as the thumb passes them: the
                    // end may take more than one drag, never a step back.
                    EXPECT_GE(list.TopIndex(), top) << where;
                    if (times == 3) {
                        EXPECT_EQ(list.TopIndex(), bar.maximum()) << where;
                    }
                }
                EXPECT_EQ(list.ListIndex(), selection.downs) << where;
                EXPECT_EQ(window.specimen(0)->FontName(), list.List(list.TopIndex())) << where;
                EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList()) << where;
            }
        }
    }
}

// Page Up and Page Down move the selection, and the list keeps it in view
// wherever the user had scrolled the list.
TEST_P(ListScrolling, PageKeysMoveTheSelectionIntoView)
{
    for (const int notchesBefore : {0, -3, 6}) {
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
            selectWithKeys(40);
            for (int i = 0; i < std::abs(notchesBefore); ++i)
                turnWheel(*list.viewport(), notchesBefore > 0 ? -120 : 120);
            for (int times = 1; times <= 3; ++times) {
                const int selected = list.ListIndex();
                QTest::keyClick(&list, key);
                const std::string where = (key == Qt::Key_PageDown ? "Page Down" : "Page Up") +
                                          std::string(", wheel ") + std::to_string(notchesBefore) + ", time " +
                                          std::to_string(times) + ", cap " + std::to_string(GetParam());
                EXPECT_TRUE(key == Qt::Key_PageDown ? list.ListIndex() > selected : list.ListIndex() < selected)
                    << where;
                EXPECT_TRUE(list.selectedRowShown()) << where;
                EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList()) << where;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CapOnAndOff, ListScrolling, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int> &cap) { return cap.param ? "Capped" : "Uncapped"; });

// Where the fonts of the rows that a turn of the wheel brings in are taller,
// the layout shrinks the list under the selected row: the list still goes
// the way the wheel turned, a notch at a time, and leaves the selection
// where it is.
TEST(ListScrollingOverMixedHeights, EachTurnOfTheWheelScrollsItsWayWhereverTheListShrinks)
{
    const MixedHeights heights(60);
    ASSERT_EQ(heights.added(), 60);
    const int notch = QApplication::wheelScrollLines();
    for (const int cap : {1, 0}) {
        for (const char *size : {"12", "24"}) {
            MainWindow window(569, 359);
            toolkit::ListBox &list = window.list();
            for (const QString &family : heights.families())
                list.AddItem(family);
            window.sizeBox().setText(QString::fromLatin1(size));
            window.cap().setValue(cap);
            for (const int selected : {20, 35, 50}) {
                list.setListIndex(selected);
                for (const int turn : {120, -120}) {
                    for (int times = 1; times <= 8; ++times) {
                        const int top = list.TopIndex();
                        const QScrollBar &bar = *list.verticalScrollBar();
                        const int expected =
                            std::clamp(top + (turn > 0 ? -notch : notch), bar.minimum(), bar.maximum());
                        turnWheel(*list.viewport(), turn);
                        const std::string where = std::string(turn > 0 ? "up" : "down") + " " + std::to_string(times) +
                                                  " from row " + std::to_string(top) + ", row " +
                                                  std::to_string(selected) + " selected, " + size + " pt, cap " +
                                                  std::to_string(cap);
                        EXPECT_EQ(list.TopIndex(), expected) << where;
                        EXPECT_EQ(list.ListIndex(), selected) << where;
                        EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList()) << where;
                    }
                }
            }
        }
    }
}
