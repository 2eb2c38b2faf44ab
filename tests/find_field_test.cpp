#include "support.h"
#include "testing/specimen_rules.h"

#include "font_browser/find_field.h"
#include "toolkit/shell.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLabel>
#include <QTest>

namespace {

// More fonts than the list shows, with a word found inside names, at their
// start and in another case, one of them far down the list.
class FindAFont : public ::testing::Test {
protected:
    FindAFont()
    {
        window.sizeBox().setText(QStringLiteral("8"));
        for (int i = 0; i < 60; ++i)
            window.list().AddItem(QStringLiteral("Test Family %1").arg(i, 2, 10, QLatin1Char('0')));
        for (const char *name : {"EB Garamond", "Garamond Premier Test", "Adobe GARAMOND Pro", "Zapf Garamond Test"})
            window.list().AddItem(QString::fromLatin1(name));
        window.form().ArrangeSpecimens();
    }
    ~FindAFont() override
    {
        if (QWidget *open = QApplication::activePopupWidget())
            open->close();
    }

    FindField &field() { return *window.form().findChild<FindField *>(QStringLiteral("FontFind")); }
    QAbstractItemView &popup() { return *field().matches()->popup(); }
    // What the popup lists, top to bottom; nothing while it is hidden.
    QStringList popupRows()
    {
        QStringList rows;
        if (!popup().isVisible())
            return rows;
        for (int i = 0; i < popup().model()->rowCount(); ++i)
            rows << popup().model()->index(i, 0).data().toString();
        return rows;
    }
    // Ctrl+F with the focus in the given control, then the text typed.
    void find(QWidget &from, const QString &text)
    {
        from.setFocus();
        pressKey(from, Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(field().isVisible());
        typeText(field(), text);
    }

    MainWindow window{569, 359};
};

} // namespace

TEST_F(FindAFont, CtrlFOpensAFieldOverTheListAndTypingNarrowsAPopup)
{
    toolkit::ListBox &list = window.list();
    const QRect listBefore = list.geometry();
    EXPECT_FALSE(field().isVisible());
    find(window.sampleBox(), QString());
    EXPECT_TRUE(field().hasFocus());
    EXPECT_EQ(field().geometry().topLeft(), list.geometry().topLeft());
    EXPECT_EQ(field().width(), list.width());
    EXPECT_EQ(list.geometry(), listBefore);

    const struct {
        const char *typed;
        QStringList rows;
    } cases[] = {
        {"garamond", {"Adobe GARAMOND Pro", "EB Garamond", "Garamond Premier Test", "Zapf Garamond Test"}},
        {"MOND P", {"Adobe GARAMOND Pro", "Garamond Premier Test"}},
        {"y 5",
         {"Test Family 50", "Test Family 51", "Test Family 52", "Test Family 53", "Test Family 54", "Test Family 55",
          "Test Family 56", "Test Family 57", "Test Family 58", "Test Family 59"}},
        {"xyzzy", {}},
    };
    for (const auto &c : cases) {
        field().selectAll();
        typeText(field(), QString::fromLatin1(c.typed));
        EXPECT_EQ(popupRows(), c.rows) << c.typed;
    }
    // Nothing was chosen yet.
    EXPECT_EQ(list.ListIndex(), -1);
}

// However a match is chosen, it is selected in the list, which scrolls to
// it, and the specimens are laid out from the first visible row with its
// specimen highlighted. One field serves every search, so the click comes
// after the field has closed and opened again.
TEST_F(FindAFont, EnterOrAClickSelectsTheMatchAndTheSpecimensFollow)
{
    const struct {
        const char *way;
        int downs;
        int clicked;
        const char *selected;
    } ways[] = {
        {"Enter", 0, -1, "Adobe GARAMOND Pro"},
        {"Down, Down, Enter", 2, -1, "EB Garamond"},
        {"a click on the last", 0, 3, "Zapf Garamond Test"},
    };
    toolkit::ListBox &list = window.list();
    for (const auto &way : ways) {
        list.setListIndex(-1);
        list.setTopIndex(0);
        find(window.sizeBox(), QStringLiteral("garamond"));
        ASSERT_TRUE(popup().isVisible()) << way.way;
        for (int i = 0; i < way.downs; ++i)
            pressKey(window.form(), Qt::Key_Down);
        if (way.clicked >= 0) {
            const QRect row = popup().visualRect(popup().model()->index(way.clicked, 0));
            const QPoint at = popup().viewport()->mapTo(&popup(), row.center());
            QTest::mouseMove(popup().windowHandle(), at);
            QTest::mouseClick(popup().windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        } else {
            pressKey(window.form(), Qt::Key_Return);
        }
        ASSERT_GE(list.ListIndex(), 0) << way.way;
        EXPECT_EQ(list.List(list.ListIndex()), QString::fromLatin1(way.selected)) << way.way;
        EXPECT_FALSE(field().isVisible()) << way.way;
        EXPECT_FALSE(popup().isVisible()) << way.way;
        EXPECT_TRUE(list.hasFocus()) << way.way;
        const int shown = list.ListIndex() - list.TopIndex();
        ASSERT_GE(shown, 0) << way.way;
        ASSERT_LT(shown, window.visibleSpecimens()) << way.way;
        EXPECT_EQ(window.specimen(shown)->FontName(), QString::fromLatin1(way.selected)) << way.way;
        EXPECT_EQ(window.specimen(shown)->BackStyle(), 1) << way.way;
        EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList()) << way.way;
    }
}

TEST_F(FindAFont, EscapeOrLeavingClosesItAndEnterWithoutAMatchBeeps)
{
    toolkit::ListBox &list = window.list();
    // Escape gives the focus back, with the popup open or not.
    for (const QString &typed : {QString(), QStringLiteral("gar")}) {
        find(list, typed);
        EXPECT_EQ(popup().isVisible(), !typed.isEmpty());
        pressKey(window.form(), Qt::Key_Escape);
        EXPECT_FALSE(field().isVisible()) << typed.toStdString();
        EXPECT_FALSE(popup().isVisible()) << typed.toStdString();
        EXPECT_TRUE(list.hasFocus()) << typed.toStdString();
    }

    // A click elsewhere in the window, with the popup open or not.
    for (const QString &typed : {QString(), QStringLiteral("gar")}) {
        find(list, typed);
        QWidget &sample = window.sampleBox();
        // Where the desktop does not pass on the click that closes a popup,
        // it takes a second one.
        for (int click = 0; click < 2 && !sample.hasFocus(); ++click)
            QTest::mouseClick(window.form().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              sample.mapTo(&window.form(), sample.rect().center()));
        EXPECT_FALSE(field().isVisible()) << typed.toStdString();
        EXPECT_FALSE(popup().isVisible()) << typed.toStdString();
        EXPECT_TRUE(sample.hasFocus()) << typed.toStdString();
    }

    for (const QString &typed : {QStringLiteral("xyzzy"), QString()}) {
        find(list, typed);
        const int beeps = toolkit::beepCount();
        pressKey(window.form(), Qt::Key_Return);
        EXPECT_EQ(toolkit::beepCount() - beeps, 1) << typed.toStdString();
        EXPECT_TRUE(field().isVisible()) << typed.toStdString();
        pressKey(window.form(), Qt::Key_Escape);
    }
    EXPECT_EQ(list.ListIndex(), -1);
}

namespace {

// The selected row's place in the window, as far as the list shows it;
// empty when nothing is selected or the row is out of view.
QRect selectedRowInWindow(toolkit::ListBox &list)
{
    if (list.ListIndex() < 0)
        return {};
    const QRect row = list.visualItemRect(list.item(list.ListIndex()));
    const QRect view(list.viewport()->mapTo(list.window(), QPoint(0, 0)), list.viewport()->size());
    return QRect(list.viewport()->mapTo(list.window(), row.topLeft()), row.size()).intersected(view);
}

} // namespace

// Wherever the selected row is, at whatever size, the field opens where it
// does not cover it, and moves when the list moves the row under it; the
// list keeps its rows and its place meanwhile.
TEST_F(FindAFont, TheFieldNeverCoversTheSelectedRow)
{
    toolkit::ListBox &list = window.list();
    QLabel &line = *field().noMatch();
    // What the field covers, with the line under it while nothing matches.
    const auto covered = [&] { return line.isVisible() ? field().geometry() | line.geometry() : field().geometry(); };
    // 500 points leave room for one row only.
    for (const char *size : {"8", "24", "500"}) {
        window.sizeBox().setText(QString::fromLatin1(size));
        const int rows = std::max(1, (list.Height() - ListFrameAllowance) / ListRowHeight);
        const struct {
            const char *where;
            int row;
        } selections[] = {
            {"nothing selected", -1}, {"the top row", 0},           {"the second row", 1},
            {"the third row", 2},     {"the middle row", rows / 2}, {"the bottom row", rows - 1},
        };
        for (const char *typed : {"", "xyzzy"}) {
            for (const auto &selection : selections) {
                const std::string where = std::string(size) + " pt, " + selection.where + ", \"" + typed + '"';
                list.setTopIndex(10);
                if (selection.row >= rows)
                    continue;
                if (selection.row >= 0)
                    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                                      list.visualItemRect(list.item(list.TopIndex() + selection.row)).center());
                else
                    list.setListIndex(-1);
                const int top = list.TopIndex();
                const QRect listPlace = list.geometry();
                // The field opens with the text it had, selected.
                field().clear();
                find(list, QString::fromLatin1(typed));
                EXPECT_EQ(line.isVisible(), *typed != 0) << where;
                EXPECT_FALSE(covered().intersects(selectedRowInWindow(list))) << where;
                EXPECT_GE(covered().y(), 0) << where;
                EXPECT_EQ(field().width(), list.width()) << where;
                if (selection.row < 0) {
                    EXPECT_EQ(field().geometry().topLeft(), list.geometry().topLeft()) << where;
                }
                // The wheel brings the selected row up under the top of the
                // list, and past it.
                for (int notch = 0; notch * QApplication::wheelScrollLines() <= rows; ++notch) {
                    turnWheel(*list.viewport(), -120);
                    EXPECT_FALSE(covered().intersects(selectedRowInWindow(list)))
                        << where << ", " << notch + 1 << " notches down";
                }
                pressKey(window.form(), Qt::Key_Escape);
                EXPECT_FALSE(field().isVisible()) << where;
                EXPECT_FALSE(line.isVisible()) << where;
                list.setTopIndex(top);
                EXPECT_EQ(list.geometry(), listPlace) << where;
            }
        }
    }
}

// A text that no font's name holds says so, where the matches would show,
// and to a screen reader; a text that matches, or none, does not.
TEST_F(FindAFont, ATextThatMatchesNothingSaysSo)
{
    find(window.list(), QString());
    QLabel &line = *field().noMatch();
    const struct {
        const char *typed;
        bool matchesNothing;
    } steps[] = {{"", false}, {"xyzz", true}, {"xyzzy", true}, {"gar", false}, {"GAR", false}, {"garx", true}};
    for (const auto &step : steps) {
        field().selectAll();
        if (*step.typed)
            typeText(field(), QString::fromLatin1(step.typed));
        else
            pressKey(field(), Qt::Key_Delete);
        EXPECT_EQ(line.isVisible(), step.matchesNothing) << step.typed;
        EXPECT_EQ(popup().isVisible(), !step.matchesNothing && *step.typed) << step.typed;
        EXPECT_EQ(field().accessibleDescription().isEmpty(), !step.matchesNothing) << step.typed;
        if (step.matchesNothing) {
            EXPECT_EQ(line.text(), QStringLiteral("No font matches"));
            EXPECT_EQ(line.geometry().top(), field().geometry().bottom() + 1) << step.typed;
        }
    }
    pressKey(window.form(), Qt::Key_Escape);
    EXPECT_FALSE(line.isVisible());

    // With the field over the bottom of a list that reaches the bottom of
    // the window, the line goes above it, in the window.
    window.list().setListIndex(window.list().TopIndex());
    find(window.list(), QStringLiteral("xyzzy"));
    ASSERT_TRUE(line.isVisible());
    if (field().geometry().bottom() + line.height() >= window.form().height()) {
        EXPECT_EQ(line.geometry().bottom(), field().geometry().top() - 1);
    }
    EXPECT_TRUE(window.form().rect().contains(line.geometry())) << "the line is cut off by the window's edge";
}
