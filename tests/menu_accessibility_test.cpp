#include "support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTest>

// What an assistive technology finds of each item of a context menu, on
// every opening: the menus delete themselves when they close, and an item
// that a later menu shows must not be one that an earlier menu left behind.
TEST(MenuAccessibility, EveryItemOfEveryOpeningOfEachMenuIsFoundInThatMenu)
{
    MainWindow window;
    window.list().setListIndex(1);
    const struct {
        const char *menu;
        QWidget *control;
        QPoint at;
    } menus[] = {
        {"the list's", window.list().viewport(), window.list().visualItemRect(window.list().item(1)).center()},
        {"a specimen's", window.specimen(0), {}},
    };
    for (const auto &menu : menus) {
        for (int opening = 1; opening <= 3; ++opening) {
            QMenu *open = rightClick(*menu.control, menu.at);
            ASSERT_NE(open, nullptr) << menu.menu << " menu, opening " << opening;
            QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(open);
            ASSERT_NE(shown, nullptr);
            const QList<QAction *> items = open->actions();
            ASSERT_EQ(shown->childCount(), items.size());
            int named = 0;
            for (int i = 0; i < items.size(); ++i) {
                const std::string where = std::string(menu.menu) + " menu, opening " + std::to_string(opening) +
                                          ", item " + items.at(i)->text().toStdString();
                QAccessibleInterface *item = shown->child(i);
                ASSERT_NE(item, nullptr) << where;
                EXPECT_TRUE(item->isValid()) << where;
                ASSERT_NE(item->parent(), nullptr) << where;
                EXPECT_EQ(item->parent()->object(), open) << where;
                if (items.at(i)->isSeparator())
                    continue;
                EXPECT_EQ(item->role(), QAccessible::MenuItem) << where;
                EXPECT_EQ(item->text(QAccessible::Name), QString(items.at(i)->text()).remove(u'&')) << where;
                ++named;
            }
            EXPECT_GE(named, 3) << menu.menu;
            QTest::keyClick(open, Qt::Key_Escape);
            // As the event loop deletes a closed menu.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}
