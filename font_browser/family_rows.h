#pragma once

#include <QObject>
#include <QStringList>

class ListFilters;
class QAction;
class QMenu;

// "One Row a Family", a checkable item of the list's context menu, off
// until a user turns it on and then on at every start until it is turned
// off (window_options.h): the list holds each family once, under the first
// name its faces give (fonts::FamilyNames), rather than every name Qt lists
// for it. A selected or first visible row of a sub-family becomes its
// family's row; turned off, every name comes back and the family's row
// stays selected. The list's filters narrow the family rows as they narrow
// every name. Turning it on or off raises Changed once the list holds its
// rows.
class FamilyRows : public QObject {
    Q_OBJECT
public:
    FamilyRows(ListFilters *filters, QObject *parent);

    void addItem(QMenu &menu);
    bool isOn() const;
    // At start-up, once the list holds every name: one row a family, where
    // the option is on.
    void FontList_Load();

signals:
    void Changed();

private:
    void OneRowAFamily_Click();
    void showOneRowAFamily();

    ListFilters *Filters;
    QAction *OneRowAFamily;
    // While it is on: every name the list held when it was turned on.
    QStringList EveryName;
};
