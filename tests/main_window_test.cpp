/*
 * Drives the main window through its own controls, by setting texts, pressing keys and clicking
 * buttons, and checks that the text shown, the form's current size and the specimens agree
 * afterwards. A MainWindow is built afresh for each test, and for each row of the first table, so
 * the start-up values, size 24 and "Font Text", are the baseline that rejected or emptied input is
 * measured against. Beeps are counted as differences from a reading taken just before the input,
 * which keeps earlier ones out of the result.
 */
#include "support.h"

#include "fonts/specimen_font.h"
#include "toolkit/screen.h"
#include "toolkit/shell.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

// Each case writes a text into the size box, as a paste or the program
// would, and checks what the size rule makes of it.
TEST(SizeBox, TextsAreAcceptedRewrittenOrRejected)
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Numbers below 1 are rewritten
    // to 1 without a beep. A text that is refused beeps once and leaves the start-up 24 in place,
    // which is why "024" expects 24 and a beep although its value is also 24.
    const struct {
        const char *typed;
        int size;
        const char *shown;
        bool beeps;
    } cases[] = {
        {"24", 24, "24", false}, {"2.5", 2, "2", false},  {"3.5", 4, "4", false},  {"0", 1, "1", false},
        {"-5", 1, "1", false},   {"12", 12, "12", false}, {"024", 24, "24", true}, {"+5", 24, "24", true},
        {"24x", 24, "24", true}, {"1e2", 24, "24", true}, {".5", 24, "24", true},  {"abc", 24, "24", true},
        {" 24", 24, "24", true},
    };
    for (const auto &c : cases) {
        MainWindow window;
        const int beeps = toolkit::beepCount();
        window.sizeBox().setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(window.form().currentSize(), c.size) << c.typed;
        EXPECT_EQ(window.sizeBox().Text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(toolkit::beepCount() - beeps, c.beeps ? 1 : 0) << c.typed;
        EXPECT_EQ(window.specimen(0)->FontSize(), c.size) << c.typed;
    }
}

// The box holds two of its three allowed characters, so an X is not stopped by MaxLength: it is
// the size rule that has to refuse it. The caret is tried before, between and after the digits,
// since restoring the text alone could leave it elsewhere.
TEST(SizeBox, ARejectedKeystrokePutsTheCaretBack)
{
    MainWindow window;
    toolkit::TextBox &box = window.sizeBox();
    box.setFocus();
    for (const int caret : {0, 1, 2}) {
        box.setSelStart(caret);
        const int beeps = toolkit::beepCount();
        QTest::keyClick(&box, Qt::Key_X);
        EXPECT_EQ(box.Text(), QStringLiteral("24"));
        EXPECT_EQ(box.SelStart(), caret);
        EXPECT_EQ(box.SelLength(), 0);
        EXPECT_EQ(toolkit::beepCount() - beeps, 1);
    }
    // A keystroke that makes a canonical text is taken.
    box.setSelStart(2);
    // Backspace at the end turns "24" into "2", and the 0 then makes "20"; the size follows after
    // each key.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(window.form().currentSize(), 2);
    QTest::keyClicks(&box, QStringLiteral("0"));
    EXPECT_EQ(window.form().currentSize(), 20);
    EXPECT_EQ(window.specimen(0)->FontSize(), 20);
}

TEST(SizeBox, ButtonsStepTheSizeAndTheRuleLiftsItToOne)
{
    MainWindow window;
    QTest::mouseClick(&window.button("FontSizeUp"), Qt::LeftButton);
    EXPECT_EQ(window.form().currentSize(), 25);
    EXPECT_EQ(window.sizeBox().Text(), QStringLiteral("25"));
    EXPECT_EQ(window.specimen(0)->FontSize(), 25);

    // One step down from 1 would be 0, which is lifted back to 1. That counts as a rewrite and not
    // as a refusal, so no beep is expected.
    window.sizeBox().setText(QStringLiteral("1"));
    const int beeps = toolkit::beepCount();
    QTest::mouseClick(&window.button("FontSizeDown"), Qt::LeftButton);
    EXPECT_EQ(window.form().currentSize(), 1);
    EXPECT_EQ(window.sizeBox().Text(), QStringLiteral("1"));
    EXPECT_EQ(toolkit::beepCount(), beeps);

    // "+" is not limited by MaxLength and wraps past 32767 to the lowest
    // size; the specimens stay at the largest size the toolkit renders.
    window.sizeBox().setText(QStringLiteral("999"));
    // Two steps from 999 pass 1000 and end at 1001, one digit more than the box lets a user type.
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(&window.button("FontSizeUp"), Qt::LeftButton);
    EXPECT_EQ(window.sizeBox().Text(), QStringLiteral("1001"));
    EXPECT_EQ(window.specimen(0)->FontSize(), fonts::MaxFontSize);
    window.sizeBox().setText(QStringLiteral("32767"));
    QTest::mouseClick(&window.button("FontSizeUp"), Qt::LeftButton);
    EXPECT_EQ(window.form().currentSize(), 1);
    EXPECT_EQ(window.sizeBox().Text(), QStringLiteral("1"));
    EXPECT_EQ(window.specimen(0)->FontSize(), 1);
}

// An empty box is neither refused nor turned into a size: the form and the specimens keep 24 until
// the focus moves on, and only then is the number written back.
TEST(SizeBox, AnEmptiedBoxWaitsUntilFocusLeaves)
{
    MainWindow window;
    toolkit::TextBox &box = window.sizeBox();
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), QString());
    EXPECT_EQ(window.form().currentSize(), 24);
    EXPECT_EQ(window.specimen(0)->FontSize(), 24);
    window.sampleBox().setFocus();
    // Lets events queued by the focus change run before the text is read.
    QApplication::processEvents();
    EXPECT_EQ(box.Text(), QStringLiteral("24"));
}

TEST(SampleText, ABlankTextKeepsTheSpecimensUntilFocusLeaves)
{
    MainWindow window;
    toolkit::TextBox &sample = window.sampleBox();
    sample.setFocus();
    sample.selectAll();
    QTest::keyClicks(&sample, QStringLiteral("Quick fox"));
    EXPECT_EQ(window.specimen(0)->Caption(), QStringLiteral("Quick fox"));
    EXPECT_EQ(window.specimen(1)->Caption(), QStringLiteral("Quick fox"));

    sample.selectAll();
    // The first space replaces the selected text, so the box is blank from the first keystroke on
    // and the specimens have no new text to take.
    QTest::keyClicks(&sample, QStringLiteral("   "));
    EXPECT_EQ(sample.Text(), QStringLiteral("   "));
    EXPECT_EQ(window.specimen(0)->Caption(), QStringLiteral("Quick fox"));

    window.sizeBox().setFocus();
    QApplication::processEvents();
    // What comes back is the start-up text, not the last one shown: "Quick fox" is gone from the
    // box and from the specimens.
    EXPECT_EQ(sample.Text(), QStringLiteral("Font Text"));
    EXPECT_EQ(window.specimen(0)->Caption(), QStringLiteral("Font Text"));
}

TEST(MainWindow, EveryControlHasItsNameAndAnAccessibleName)
{
    MainWindow window;
    for (const char *name : {"FontSizeText", "FontSizeUp", "FontSizeDown", "FontText", "CapFonts", "AboutButton",
                             "FontList", "FontFrame"}) {
        auto *control = window.form().findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << name;
    }
    // A button's accessible name may be left unset, in which case its text is what counts; either
    // way it has to be "+".
    EXPECT_EQ(window.button("FontSizeUp").accessibleName().isEmpty() ? window.button("FontSizeUp").text()
                                                                     : window.button("FontSizeUp").accessibleName(),
              QStringLiteral("+"));
    toolkit::Label *specimen = window.specimen(0);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(specimen);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Font Text"));
    // The first specimen shows the list's first visible row, so its description must be that row's
    // font name.
    EXPECT_EQ(accessible->text(QAccessible::Description), window.list().List(window.list().TopIndex()));
}

TEST(MainWindow, DesignValuesAndStartUp)
{
    MainWindow window;
    EXPECT_EQ(window.form().windowTitle(), QStringLiteral("Typorium"));
    EXPECT_EQ(window.list().Top(), 48);
    EXPECT_EQ(window.frame().Left(), 203);
    EXPECT_EQ(window.sizeBox().Text(), QStringLiteral("24"));
    EXPECT_EQ(window.sizeBox().MaxLength(), 3);
    EXPECT_EQ(window.sampleBox().Text(), QStringLiteral("Font Text"));
    EXPECT_EQ(window.cap().Value(), 1);
    EXPECT_EQ(window.cap().text(), QStringLiteral("Cap displayed fonts to list"));
    EXPECT_EQ(window.button("AboutButton").text(), QStringLiteral("About"));
    EXPECT_EQ(window.form().currentSize(), 24);
    // No rows are added here, so the list must hold exactly the fonts that the toolkit reports.
    EXPECT_EQ(window.list().ListCount(), toolkit::Screen::FontCount());
    EXPECT_EQ(window.list().ListIndex(), -1);
    EXPECT_TRUE(window.specimen(0)->FontBold());
    EXPECT_FALSE(window.form().windowIcon().isNull());
}

TEST(MainWindow, TabOrderFollowsTheReadingOrder)
{
    MainWindow window;
    window.sizeBox().setFocus();
    QStringList order{window.sizeBox().objectName()};
    for (int i = 0; i < 6; ++i) {
        // The key goes to whichever widget has the focus at that moment, so each Tab starts where
        // the last one ended; six presses after the size box give the seven names below.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"FontSizeText", "FontSizeUp", "FontSizeDown", "FontText", "CapFonts", "AboutButton",
                                  "FontList"}));
}
