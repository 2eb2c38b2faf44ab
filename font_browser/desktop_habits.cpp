#include "font_browser/find_field.h"
#include "font_browser/typorium.h"

#include "toolkit/events.h"
#include "toolkit/keys.h"

#include <QAction>

void Typorium::addDesktopHabits()
{
    using toolkit::addKeyAction;
    using toolkit::on;
    using toolkit::standardKeys;

    FontFind = new FindField(QStringLiteral("FontFind"), FontList, this);
    on(FontFind, &FindField::Pick, this, "FontFind.Pick", &Typorium::FontFind_Pick);

    on(addKeyAction(this, QStringLiteral("FindAction"), standardKeys(QKeySequence::Find)), &QAction::triggered, this,
       "FindAction.Triggered", &Typorium::FindAction_Triggered);
}

void Typorium::FindAction_Triggered()
{
    FontFind->open();
}

void Typorium::FontFind_Pick(int row)
{
    // As every selection does, this lays the specimens out from the list's
    // first visible row with the found font's highlighted.
    FontList->setListIndex(row);
}
