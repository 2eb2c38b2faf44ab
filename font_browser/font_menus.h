#pragma once

#include <QString>

#include <functional>

class QMenu;
class QWidget;

// The two context menus, of a list row and of a specimen, each built anew
// for one family from the calls the window gives: every menu has items of
// its own, as a screen reader knows an item by its action as the first
// menu that showed it had it. Each menu deletes itself when it closes.
class FontMenus {
public:
    struct Calls {
        // The items that act on a family; with the key named where it works
        // (the list's menu).
        std::function<void(QMenu &, const QString &family, bool withKey)> addShowDetailsItem;
        std::function<void(QMenu &, const QString &family, bool withKey)> addStarItem;
        // The Font Kind submenu, and Show Similar Fonts.
        std::function<void(QMenu &, const QString &family)> addFontKindMenu;
        std::function<void(QMenu &, const QString &family)> addShowSimilarItem;
        std::function<void(QMenu &, int index)> addCopySpecimenImageItem;
        std::function<void(QMenu &)> addListFilterItems;
        // The list's options around the filters: one row a family, names
        // above the specimens.
        std::function<void(QMenu &)> addListOptionItems;
        std::function<void(QMenu &)> addSaveSpecimensItem;
        // Select in List: the specimen's font selected in the list.
        std::function<void(int index)> selectInList;
    };

    FontMenus(QWidget *owner, Calls calls);

    // The menu of a list row, or, for no family, of the list itself.
    QMenu *listMenu(const QString &family) const;
    // The menu of specimen `index`, which shows this family.
    QMenu *specimenMenu(int index, const QString &family) const;

private:
    QWidget *m_owner;
    Calls m_calls;
};
