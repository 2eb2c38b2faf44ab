#include "support.h"
#include "testing/specimen_rules.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace {

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// The menus and the drag object delete themselves once the event loop
// gets round to it; a test that is done with them lets it.
void letGoOfClosedObjects()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window at 8 points with rows of distinct names, so that a
// menu for the wrong row copies a wrong name; among them names that CSS
// must escape.
class FontActions : public ::testing::Test {
protected:
    FontActions()
    {
        window.sizeBox().setText(QStringLiteral("8"));
        for (int i = 0; i < 40; ++i)
            list.AddItem(QStringLiteral("Test Family %1").arg(i, 2, 10, QLatin1Char('0')));
        for (const QString &name : {Quoted, Tabbed, TwoLines})
            list.AddItem(name);
        window.form().ArrangeSpecimens();
        QGuiApplication::clipboard()->clear();
    }
    ~FontActions() override
    {
        if (QWidget *open = QApplication::activePopupWidget())
            open->close();
        letGoOfClosedObjects();
    }

    int rowOf(const QString &name) const
    {
        for (int row = 0; row < list.ListCount(); ++row)
            if (list.List(row) == name)
                return row;
        return -1;
    }
    QPoint rowCentre(int row) const { return list.visualItemRect(list.item(row)).center(); }

    const QString Quoted = QStringLiteral(R"(Quote "Q" \ Sans)");
    const QString Tabbed = QStringLiteral("Tab\there");
    const QString TwoLines = QStringLiteral("Two\nLines");

    MainWindow window{569, 359};
    toolkit::ListBox &list = window.list();
};

} // namespace

// Each item of a specimen's menu acts on the font that specimen shows,
// with the list scrolled so that specimen and row numbers differ.
TEST_F(FontActions, ASpecimensMenuCopiesTheNameOrTheCssOrSelectsTheFont)
{
    const int k = 2;
    list.setTopIndex(rowOf(Quoted) - k);
    ASSERT_EQ(window.specimen(k)->FontName(), Quoted);
    const int top = list.TopIndex();

    QMenu *menu = rightClick(*window.specimen(k));
    ASSERT_NE(menu, nullptr);
    // A specimen never has the keyboard's focus: no keys to name.
    EXPECT_EQ(menuItems(*menu), (QStringList{"&Copy Font Name", "Copy &as CSS", "Copy Specimen as &Image",
                                             "&Select in List", "Show &Details", "Show Si&milar Fonts", "S&tar",
                                             "Font &Kind", "Sa&ve Specimens As\u2026\tCtrl+S"}));
    pressKey(window.form(), Qt::Key_C);
    EXPECT_EQ(clipboardText(), Quoted);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    ASSERT_NE(rightClick(*window.specimen(k)), nullptr);
    pressKey(window.form(), Qt::Key_A);
    EXPECT_EQ(clipboardText(), QStringLiteral(R"(font-family: "Quote \"Q\" \\ Sans";)"));

    // What a click on the specimen does: its row selected, the list where
    // it was, the specimens laid out again with this one highlighted.
    EXPECT_EQ(list.ListIndex(), -1);
    ASSERT_NE(rightClick(*window.specimen(k)), nullptr);
    pressKey(window.form(), Qt::Key_S);
    EXPECT_EQ(list.ListIndex(), top + k);
    EXPECT_EQ(list.TopIndex(), top);
    EXPECT_EQ(window.specimen(k)->BackStyle(), 1);
    EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList());
}

TEST_F(FontActions, AListMenuIsForTheRowUnderThePointer)
{
    for (const QString &name : {QStringLiteral("DejaVu Serif"), QStringLiteral("Test Family 03"), TwoLines}) {
        const int row = rowOf(name);
        list.setTopIndex(row - 1);
        QMenu *menu = rightClick(*list.viewport(), rowCentre(row));
        ASSERT_NE(menu, nullptr) << name.toStdString();
        EXPECT_EQ(
            menuItems(*menu),
            (QStringList{"&Copy Font Name\tCtrl+C", "Copy &as CSS\tCtrl+Shift+C", "Show &Details\tCtrl+I",
                         "Show Si&milar Fonts", "S&tar\tCtrl+D", "Font &Kind", "&Filter by Kind\u2026\tCtrl+Shift+F",
                         "&Only Fonts That Can Show This Text", "Only &Starred Fonts", "C&lear All Filters",
                         "One &Row a Family", "&Names on the Wall", "Sa&ve Specimens As\u2026\tCtrl+S"}));
        pressKey(window.form(), Qt::Key_C);
        EXPECT_EQ(clipboardText(), name);
    }
    ASSERT_NE(rightClick(*list.viewport(), rowCentre(rowOf(TwoLines))), nullptr);
    pressKey(window.form(), Qt::Key_A);
    EXPECT_EQ(clipboardText(), QStringLiteral(R"(font-family: "Two\a Lines";)"));
}

// The Menu key (which the desktop sends as a context menu event of its own)
// and Shift+F10 open the menu for the current row, selected or not.
TEST_F(FontActions, FromTheKeyboardTheMenuIsForTheCurrentRow)
{
    const struct {
        const char *way;
        bool menuKey;
    } ways[] = {{"Shift+F10", false}, {"the Menu key", true}};
    list.setFocus();
    for (const auto &way : ways) {
        for (int i = 0; i < 3; ++i)
            pressKey(list, Qt::Key_Down);
        const int current = list.currentRow();
        ASSERT_GT(current, 0) << way.way;
        if (way.menuKey) {
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), list.mapToGlobal(QPoint()));
            QApplication::sendEvent(&list, &menuKey);
        } else {
            pressKey(list, Qt::Key_F10, Qt::ShiftModifier);
        }
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << way.way;
        pressKey(window.form(), Qt::Key_C);
        EXPECT_EQ(clipboardText(), list.List(current)) << way.way;
    }

    // With no current row there is nothing to copy; what acts on the whole
    // list still does, but for clearing filters when none is on.
    list.setCurrentIndex(QModelIndex());
    pressKey(list, Qt::Key_F10, Qt::ShiftModifier);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (const QAction *item : menu->actions()) {
        const bool copies = item->text().contains(QLatin1String("Copy"));
        const bool clears = item->objectName() == QLatin1String("ClearAllFilters");
        EXPECT_EQ(item->isEnabled(), !copies && !clears) << item->text().toStdString();
    }
}

// Ctrl+C is Qt's own copy of the current row; Ctrl+Shift+C copies it as CSS.
TEST_F(FontActions, KeysInTheListCopyTheCurrentRow)
{
    list.setListIndex(rowOf(Tabbed));
    list.setFocus();
    pressKey(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), Tabbed);
    pressKey(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboardText(), QStringLiteral(R"(font-family: "Tab\9 here";)"));
    // Moving on with the keyboard moves what is copied.
    pressKey(list, Qt::Key_Up);
    pressKey(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), list.List(rowOf(Tabbed) - 1));
    // The CSS key belongs to the list, not to the window.
    window.sampleBox().setFocus();
    QGuiApplication::clipboard()->clear();
    pressKey(window.sampleBox(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboardText(), QString());
}

// Offscreen a drag ends at once; the drag object stays a child of the
// specimen until the event loop deletes it, so its data can be read.
TEST_F(FontActions, DraggingASpecimenDragsItsNameAndAClickStillSelects)
{
    const int k = 3;
    list.setTopIndex(rowOf(Tabbed) - k);
    ASSERT_EQ(window.specimen(k)->FontName(), Tabbed);
    const struct {
        int moved;
        bool drags;
    } cases[] = {{QApplication::startDragDistance() - 1, false}, {QApplication::startDragDistance(), true}};
    for (const auto &c : cases) {
        list.setListIndex(-1);
        toolkit::Label &specimen = *window.specimen(k);
        const QPoint from = specimen.rect().center();
        QTest::mousePress(&specimen, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&specimen, from + QPoint(c.moved, 0));
        const QDrag *drag = specimen.findChild<QDrag *>();
        QTest::mouseRelease(&specimen, Qt::LeftButton, Qt::NoModifier, from + QPoint(c.moved, 0));
        if (c.drags) {
            ASSERT_NE(drag, nullptr) << c.moved;
            ASSERT_NE(drag->mimeData(), nullptr);
            EXPECT_TRUE(drag->mimeData()->hasFormat(QStringLiteral("text/plain")));
            EXPECT_EQ(drag->mimeData()->text(), Tabbed);
            EXPECT_EQ(drag->supportedActions(), Qt::CopyAction);
            EXPECT_FALSE(drag->pixmap().isNull());
            EXPECT_EQ(list.ListIndex(), -1) << "a drag is no click";
        } else {
            EXPECT_EQ(drag, nullptr) << c.moved;
            EXPECT_EQ(list.ListIndex(), list.TopIndex() + k);
        }
        letGoOfClosedObjects();
    }
}

TEST_F(FontActions, FailuresAreReportedAndNoMenuOpens)
{
    WarningCapture warnings;
    // With no rows the first specimen still shows, of no font in the list.
    list.clear();
    window.form().ArrangeSpecimens();
    toolkit::Label &specimen = *window.specimen(0);
    EXPECT_EQ(rightClick(specimen), nullptr);
    QTest::mousePress(&specimen, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QTest::mouseMove(&specimen, QPoint(1 + QApplication::startDragDistance(), 1));
    QTest::mouseRelease(&specimen, Qt::LeftButton, Qt::NoModifier, QPoint(1 + QApplication::startDragDistance(), 1));
    ASSERT_EQ(warnings.messages().size(), 2) << warnings.messages().join(u'\n').toStdString();
    EXPECT_TRUE(warnings.messages().at(0).contains(QStringLiteral("Labels.ContextMenu failed")));
    EXPECT_TRUE(warnings.messages().at(1).contains(QStringLiteral("Labels.DragStart failed")));
    EXPECT_TRUE(window.form().isVisible());
}
