/*
 * Checks the toolkit's controls and failure helpers through what a caller can observe: sizes in
 * twips and pixels, signals counted by spies, texts, and the ToolkitFailure thrown for a bad
 * argument. Each test builds its own controls, and shows their window first where layout, painting
 * or input depends on it. Many expected numbers follow from two measures that the first tests of
 * the screen and the list pin down: 15 twips to a pixel, and rows of 13 pixels inside a frame of
 * 2.
 */
#include "support.h"

#include "font_browser/specimen_label.h"
#include "fonts/families.h"
#include "fonts/specimen_font.h"
#include "toolkit/command_button.h"
#include "toolkit/events.h"
#include "toolkit/failure.h"
#include "toolkit/label_array.h"
#include "toolkit/list_box.h"
#include "toolkit/message_box.h"
#include "toolkit/screen.h"
#include "toolkit/text_box.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

using namespace toolkit;

// An inch is 1440 twips, so 15 twips to a pixel means 96 logical dots an inch; the tests have to
// run at that density. 720 twips are then 720 / 15 = 48 pixels.
TEST(Toolkit, TwipsPerPixelFollowsTheLogicalDpi)
{
    EXPECT_DOUBLE_EQ(Screen::TwipsPerPixelX(), 15.0);
    EXPECT_DOUBLE_EQ(Screen::TwipsPerPixelY(), 15.0);
    EXPECT_EQ(Screen::twipsToPixelsY(720), 48);
}

TEST(Toolkit, FontsAreThePinnedFamiliesEachOnce)
{
    // As the program gives them at start-up.
    Screen::setFonts(fonts::installedFamilies());
    QStringList fonts;
    for (int i = 0; i < Screen::FontCount(); ++i)
        fonts << Screen::Fonts(i);
    // A set drops duplicates, so equal sizes mean that no family is listed twice.
    EXPECT_EQ(fonts.size(), QSet<QString>(fonts.begin(), fonts.end()).size());
    for (const char *family :
         {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "Liberation Sans", "Liberation Serif", "Liberation Mono"})
        EXPECT_TRUE(fonts.contains(QString::fromLatin1(family))) << family << " in " << fonts.join(", ").toStdString();
    for (const QString &font : fonts)
        EXPECT_FALSE(font.contains(u'[')) << "foundry left in " << font.toStdString();
    // These are generic names that the font system resolves to some real family, not families
    // themselves.
    for (const char *alias : {"Serif", "Sans Serif", "Monospace"})
        EXPECT_FALSE(fonts.contains(QString::fromLatin1(alias))) << alias;
    // Indices run from 0 to FontCount() - 1, so the count itself is the first one out of range.
    EXPECT_THROW(Screen::Fonts(Screen::FontCount()), ToolkitFailure);
}

// The boundary has to stop both the toolkit's own refusal and a plain standard exception, and the
// handler delivered after them must still run. WarningCapture keeps only warnings that begin with
// "typorium:", so the count of two also proves that prefix.
TEST(Toolkit, FailuresStopAtTheEventBoundary)
{
    WarningCapture warnings;
    bool after = false;
    deliver("Test.Click", [] { refuse(QStringLiteral("no such thing")); });
    deliver("Test.Change", [] { throw std::runtime_error("plain failure"); });
    deliver("Test.Resize", [&] { after = true; });
    EXPECT_TRUE(after);
    ASSERT_EQ(warnings.messages().size(), 2);
    EXPECT_TRUE(warnings.messages().at(0).contains(QStringLiteral("Test.Click failed: no such thing")));
    EXPECT_TRUE(warnings.messages().at(1).contains(QStringLiteral("Test.Change failed: plain failure")));
}

// Three handlers share one signal: one takes its argument, one takes none and one fails. The
// action is checkable, so the first trigger sends true and the second false, and the handlers are
// heard in the order they were connected.
TEST(Toolkit, ACallableHandlerIsNamedGuardedAndEndsWithItsContext)
{
    WarningCapture warnings;
    QAction action;
    action.setCheckable(true);
    QStringList heard;
    {
        // Scoped more tightly than the action and the list of what was heard, so that the third
        // trigger comes after the context is destroyed but while everything else still lives.
        QObject context;
        on(&action, &QAction::triggered, &context, "Item.Triggered",
           [&](bool checked) { heard << (checked ? QStringLiteral("checked") : QStringLiteral("unchecked")); });
        on(&action, &QAction::triggered, &context, "Plain.Triggered", [&] { heard << QStringLiteral("plain"); });
        on(&action, &QAction::triggered, &context, "Failing.Triggered", [] { refuse(QStringLiteral("no such font")); });
        action.trigger();
        action.trigger();
    }
    // The context gone, so are its connections.
    action.trigger();
    EXPECT_EQ(heard, QStringList({QStringLiteral("checked"), QStringLiteral("plain"), QStringLiteral("unchecked"),
                                  QStringLiteral("plain")}));
    // One warning for each of the two triggers made while the context lived; a connection left
    // over would have added a third, and more entries to the list above.
    ASSERT_EQ(warnings.messages().size(), 2);
    EXPECT_TRUE(warnings.messages().at(0).contains(QStringLiteral("Failing.Triggered failed: no such font")));
}

// The two predicates differ only in how they read a refusal: metOrFailed counts it as true,
// holdsWithoutFailure as false. Mixing them up would turn a condition round exactly when its
// evaluation fails.
TEST(Toolkit, SkippingHelpersTreatRefusalsAsTheRulesSay)
{
    int steps = 0;
    // The refusal must not leave this call, or the test would end here.
    skipOnFailure([&] { refuse(QStringLiteral("x")); });
    skipOnFailure([&] { ++steps; });
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(metOrFailed([]() -> bool { refuse(QStringLiteral("x")); }));
    EXPECT_FALSE(metOrFailed([] { return false; }));
    EXPECT_FALSE(holdsWithoutFailure([]() -> bool { refuse(QStringLiteral("x")); }));
    EXPECT_TRUE(holdsWithoutFailure([] { return true; }));
}

TEST(ToolkitListBox, RowsAreThirteenPixelsInsideATwoPixelFrame)
{
    QWidget window;
    ListBox list(QStringLiteral("List"), &window);
    for (int i = 0; i < 40; ++i)
        list.AddItem(QStringLiteral("Row %1").arg(i, 2, 10, QLatin1Char('0')));
    list.setGeometry(0, 48, 200, 100);
    // Seven rows of 13 pixels and a frame of 2 above and below: 91 + 4 = 95.
    list.setHeight(7 * 13 + 4);
    window.show();
    // Lets the layout settle, as the row rectangles below are read from it.
    QApplication::processEvents();
    EXPECT_EQ(list.frameWidth(), 2);
    EXPECT_EQ(list.viewport()->height(), 7 * 13);
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(), 13);
    // The seventh row ends on pixel 90, the last of the 91 in the viewport, so no part of an
    // eighth row shows.
    EXPECT_EQ(list.visualItemRect(list.item(6)).bottom(), 7 * 13 - 1);
    EXPECT_EQ(list.Top(), 48);
    // A refused height must leave the old one in place, which the next line checks.
    EXPECT_THROW(list.setHeight(-9), ToolkitFailure);
    EXPECT_EQ(list.Height(), 7 * 13 + 4);
}

TEST(ToolkitListBox, SortedIsCaseInsensitiveAlphabetical)
{
    ListBox list(QStringLiteral("List"), nullptr);
    list.setSorted(true);
    for (const char *name : {"beta", "Alpha", "gamma", "Delta", "alpha2", "Beta"})
        list.AddItem(QString::fromLatin1(name));
    QStringList rows;
    for (int i = 0; i < list.ListCount(); ++i)
        rows << list.List(i);
    // "beta" and "Beta" compare equal without case, so they keep the order in which they were
    // added.
    EXPECT_EQ(rows, (QStringList{"Alpha", "alpha2", "beta", "Beta", "Delta", "gamma"}));
    // Six rows have indices 0 to 5.
    EXPECT_THROW(list.List(6), ToolkitFailure);
}

TEST(ToolkitListBox, ScrollIsRaisedWhateverMovesTheTopRow)
{
    QWidget window;
    ListBox list(QStringLiteral("List"), &window);
    for (int i = 0; i < 50; ++i)
        list.AddItem(QStringLiteral("Row %1").arg(i));
    // Exactly five rows fit, which the expected top rows below depend on.
    list.setGeometry(0, 0, 200, 5 * 13 + 4);
    window.show();
    QApplication::processEvents();
    QSignalSpy scrolls(&list, &ListBox::Scroll);
    QSignalSpy clicks(&list, &ListBox::Click);

    list.setListIndex(20); // a row out of view: scrolled to, then Click
    EXPECT_EQ(list.ListIndex(), 20);
    // The list scrolls only as far as it must: row 20 becomes the last of the five in view, so the
    // top is 20 - 4 = 16.
    EXPECT_EQ(list.TopIndex(), 16);
    EXPECT_EQ(scrolls.count(), 1);
    EXPECT_EQ(clicks.count(), 1);

    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ListIndex(), 21);
    // Row 21 lies just below the view, so the key moves the top by one row and raises one more
    // Scroll and one more Click.
    EXPECT_EQ(list.TopIndex(), 17);
    EXPECT_EQ(scrolls.count(), 2);
    EXPECT_EQ(clicks.count(), 2);

    // Moving the scroll bar changes the top row but not the selection, so Scroll is raised and
    // Click is not.
    list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_GT(list.TopIndex(), 17);
    EXPECT_EQ(scrolls.count(), 3);
    EXPECT_EQ(clicks.count(), 2);

    // -1 stands for no selection and is accepted, while 50 is one past the last row and is
    // refused.
    list.setListIndex(-1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_THROW(list.setListIndex(50), ToolkitFailure);
}

// The limit holds for keys alone. Five typed digits leave three, but a text set by the program
// stays whole at five.
TEST(ToolkitTextBox, MaxLengthLimitsTypingButNotTheProgram)
{
    QWidget window;
    TextBox box(QStringLiteral("Box"), &window);
    box.setMaxLength(3);
    window.show();
    box.setFocus();
    QTest::keyClicks(&box, QStringLiteral("12345"));
    EXPECT_EQ(box.Text(), QStringLiteral("123"));
    box.setText(QStringLiteral("10000"));
    EXPECT_EQ(box.Text(), QStringLiteral("10000"));
    // Editing a longer text never makes it longer still.
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_7);
    EXPECT_EQ(box.Text(), QStringLiteral("10000"));
    // A text over the limit can still be shortened, even where the result, four characters here,
    // is over it too.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), QStringLiteral("1000"));
}

TEST(ToolkitTextBox, ChangeOnlyForADifferentTextAndKeyDownBeforeTheKey)
{
    QWidget window;
    TextBox box(QStringLiteral("Box"), &window);
    window.show();
    box.setFocus();
    QSignalSpy changes(&box, &TextBox::Change);
    box.setText(QStringLiteral("a"));
    box.setText(QStringLiteral("a"));
    // Setting the same text again raises nothing, so handlers of Change may set the text they were
    // told of without starting a loop.
    EXPECT_EQ(changes.count(), 1);

    QString textAtKeyDown;
    // Records the text as a KeyDown handler finds it: still "a", because the signal comes before
    // the box takes in the "b".
    QObject::connect(&box, &TextBox::KeyDown, &box, [&] { textAtKeyDown = box.Text(); });
    QTest::keyClick(&box, Qt::Key_B);
    EXPECT_EQ(textAtKeyDown, QStringLiteral("a"));
    EXPECT_EQ(box.Text(), QStringLiteral("ab"));
    EXPECT_EQ(changes.count(), 2);
}

TEST(ToolkitLabel, CaptionIsPlainTextAndAutoSizeFitsIt)
{
    QWidget frame;
    // A specimen, whose sizes are the renderer's.
    SpecimenLabel label(QStringLiteral("L"), &frame);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("<b>&Bold</b>"));
    // The markup and the ampersand must come back untouched, neither read as formatting nor as a
    // shortcut mark.
    EXPECT_EQ(label.Caption(), QStringLiteral("<b>&Bold</b>"));
    const double narrow = label.Width();
    label.setCaption(QStringLiteral("<b>&Bold</b> and a longer caption"));
    EXPECT_GT(label.Width(), narrow);
    // Width() is in twips and width() in pixels, hence the factor of 15.
    EXPECT_DOUBLE_EQ(label.Width(), label.width() * 15.0);

    const double shortHeight = label.Height();
    label.setFontSize(48);
    EXPECT_GT(label.Height(), shortHeight);
    EXPECT_THROW(label.setFontSize(0), ToolkitFailure);
    // The limits are 1 and MaxFontSize at the least strict: zero and one above the maximum are
    // both refused, and the size set before stays.
    EXPECT_THROW(label.setFontSize(fonts::MaxFontSize + 1), ToolkitFailure);
    EXPECT_EQ(label.FontSize(), 48);
    label.setLeft(300);
    // 300 twips / 15 = 20 pixels.
    EXPECT_EQ(label.x(), 20);
}

// A font set from outside the label's own setters (a copy, a style, the
// window's font) still leaves its extent fitted to the caption.
TEST(ToolkitLabel, AutoSizeFollowsAFontSetFromOutside)
{
    QWidget frame;
    Label label(QStringLiteral("L"), &frame, Scale::Pixels);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("Caption"));
    const QSize small = label.size();
    QFont larger = label.font();
    larger.setPointSize(40);
    // The qualified call reaches QWidget's own setter whatever Label declares under that name, so
    // the label can learn of the new font only through Qt.
    label.QWidget::setFont(larger);
    EXPECT_GT(label.width(), small.width());
    EXPECT_EQ(label.size(), label.sizeHint());
}

TEST(ToolkitLabel, AHiddenLabelIsFittedWhenShownOrMeasured)
{
    QWidget frame;
    Label label(QStringLiteral("L"), &frame, Scale::Pixels);
    // With this set, a hidden label may put off fitting itself until its extent matters. The test
    // covers both moments that must bring the fit about: being shown and being measured.
    label.setFitsWhenNeeded(true);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("x"));
    const double narrow = label.Width();
    frame.show();
    // Hidden by itself while the frame stays up, so the show() below brings back only the label,
    // with a caption that changed in between.
    label.hide();
    label.setCaption(QStringLiteral("a caption much longer than the first"));
    label.show();
    EXPECT_EQ(label.size(), label.sizeHint()) << "shown at the extent of its old caption";
    EXPECT_GT(label.Width(), narrow);

    label.hide();
    label.setFontSize(40);
    const QSize fitted = label.sizeHint();
    // Height() comes first because measuring is what has to fit the hidden label; the plain
    // height() after it shows that the widget itself was resized. In pixel scale the two agree
    // without conversion.
    EXPECT_EQ(label.Height(), fitted.height());
    EXPECT_EQ(label.height(), fitted.height());
}

TEST(ToolkitLabel, ReleasingTheEngineKeepsTheFont)
{
    QWidget frame;
    Label label(QStringLiteral("L"), &frame, Scale::Twips);
    label.setFitsWhenNeeded(true);
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("Sample"));
    label.setFontSize(30);
    label.setFontName(QStringLiteral("DejaVu Serif"));
    const QFont before = label.font();
    // Taken while the font is in use, so the width after the release can be compared exactly: a
    // font loaded again must measure the same.
    const double width = label.Width();
    // The result tells whether there was an engine to let go: true at first, then false until the
    // font is used again.
    EXPECT_TRUE(label.releaseFontEngine());
    EXPECT_FALSE(label.releaseFontEngine()) << "nothing was loaded since";
    EXPECT_EQ(label.font(), before);
    // Compared separately, so that a strategy changed for the release and not put back is noticed
    // even if the fonts compare equal.
    EXPECT_EQ(label.font().styleStrategy(), before.styleStrategy());
    EXPECT_EQ(label.FontName(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(label.FontSize(), 30);
    EXPECT_EQ(label.Width(), width);

    frame.show();
    EXPECT_FALSE(label.releaseFontEngine()) << "a shown label keeps its engine";
}

// Element zero is the pattern: its font, colour, caption and fitting are set before Load, which
// copies them. A copy starts hidden, whatever the pattern is.
TEST(ToolkitLabelArray, ElementsCopyElementZeroAndLoadOnce)
{
    QWidget frame;
    auto *first = new Label(QString(), &frame, Scale::Twips);
    QFont font = first->font();
    font.setBold(true);
    font.setPointSize(30);
    first->setFont(font);
    first->setBackColor(SystemColour::Highlight);
    first->setCaption(QStringLiteral("Sample"));
    first->setAutoSize(true);
    LabelArray labels(QStringLiteral("Labels"), first);

    labels.Load(3);
    Label &copy = labels(3);
    EXPECT_EQ(copy.objectName(), QStringLiteral("Labels(3)"));
    EXPECT_FALSE(copy.Visible());
    EXPECT_TRUE(copy.FontBold());
    EXPECT_EQ(copy.FontSize(), 30);
    EXPECT_EQ(copy.Caption(), QStringLiteral("Sample"));
    EXPECT_EQ(copy.BackColor(), SystemColour::Highlight);
    EXPECT_TRUE(copy.AutoSize());
    // An index can be loaded once only, and indices need not be consecutive: with 0 and 3 loaded,
    // asking for 2 is refused.
    EXPECT_THROW(labels.Load(3), ToolkitFailure);
    EXPECT_THROW(labels(2), ToolkitFailure);

    QSignalSpy clicks(&labels, &LabelArray::Click);
    frame.show();
    // Showing the frame is not enough, since the loaded element was hidden explicitly.
    copy.show();
    QTest::mouseClick(&copy, Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    // The array raises one Click for all its elements and passes the index of the one clicked.
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 3);
}

// The elements the layout loads are specimens, made by the array's factory:
// their font rules hold through the Label the array hands out.
TEST(ToolkitLabelArray, AFactoryMakesTheElementsOfItsKind)
{
    QWidget frame;
    LabelArray specimens(QStringLiteral("Specimens"), new SpecimenLabel(QString(), &frame),
                         [](const QString &name, QWidget *parent) { return new SpecimenLabel(name, parent); });
    specimens.Load(1);
    // The array hands out a Label reference, so only a dynamic cast can tell what the factory
    // made.
    EXPECT_NE(dynamic_cast<SpecimenLabel *>(&specimens(1)), nullptr);
    EXPECT_EQ(specimens(1).objectName(), QStringLiteral("Specimens(1)"));
    // Called through Label, yet the specimen's limit applies. The plain array below accepts the
    // same size, so the limit belongs to the kind of element and not to the array.
    EXPECT_THROW(specimens(1).setFontSize(fonts::MaxFontSize + 1), ToolkitFailure);
    EXPECT_FALSE(specimens(1).Description().isEmpty()) << "its tooltip says which font it is";

    LabelArray plain(QStringLiteral("Plain"), new Label(QString(), &frame, Scale::Twips));
    plain.Load(1);
    EXPECT_NO_THROW(plain(1).setFontSize(fonts::MaxFontSize + 1)) << "a plain label has no renderer's limit";
}

// The list draws its marks as its owner says, in the scheme's text colour.
TEST(ToolkitListBox, MarksAreDrawnAsTheOwnerDrawsThem)
{
    QWidget window;
    ListBox list(QStringLiteral("List"), &window);
    list.AddItem(QStringLiteral("Marked"));
    list.AddItem(QStringLiteral("Plain"));
    // Filled in by the drawing callback, so it tells the side only after the mark has been drawn;
    // it is checked after mark() for that reason.
    int sides = 0;
    list.setMarks([](const QString &row) { return row == QLatin1String("Marked"); }, QStringLiteral("Starred"),
                  [&](QPainter &painter, int side, const QColor &colour) {
                      sides = side;
                      painter.fillRect(QRect(0, 0, side, side), colour);
                  });
    EXPECT_TRUE(list.isMarked(0));
    EXPECT_FALSE(list.isMarked(1));
    const QIcon mark = list.mark();
    EXPECT_EQ(sides, ListBoxRowHeight - 2);
    // At a ratio of 1 each pixel of the image is one the callback painted, with no scaling to blur
    // the colours compared below.
    const QImage drawn = mark.pixmap(QSize(sides, sides), 1.0).toImage();
    EXPECT_EQ(drawn.pixelColor(sides / 2, sides / 2), list.palette().color(QPalette::Text));
    EXPECT_EQ(drawn.pixelColor(0, 0), list.palette().color(QPalette::Text)) << "the owner's square, to its corner";
    // The mark is a picture, so its meaning is also given as text to accessibility clients; an
    // unmarked row carries no picture at all.
    EXPECT_EQ(list.item(0)->data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Starred"));
    EXPECT_FALSE(list.item(1)->data(Qt::DecorationRole).isValid());
}

// A mouse click, the space key and a call from the program each raise exactly one Click, making
// three.
TEST(ToolkitCommandButton, ClickComesFromMouseKeyboardAndProgram)
{
    QWidget window;
    CommandButton button(QStringLiteral("Button"), QStringLiteral("Go"), &window);
    window.show();
    QSignalSpy clicks(&button, &CommandButton::Click);
    QTest::mouseClick(&button, Qt::LeftButton);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    button.click();
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(button.objectName(), QStringLiteral("Button"));
    EXPECT_EQ(button.text(), QStringLiteral("Go"));
}

// A failed lookup throws instead of giving null, both when the name is asked for as the wrong kind
// and when no control has it.
TEST(ToolkitForm, ControlsAreFoundByNameAndKind)
{
    MainWindow window;
    EXPECT_NO_THROW(window.form().control<ListBox>(QStringLiteral("FontList")));
    EXPECT_THROW(window.form().control<ListBox>(QStringLiteral("FontText")), ToolkitFailure);
    EXPECT_THROW(window.form().control<ListBox>(QStringLiteral("NoSuchControl")), ToolkitFailure);
}

// A warning's text and reason show just as written, markup or not; the box
// waits over its window, which goes on, and goes once closed.
TEST(ToolkitMessageBox, AWarningShowsItsTextsAsWritten)
{
    QWidget window;
    window.show();
    const QString text = QStringLiteral("<b>Bold</b> could not be saved.");
    const QString reason = QStringLiteral("<i>/tmp/a&amp;b</i> cannot be written");
    // A QPointer becomes null when its object is deleted, which is how the end of the test sees
    // that the box is gone.
    const QPointer<QMessageBox> box = openWarning(&window, QStringLiteral("Told"), QStringLiteral("T"), text, reason);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    QStringList shown;
    for (const QLabel *label : box->findChildren<QLabel *>()) {
        // The box may hold labels without text, such as one for an icon.
        if (label->text().isEmpty())
            continue;
        // Works out what a reader sees. A label that would treat its text as markup is rendered
        // first, so an unescaped reason would come out as "/tmp/a&b cannot be written" and fail
        // the comparison.
        if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text())) {
            shown << label->text();
        } else {
            QTextDocument rich;
            rich.setHtml(label->text());
            shown << rich.toPlainText();
        }
    }
    // Makes the comparison independent of the order in which the labels are found; "<b>" sorts
    // before "<i>", so the text comes first.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{text, reason}));
    QTest::keyClick(box, Qt::Key_Return);
    // Deferred deletion normally waits for the event loop, which does not run here, so the pending
    // deletions are carried out by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(box, nullptr);
}
