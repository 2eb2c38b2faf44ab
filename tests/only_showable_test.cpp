#include "support.h"
#include "testing/specimen_rules.h"

#include "fonts/coverage.h"
#include "fonts/specimen_font.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QTest>

#include <algorithm>

namespace {

const QString ItemText = QStringLiteral("&Only Fonts That Can Show This Text");

// Counts the layouts: each hides the frame once.
class LayoutCounter : public QObject {
public:
    int layouts = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        layouts += event->type() == QEvent::Hide;
        return false;
    }
};

// The main window with the pinned families and 30 rows more, half of them
// Latin Only Sans, which has no Cyrillic.
class OnlyShowable : public ::testing::Test {
protected:
    OnlyShowable()
    {
        for (int i = 0; i < 30; ++i)
            list.AddItem(QString::fromLatin1(i % 2 ? "Latin Only Sans" : "Liberation Serif"));
        window.form().ArrangeSpecimens();
        everyRow = rowsOf(list);
        window.frame().installEventFilter(&counter);
    }

    // The list's context menu, as a right-click on its first visible row
    // brings it up.
    QMenu *openMenu()
    {
        const QPoint point = list.visualItemRect(list.item(list.TopIndex())).center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, point, list.viewport()->mapToGlobal(point));
        QApplication::sendEvent(list.viewport(), &click);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // Turns the item on or off with its mnemonic, as a user does from the
    // keyboard.
    void toggle()
    {
        QMenu *menu = openMenu();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_O);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    void type(const QString &text)
    {
        toolkit::TextBox &sample = window.sampleBox();
        sample.setFocus();
        sample.selectAll();
        typeText(sample, text);
    }

    // The rows of the whole list whose fonts Qt can show every character of
    // the sample in, in the specimens' face.
    QStringList rowsShowing(const QString &sample) const
    {
        const QList<char32_t> characters = fonts::charactersToShow(sample);
        QStringList showing;
        for (const QString &family : everyRow) {
            const QFontMetricsF metrics(fonts::inFamilyOnly(window.specimen(0)->font(), family));
            if (std::all_of(characters.begin(), characters.end(), [&](char32_t c) { return metrics.inFontUcs4(c); }))
                showing << family;
        }
        return showing;
    }

    std::string breaks() { return specimenRuleBreaks(window.form()).join(u'\n').toStdString(); }

    MainWindow window{569, 359};
    toolkit::ListBox &list = window.list();
    QStringList everyRow;
    LayoutCounter counter;
};

} // namespace

TEST_F(OnlyShowable, TheListMenuOffersItUnchecked)
{
    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction *> items = menu->actions();
    const auto found = std::find_if(items.begin(), items.end(), [](const QAction *a) { return a->text() == ItemText; });
    ASSERT_NE(found, items.end());
    const QAction *item = *found;
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(rowsOf(list), everyRow);
}

// While it is on, the list holds only the fonts that can show the sample,
// follows each keystroke with one layout, keeps its fonts while the sample
// is blank, and the layout's rules hold over it whatever the size and the
// cap; off, every row is back.
TEST_F(OnlyShowable, TheListHoldsOnlyTheFontsThatCanShowTheSample)
{
    type(QStringLiteral("Жук"));
    EXPECT_EQ(rowsOf(list), everyRow) << "off, the filter does nothing";

    counter.layouts = 0;
    toggle();
    EXPECT_EQ(counter.layouts, 1);
    EXPECT_EQ(rowsOf(list), rowsShowing(QStringLiteral("Жук")));
    EXPECT_LT(list.ListCount(), everyRow.size() - 15);
    EXPECT_EQ(breaks(), "");

    const struct {
        const char *typed;
        const char *showing;
    } steps[] = {
        {"Quick", "Quick"},
        {"Жёлтый", "Жёлтый"},
        // A blank sample is left alone while the user types.
        {"   ", "Жёлтый"},
        {"שלום", "שלום"},
        {"\u4e00", "\u4e00"},
        {"Font Text", "Font Text"},
    };
    for (const auto &step : steps) {
        const QString typed = QString::fromUtf8(step.typed);
        int keystrokesWithText = 0;
        for (qsizetype k = 1; k <= typed.size(); ++k)
            keystrokesWithText += typed.left(k).trimmed().isEmpty() ? 0 : 1;
        counter.layouts = 0;
        type(typed);
        EXPECT_EQ(counter.layouts, keystrokesWithText) << step.typed << ": one layout a keystroke";
        EXPECT_EQ(rowsOf(list), rowsShowing(QString::fromUtf8(step.showing))) << step.typed;
        EXPECT_EQ(breaks(), "") << step.typed;
    }

    type(QStringLiteral("Жук"));
    const QStringList showing = rowsOf(list);
    for (const bool capped : {true, false}) {
        window.cap().setValue(capped ? 1 : 0);
        for (const char *size : {"8", "24", "72"}) {
            window.sizeBox().setText(QString::fromLatin1(size));
            for (const Qt::Key key : {Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home}) {
                QTest::keyClick(&list, key);
                EXPECT_EQ(breaks(), "") << size << " pt, capped " << capped << ", key " << key;
                EXPECT_EQ(rowsOf(list), showing);
            }
        }
    }

    counter.layouts = 0;
    toggle();
    EXPECT_EQ(counter.layouts, 1);
    EXPECT_EQ(rowsOf(list), everyRow);
    EXPECT_EQ(breaks(), "");
}

// A sample that no font of the list can show empties it: the window shows
// no specimen, not even of a font the list no longer holds, keeps the list
// as high as it was and says, in the middle of the specimens' place and to
// a screen reader, that no font passes; the next sample that some font can
// show brings them back.
TEST_F(OnlyShowable, WhenNoFontPassesTheWindowSaysSoAndShowsNoSpecimen)
{
    toggle();
    const auto *note = window.form().findChild<toolkit::Label *>(QStringLiteral("NoFontPasses"));
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible());
    // Typed over the sample or after it: the keystroke that empties the
    // list, and each one after it.
    const struct {
        const char *before;
        const char *typed;
        bool over;
    } steps[] = {{"Font Text", "\u4e00\u4e8c", true}, {"Font", " \u4e00", false}};
    for (const auto &step : steps) {
        type(QString::fromUtf8(step.before));
        ASSERT_GT(window.visibleSpecimens(), 0) << step.before;
        const int height = list.Height();
        const QString typed = QString::fromUtf8(step.typed);
        if (step.over)
            type(typed);
        else
            typeText(window.sampleBox(), typed);
        EXPECT_EQ(window.sampleBox().Text(), step.over ? typed : QString::fromUtf8(step.before) + typed);
        EXPECT_EQ(list.ListCount(), 0) << step.typed;
        EXPECT_EQ(window.form().labelsInUse(), 0) << step.typed;
        for (int i = 0; window.specimen(i); ++i)
            EXPECT_FALSE(window.specimen(i)->isVisible()) << step.typed << ": specimen " << i;
        EXPECT_EQ(list.Height(), height) << step.typed;
        ASSERT_TRUE(note->isVisible()) << step.typed;
        EXPECT_EQ(note->text(), QStringLiteral("No font passes the list's filters."));
        EXPECT_EQ(note->geometry(), window.frame().rect()) << step.typed;
        EXPECT_EQ(note->alignment(), Qt::AlignCenter);
        EXPECT_EQ(breaks(), "") << step.typed;
    }
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<toolkit::Label *>(note));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), note->text());
    EXPECT_FALSE(accessible->state().invisible);
    // In the colours of the scheme, whichever the desktop switches to.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::WindowText, QColor(0xef, 0xf0, 0xf1));
    QApplication::setPalette(dark);
    QApplication::processEvents();
    const QImage shown = onScreen(*const_cast<toolkit::Label *>(note));
    QApplication::setPalette(before);
    EXPECT_EQ(shownAt(shown, QPoint(1, 1)), dark.color(QPalette::Window));
    int brightest = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            brightest = std::max(brightest, qGray(shown.pixel(x, y)));
    }
    EXPECT_GT(brightest, 0xd0) << "no text in the scheme's light text colour";

    type(QStringLiteral("Жук"));
    EXPECT_EQ(rowsOf(list), rowsShowing(QStringLiteral("Жук")));
    EXPECT_FALSE(note->isVisible());
    EXPECT_GT(window.visibleSpecimens(), 0);
    EXPECT_EQ(window.specimen(0)->FontName(), list.List(list.TopIndex()));
    EXPECT_EQ(breaks(), "");
}

// The selected font stays selected, in view and highlighted, while it is in
// the list; one the filter leaves out is selected no more.
TEST_F(OnlyShowable, TheSelectedFontStaysSelectedWhileItIsInTheList)
{
    type(QStringLiteral("Жук"));
    const struct {
        int row;
        bool kept;
    } cases[] = {{0, true},
                 {int(everyRow.lastIndexOf(QStringLiteral("Liberation Serif"))), true},
                 {int(everyRow.indexOf(QStringLiteral("Latin Only Sans"))), false}};
    for (const auto &c : cases) {
        list.setListIndex(c.row);
        const QString family = list.List(c.row);
        toggle();
        if (c.kept) {
            ASSERT_GE(list.ListIndex(), 0) << c.row;
            EXPECT_EQ(list.List(list.ListIndex()).toStdString(), family.toStdString()) << c.row;
            EXPECT_GE(list.ListIndex(), list.TopIndex()) << c.row;
            EXPECT_LT(list.ListIndex(), list.TopIndex() + window.form().labelsInUse()) << c.row;
        } else {
            EXPECT_EQ(list.ListIndex(), -1) << c.row;
        }
        EXPECT_EQ(breaks(), "") << c.row;
        toggle();
        EXPECT_EQ(list.ListIndex(), c.kept ? c.row : -1) << c.row;
        EXPECT_EQ(breaks(), "") << c.row;
    }
}

// The first visible font stays first when the filter keeps it, and the next
// one it keeps takes its place when it does not.
TEST_F(OnlyShowable, TheFirstVisibleFontStaysFirst)
{
    type(QStringLiteral("Жук"));
    // Few specimens, so that the list shows few rows and scrolls far.
    window.sizeBox().setText(QStringLiteral("72"));
    const QStringList kept = rowsShowing(QStringLiteral("Жук"));
    for (const int top : {int(everyRow.indexOf(QStringLiteral("Latin Only Sans"))) + 2,
                          int(everyRow.lastIndexOf(QStringLiteral("Liberation Serif"))) - 8}) {
        list.setTopIndex(top);
        ASSERT_EQ(list.TopIndex(), top);
        int next = top;
        while (!kept.contains(everyRow.at(next)))
            ++next;
        // Kept rows keep their order: its place is the kept rows above it.
        const auto isKept = [&](const QString &family) { return kept.contains(family); };
        const int place = int(std::count_if(everyRow.begin(), everyRow.begin() + next, isKept));
        toggle();
        EXPECT_EQ(list.TopIndex(), place) << top;
        EXPECT_EQ(list.List(list.TopIndex()).toStdString(), everyRow.at(next).toStdString()) << top;
        EXPECT_EQ(breaks(), "") << top;
        toggle();
    }
}
