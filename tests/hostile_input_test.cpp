#include "support.h"
#include "testing/specimen_rules.h"

#include "font_browser/input_rules.h"
#include "fonts/specimen_font.h"
#include "toolkit/shell.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace {

QString breaksOf(const MainWindow &window)
{
    return specimenRuleBreaks(const_cast<MainWindow &>(window).form()).join(u'\n');
}

// Every text of up to three characters over an alphabet of digits, signs,
// points, spaces, an exponent, a letter and a non-ASCII digit, then a few
// long ones.
QStringList generatedSizeTexts()
{
    const QString alphabet = QStringLiteral("0159.-+ ex") + QChar(0x0663);
    QStringList texts{QString()};
    for (int length = 1; length <= 3; ++length) {
        const QStringList shorter = texts.filter(QRegularExpression(QStringLiteral("^.{%1}$").arg(length - 1)));
        for (const QString &start : shorter) {
            for (const QChar c : alphabet)
                texts << start + c;
        }
    }
    texts << QStringLiteral("32767") << QStringLiteral("32768") << QStringLiteral("65537") << QStringLiteral("-32769")
          << QStringLiteral("1") + QString(400, u'0') << QStringLiteral("0.") + QString(330, u'0') + u'1'
          << QString(5000, u'9') << QStringLiteral("1.5") + QString(30, u'0') + u'1';
    return texts;
}

} // namespace

// Written whole, as a paste or the program would: each text is taken as
// the size its rule gives or rejected with a beep, the box ends empty or
// with the size's own text, the caret within it, and the specimens at the
// size.
TEST(HostileInput, TheSizeBoxTakesEveryTextOfAGeneratedTable)
{
    MainWindow window;
    toolkit::TextBox &box = window.sizeBox();
    box.setFocus();
    const QStringList texts = generatedSizeTexts();
    ASSERT_GT(texts.size(), 1400);
    for (const QString &text : texts) {
        const int before = window.form().currentSize();
        const auto accepted = input_rules::acceptedSize(text);
        const int beeps = toolkit::beepCount();
        box.setSelStart(1);
        QTest::keyClick(&box, Qt::Key_Shift);
        box.setText(text);
        const std::string said = text.left(40).toStdString();
        const int size = window.form().currentSize();
        EXPECT_EQ(size, text.isEmpty() ? before : accepted ? *accepted : before) << said;
        EXPECT_GE(size, 1) << said;
        EXPECT_EQ(box.Text(), text.isEmpty() ? QString() : input_rules::decimalText(size)) << said;
        EXPECT_EQ(toolkit::beepCount() - beeps, !text.isEmpty() && !accepted ? 1 : 0) << said;
        EXPECT_LE(box.SelStart(), box.Text().size()) << said;
        if (!text.isEmpty()) {
            EXPECT_EQ(breaksOf(window), QString()) << said;
        }
    }
}

// Typed key by key into a box whose text is selected, so that the first
// key replaces it: after every key the box holds nothing or the size's own
// text, and the caret lies within it.
TEST(HostileInput, TypingEveryTextOfTheTableKeepsTheBoxCanonical)
{
    MainWindow window;
    toolkit::TextBox &box = window.sizeBox();
    box.setFocus();
    for (const QString &text : generatedSizeTexts()) {
        if (text.size() > 3 || text.contains(QChar(0x0663)))
            continue;
        box.selectAll();
        for (const QChar c : text) {
            QTest::keyClicks(&box, QString(c));
            const std::string said = text.toStdString();
            EXPECT_TRUE(box.Text().isEmpty() || box.Text() == input_rules::decimalText(window.form().currentSize()))
                << said << " left " << box.Text().toStdString();
            EXPECT_GE(window.form().currentSize(), 1) << said;
            EXPECT_LE(box.SelStart() + box.SelLength(), box.Text().size()) << said;
        }
    }
    QTest::keyClicks(&box, QStringLiteral("7"));
    EXPECT_EQ(breaksOf(window), QString());
}

// Pressed all the way from the start size: one point a press, the box
// showing each size, past 32767 to the wrapped size that the rule lifts
// to 1, and on from there.
TEST(HostileInput, PlusPressedPastTheTopWrapsAndGoesOn)
{
    MainWindow window;
    QPushButton &up = window.button("FontSizeUp");
    int expected = window.form().currentSize();
    int wrong = 0;
    while (expected < 32767) {
        QTest::mouseClick(&up, Qt::LeftButton);
        ++expected;
        if (window.form().currentSize() != expected || window.sizeBox().Text() != QString::number(expected))
            ++wrong;
        if (expected == 1000 || expected == 1001 || expected == 32767) {
            EXPECT_EQ(breaksOf(window), QString()) << expected;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(window.specimen(0)->FontSize(), fonts::MaxFontSize);
    QTest::mouseClick(&up, Qt::LeftButton);
    EXPECT_EQ(window.form().currentSize(), 1);
    EXPECT_EQ(window.sizeBox().Text(), QStringLiteral("1"));
    QTest::mouseClick(&up, Qt::LeftButton);
    EXPECT_EQ(window.form().currentSize(), 2);
    EXPECT_EQ(window.specimen(0)->FontSize(), 2);
    EXPECT_EQ(breaksOf(window), QString());
}

// A caption of no width (line breaks, trailing spaces) makes a column of no
// width; the next would start at the same place, on top of it, and so on
// through the whole list, which with thousands of fonts took seconds a
// keystroke. One column is all.
TEST(HostileInput, ACaptionOfNoWidthFillsOneColumn)
{
    const QString captions[] = {QStringLiteral("\n"), QStringLiteral("  \n"), QStringLiteral("\n\n\n")};
    MainWindow window(569, 359);
    window.fillListTo(300);
    window.cap().setValue(0);
    for (const QString &caption : captions) {
        window.sampleBox().setText(caption);
        const int inUse = window.form().labelsInUse();
        EXPECT_LT(inUse, 30) << caption.toStdString();
        for (int i = 0; i < inUse; ++i)
            EXPECT_EQ(window.specimen(i)->Left(), 0) << i;
        EXPECT_EQ(breaksOf(window), QString()) << caption.toStdString();
        // A caption with width again fills the columns that fit.
        window.sampleBox().setText(QStringLiteral("Quick fox"));
        EXPECT_GT(window.specimen(window.form().labelsInUse() - 1)->Left(), 0);
        EXPECT_EQ(breaksOf(window), QString());
    }
}

// Sizes down to nothing, minimised and restored, and a storm of resizes
// both straight to the widget and through the platform window, with and
// without the event loop between them. Afterwards the window still takes
// input and the next layout follows the rules again. A client area beyond
// 16 bits (40,000 pixels high) is refused by the layout's set-up, which no
// refusal-skipping protects; the event boundary reports it and the window
// goes on.
TEST(HostileInput, AStormOfWindowEventsLeavesAWorkingWindow)
{
    WarningCapture warnings;
    MainWindow window(569, 359);
    window.fillListTo(60);
    Typorium &form = window.form();
    QWindow *platformWindow = form.windowHandle();
    ASSERT_NE(platformWindow, nullptr);
    const QSize sizes[] = {{0, 0},    {1, 1},       {0, 500},   {900, 0},    {202, 359}, {203, 47},
                           {204, 48}, {3000, 2000}, {569, 359}, {40, 40000}, {16000, 30}};
    for (int round = 0; round < 20; ++round) {
        for (const QSize size : sizes) {
            form.resize(size);
            if (round % 3 == 0)
                platformWindow->resize(size.transposed());
            if (round % 4 == 1)
                QApplication::processEvents();
        }
        form.showMinimized();
        if (round % 2)
            QApplication::processEvents();
        form.resize(0, 0);
        form.showNormal();
        form.showMaximized();
        form.showNormal();
    }
    QApplication::processEvents();
    window.resizeClient(569, 359);
    EXPECT_FALSE(form.isMinimized());
    EXPECT_EQ(breaksOf(window), QString());

    // Still responsive: a size typed and a row chosen take effect at once.
    window.sizeBox().setFocus();
    window.sizeBox().selectAll();
    QTest::keyClicks(&window.sizeBox(), QStringLiteral("30"));
    EXPECT_EQ(window.specimen(0)->FontSize(), 30);
    window.list().setListIndex(2);
    EXPECT_EQ(window.specimen(2)->BackStyle(), 1);
    EXPECT_EQ(breaksOf(window), QString());
    for (const QString &message : warnings.messages())
        EXPECT_TRUE(message.startsWith(QLatin1String("typorium: Typorium.Resize failed: Overflow: 40000")))
            << message.toStdString();
}
