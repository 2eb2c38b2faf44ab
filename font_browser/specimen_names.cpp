/*
 * Keeps one on/off setting in a checkable action: its checked state comes from the kept options at
 * construction, and each later toggle writes it back, then raises Changed.
 */
#include "font_browser/specimen_names.h"

#include "font_browser/window_options.h"
#include "toolkit/events.h"
#include "toolkit/menu_item.h"

#include <QAction>
#include <QMenu>

namespace {

const QString KeptAs = QStringLiteral("Specimens/NamesOnTheWall");

} // namespace

SpecimenNames::SpecimenNames(QObject *parent)
    : QObject(parent)
    , NamesOnTheWall(new QAction(tr("&Names on the Wall"), this))
{
    setObjectName(QStringLiteral("SpecimenNames"));
    NamesOnTheWall->setObjectName(QStringLiteral("NamesOnTheWall"));
    NamesOnTheWall->setCheckable(true);
    NamesOnTheWall->setChecked(window_options::kept(KeptAs));
    // Connected after setChecked, so that restoring a kept "on" neither writes it back nor raises
    // Changed.
    toolkit::on(NamesOnTheWall, &QAction::toggled, this, "NamesOnTheWall.Click", &SpecimenNames::NamesOnTheWall_Click);
}

bool SpecimenNames::isOn() const
{
    return NamesOnTheWall->isChecked();
}

void SpecimenNames::addItem(QMenu &menu)
{
    toolkit::addSettingItem(menu, *NamesOnTheWall);
}

void SpecimenNames::NamesOnTheWall_Click()
{
    // The action already holds the new state here; a failed write only warns, and the choice still
    // applies for this run.
    if (const QString why = window_options::keep(KeptAs, isOn()); !why.isEmpty())
        qWarning("typorium: %s", qUtf8Printable(tr("Names on the Wall is not kept for the next start: %1").arg(why)));
    emit Changed();
}
