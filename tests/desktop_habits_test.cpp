#include "support.h"
#include "testing/specimen_rules.h"

#include "fonts/specimen_font.h"
#include "toolkit/shell.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <algorithm>

namespace {

// The size as the box shows it and as the specimens are drawn.
void expectSize(MainWindow &window, int size, const std::string &step)
{
    EXPECT_EQ(window.form().currentSize(), size) << step;
    EXPECT_EQ(window.sizeBox().Text(), QString::number(size)) << step;
    EXPECT_EQ(window.specimen(0)->FontSize(), std::min<double>(size, fonts::MaxFontSize)) << step;
}

} // namespace

// A turn over a specimen or over the empty part of the frame scrolls the
// list as the same turn over the list does, and the specimens follow.
TEST(DesktopHabits, TheWheelOverTheSpecimensScrollsTheList)
{
    MainWindow window;
    window.sizeBox().setText(QStringLiteral("8"));
    window.fillListTo(60);
    toolkit::ListBox &list = window.list();
    const int notch = QApplication::wheelScrollLines();
    ASSERT_GT(notch, 0);
    const struct {
        const char *over;
        QWidget *control;
    } places[] = {
        {"the list", list.viewport()},
        {"a specimen", window.specimen(1)},
        {"the frame", &window.frame()},
    };
    for (const auto &place : places) {
        list.setTopIndex(10);
        turnWheel(*place.control, -120);
        EXPECT_EQ(list.TopIndex(), 10 + notch) << place.over;
        turnWheel(*place.control, 2 * 120);
        EXPECT_EQ(list.TopIndex(), 10 - notch) << place.over;
        EXPECT_EQ(window.specimen(0)->FontName(), list.List(list.TopIndex())) << place.over;
        EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList()) << place.over;
    }
}

// Up, Down and the wheel go through the handlers of "+" and "-", so the
// size rule judges every step.
TEST(DesktopHabits, UpDownAndTheWheelInTheSizeBoxStepTheSize)
{
    const struct {
        const char *step;
        const char *from;
        Qt::Key key;
        std::initializer_list<int> turns;
        int size;
    } cases[] = {
        {"Up", "24", Qt::Key_Up, {}, 25},
        {"Down", "24", Qt::Key_Down, {}, 23},
        {"Down at 1", "1", Qt::Key_Down, {}, 1},
        {"Up past the typing limit", "999", Qt::Key_Up, {}, 1000},
        {"Up past the top", "32767", Qt::Key_Up, {}, 1},
        {"a notch up", "24", Qt::Key_unknown, {120}, 25},
        {"two notches down", "24", Qt::Key_unknown, {-240}, 22},
        {"two half notches", "24", Qt::Key_unknown, {60, 60}, 25},
        {"half a notch", "24", Qt::Key_unknown, {60}, 24},
        {"a notch down at 1", "1", Qt::Key_unknown, {-120}, 1},
    };
    for (const auto &c : cases) {
        MainWindow window;
        toolkit::TextBox &box = window.sizeBox();
        box.setText(QString::fromLatin1(c.from));
        box.setFocus();
        if (c.key != Qt::Key_unknown)
            pressKey(box, c.key);
        for (const int turn : c.turns)
            turnWheel(box, turn);
        expectSize(window, c.size, c.step);
    }
}

TEST(DesktopHabits, PlusAndMinusRepeatWhileHeld)
{
    for (const char *name : {"FontSizeUp", "FontSizeDown"}) {
        MainWindow window;
        QPushButton &button = window.button(name);
        QTest::mousePress(&button, Qt::LeftButton);
        const bool repeated = QTest::qWaitFor([&] { return std::abs(window.form().currentSize() - 24) >= 3; }, 10000);
        QTest::mouseRelease(&button, Qt::LeftButton);
        EXPECT_TRUE(repeated) << name;
        const int released = window.form().currentSize();
        expectSize(window, released, name);
        // Let go, it stops.
        QTest::qWait(3 * button.autoRepeatInterval());
        EXPECT_EQ(window.form().currentSize(), released) << name;
    }
}

// Ctrl+Plus (and Ctrl+=, where Plus needs Shift), Ctrl+Minus and Ctrl+0
// act wherever the focus is in the window, through the same handlers.
TEST(DesktopHabits, SizeKeysWorkFromAnywhereInTheWindow)
{
    MainWindow window;
    const struct {
        Qt::Key key;
        int size;
    } steps[] = {{Qt::Key_Plus, 25}, {Qt::Key_Equal, 26}, {Qt::Key_Minus, 25}, {Qt::Key_0, 24}};
    const std::pair<const char *, QWidget *> controls[] = {{"FontSizeText", &window.sizeBox()},
                                                           {"FontText", &window.sampleBox()},
                                                           {"CapFonts", &window.cap()},
                                                           {"AboutButton", &window.button("AboutButton")},
                                                           {"FontList", &window.list()}};
    for (const auto &[name, widget] : controls) {
        QWidget &control = *widget;
        control.setFocus();
        for (const auto &step : steps) {
            pressKey(control, step.key, Qt::ControlModifier);
            expectSize(window, step.size, std::string(name) + ", key " + std::to_string(step.key));
        }
    }
    // The rule applies: no size under 1; Ctrl+0 also fills an emptied box.
    window.sizeBox().setText(QStringLiteral("1"));
    pressKey(window.sizeBox(), Qt::Key_Minus, Qt::ControlModifier);
    expectSize(window, 1, "Ctrl+Minus at 1");
    window.sizeBox().setFocus();
    window.sizeBox().selectAll();
    pressKey(window.sizeBox(), Qt::Key_Backspace);
    ASSERT_EQ(window.sizeBox().Text(), QString());
    pressKey(window.sizeBox(), Qt::Key_0, Qt::ControlModifier);
    expectSize(window, 24, "Ctrl+0 in an empty box");
}

// Ctrl+W closes the window that has the focus, Ctrl+Q the program; closing
// the main window ends the program, the About window with it.
TEST(DesktopHabits, CtrlWClosesTheFocusedWindowAndCtrlQQuits)
{
    const struct {
        bool inAbout;
        Qt::Key key;
        bool mainCloses;
    } cases[] = {
        {false, Qt::Key_W, true},
        {true, Qt::Key_W, false},
        {true, Qt::Key_Q, true},
        {false, Qt::Key_Q, true},
    };
    for (const auto &c : cases) {
        const std::string which = std::string(c.inAbout ? "About, Ctrl+" : "main, Ctrl+") + char(c.key);
        MainWindow window;
        QTest::mouseClick(&window.button("AboutButton"), Qt::LeftButton);
        QPointer<AboutForm> about = window.form().aboutForm();
        ASSERT_TRUE(about) << which;
        QWidget &focused = c.inAbout ? static_cast<QWidget &>(*about) : window.form();
        focused.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&focused)) << which;
        pressKey(focused, c.key, Qt::ControlModifier);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window.form().isVisible(), !c.mainCloses) << which;
        EXPECT_TRUE(about.isNull() || !about->isVisible()) << which;
    }
}
