#include "support.h"

#include "toolkit/screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

// The figures below are written with the layout's own names; these are the
// design's pixels they must stand for, so that a changed constant shows.
static_assert(ListRowHeight == 13 && ListFrameAllowance == 4 && SpecimenGap == 3);

namespace {

double twipsPerPixelY()
{
    return toolkit::Screen::TwipsPerPixelY();
}

int listRows(const MainWindow &window)
{
    return (window.list().Height() - ListFrameAllowance) / ListRowHeight;
}

// Counts the times a widget is shown and hidden.
class VisibilityCounter : public QObject {
public:
    int shows = 0;
    int hides = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        shows += event->type() == QEvent::Show;
        hides += event->type() == QEvent::Hide;
        return false;
    }
};

} // namespace

TEST(Layout, RowLimitIsTheWholeRowsBelowTheListTop)
{
    const struct {
        int height;
        int rowLimit;
    } cases[] = {{300, 19}, {299, 18}, {286, 18}, {359, 23}};
    MainWindow window(900, 300);
    window.sizeBox().setText(QStringLiteral("8"));
    window.fillListTo(80);
    for (const auto &c : cases) {
        window.resizeClient(900, c.height);
        EXPECT_EQ(window.list().Height(), c.rowLimit * ListRowHeight + ListFrameAllowance) << c.height;
        EXPECT_EQ(window.visibleSpecimens(), c.rowLimit) << c.height;
        EXPECT_EQ(window.form().labelsInUse(), c.rowLimit) << c.height;
    }
}

TEST(Layout, TheFirstSpecimenStaysWhenNoListRowFits)
{
    MainWindow window(900, 300);
    window.sizeBox().setText(QStringLiteral("8"));
    window.fillListTo(40);
    window.resizeClient(900, 65); // RowLimit 0
    EXPECT_EQ(window.visibleSpecimens(), 1);
    EXPECT_EQ(window.list().Height(), ListFrameAllowance);

    window.resizeClient(900, 50); // RowLimit -1: a height of -9 is refused, the list keeps 4
    EXPECT_EQ(window.visibleSpecimens(), 1);
    EXPECT_EQ(window.list().Height(), ListFrameAllowance);
    EXPECT_TRUE(window.frame().Visible());
}

TEST(Layout, TheCapEndsSpecimensAtTheRowsThatFit)
{
    MainWindow window(900, 300);
    window.sizeBox().setText(QStringLiteral("8"));
    window.fillListTo(200);
    EXPECT_EQ(window.visibleSpecimens(), 19);
    EXPECT_EQ(window.list().Height(), 19 * ListRowHeight + ListFrameAllowance);

    QTest::mouseClick(&window.cap(), Qt::LeftButton, {}, QPoint(5, window.cap().height() / 2));
    EXPECT_EQ(window.cap().Value(), 0);
    // Unchecked, the specimens fill every column that fits; the list stays
    // at the rows that fit.
    EXPECT_GT(window.visibleSpecimens(), 40);
    EXPECT_EQ(window.list().Height(), 19 * ListRowHeight + ListFrameAllowance);
    const toolkit::Label &last = *window.specimen(window.visibleSpecimens() - 1);
    EXPECT_LE((last.Top() + last.Height()) / twipsPerPixelY(), 300);
}

TEST(Layout, ASpecimenCrossingTheBottomHeadsTheNextColumn)
{
    MainWindow window(900, 300);
    window.fillListTo(30);
    // 24 pt specimens: a few to a column.
    int firstOfSecond = 1;
    while (window.specimen(firstOfSecond)->Left() == 0)
        ++firstOfSecond;
    const toolkit::Label &head = *window.specimen(firstOfSecond);
    const toolkit::Label &above = *window.specimen(firstOfSecond - 1);
    EXPECT_TRUE(head.Visible());
    EXPECT_EQ(head.Top(), 0);
    EXPECT_LE((above.Top() + above.Height()) / twipsPerPixelY(), 300);
    // It did not fit below the last one of the first column.
    EXPECT_GT((above.Top() + above.Height() + head.Height()) / twipsPerPixelY() + SpecimenGap, 300);
    // The new column starts right of the widest specimen of the first.
    double widest = 0;
    for (int i = 0; i < firstOfSecond; ++i)
        widest = std::max(widest, window.specimen(i)->Width());
    EXPECT_EQ(head.Left(), widest);
    // Specimens follow the list rows, SpecimenGap apart.
    EXPECT_EQ(window.specimen(1)->Top(), window.specimen(0)->Height() + SpecimenGap * twipsPerPixelY());
    for (int i = 0; i < window.visibleSpecimens(); ++i)
        EXPECT_EQ(window.specimen(i)->FontName(), window.list().List(i)) << i;
}

TEST(Layout, TheListShrinksToTheSpecimensAndSurplusOnesHide)
{
    MainWindow window(569, 359);
    window.fillListTo(60);
    window.sizeBox().setText(QStringLiteral("8"));
    const int many = window.visibleSpecimens();
    EXPECT_EQ(many, 23);

    window.sizeBox().setText(QStringLiteral("72"));
    const int few = window.visibleSpecimens();
    EXPECT_LT(few, 23);
    EXPECT_EQ(window.form().labelsInUse(), few);
    EXPECT_EQ(listRows(window), few);
    for (int i = few; i < many; ++i)
        EXPECT_FALSE(window.specimen(i)->Visible()) << i;

    window.cap().setValue(0);
    EXPECT_EQ(listRows(window), window.visibleSpecimens());
}

TEST(Layout, ScrollingStartsTheSpecimensAtTheFirstVisibleRow)
{
    MainWindow window(569, 359);
    window.fillListTo(60);
    window.list().setListIndex(7);
    EXPECT_EQ(window.specimen(7)->BackStyle(), 1);
    EXPECT_EQ(window.specimen(6)->BackStyle(), 0);

    window.list().setTopIndex(5);
    EXPECT_EQ(window.specimen(0)->FontName(), window.list().List(5));
    EXPECT_EQ(window.specimen(2)->BackStyle(), 1);

    // Scrolled past the selection: no specimen is highlighted.
    window.list().setTopIndex(20);
    EXPECT_EQ(window.specimen(0)->FontName(), window.list().List(20));
    for (int i = 0; i < window.visibleSpecimens(); ++i)
        EXPECT_EQ(window.specimen(i)->BackStyle(), 0) << i;
}

TEST(Layout, ClickingASpecimenSelectsItsFont)
{
    MainWindow window(900, 300);
    window.sizeBox().setText(QStringLiteral("8"));
    window.fillListTo(200);
    window.list().setTopIndex(3);
    QTest::mouseClick(window.specimen(4), Qt::LeftButton);
    EXPECT_EQ(window.list().ListIndex(), 7);
    EXPECT_EQ(window.specimen(4)->BackStyle(), 1);

    // Beyond the rows that the list shows: the list scrolls to the row and
    // the specimens start again from its new first visible row.
    window.cap().setValue(0);
    const int k = 30;
    ASSERT_GT(window.visibleSpecimens(), k);
    QTest::mouseClick(window.specimen(k), Qt::LeftButton);
    EXPECT_EQ(window.list().ListIndex(), 3 + k);
    const int top = window.list().TopIndex();
    EXPECT_EQ(top, 3 + k - listRows(window) + 1);
    EXPECT_EQ(window.specimen(0)->FontName(), window.list().List(top));
    EXPECT_EQ(window.specimen(3 + k - top)->BackStyle(), 1);
}

TEST(Layout, TheFrameIsHiddenForTheWholeRunAndShownOnce)
{
    MainWindow window;
    VisibilityCounter counter;
    window.frame().installEventFilter(&counter);
    window.form().ArrangeSpecimens();
    EXPECT_EQ(counter.hides, 1);
    EXPECT_EQ(counter.shows, 1);
    EXPECT_TRUE(window.frame().isVisible());
}

TEST(Layout, OversizedSpecimensAndEmptyWindowsEndWithoutFailures)
{
    WarningCapture warnings;
    MainWindow window(569, 359);
    window.fillListTo(30);
    window.sizeBox().setText(QStringLiteral("999"));
    // Taller than the window: each column's head shows cut off.
    EXPECT_GE(window.visibleSpecimens(), 1);
    EXPECT_EQ(window.specimen(0)->Top(), 0);
    EXPECT_GT(window.specimen(0)->Height() / twipsPerPixelY(), 359);
    EXPECT_EQ(listRows(window), window.visibleSpecimens());

    window.sizeBox().setText(QStringLiteral("24"));
    for (const QSize size : {QSize(0, 0), QSize(100, 20), QSize(203, 359), QSize(1, 1), QSize(569, 359)})
        window.resizeClient(size.width(), size.height());
    EXPECT_EQ(window.frame().Width(), 569 - 203);
    EXPECT_EQ(window.specimen(0)->FontName(), window.list().List(0));
    EXPECT_EQ(listRows(window), window.visibleSpecimens());
    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.messages().join('\n').toStdString();
}
