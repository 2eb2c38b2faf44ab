#include "font_browser/family_rows.h"

#include "font_browser/list_filters.h"
#include "font_browser/window_options.h"
#include "fonts/families.h"
#include "toolkit/events.h"
#include "toolkit/menu_item.h"

#include <QAction>
#include <QMenu>

namespace {

const QString KeptAs = QStringLiteral("List/OneRowAFamily");

} // namespace

FamilyRows::FamilyRows(ListFilters *filters, QObject *parent)
    : QObject(parent)
    , Filters(filters)
    , OneRowAFamily(new QAction(tr("One &Row a Family"), this))
{
    setObjectName(QStringLiteral("FamilyRows"));
    OneRowAFamily->setObjectName(QStringLiteral("OneRowAFamily"));
    OneRowAFamily->setCheckable(true);
    OneRowAFamily->setChecked(window_options::kept(KeptAs));
    // Connected after: the kept state is applied at load, to the list
    // that then holds every name.
    toolkit::on(OneRowAFamily, &QAction::toggled, this, "OneRowAFamily.Click", &FamilyRows::OneRowAFamily_Click);
}

bool FamilyRows::isOn() const
{
    return OneRowAFamily->isChecked();
}

void FamilyRows::addItem(QMenu &menu)
{
    toolkit::addSettingItem(menu, *OneRowAFamily);
}

void FamilyRows::FontList_Load()
{
    if (isOn())
        showOneRowAFamily();
}

void FamilyRows::showOneRowAFamily()
{
    EveryName = Filters->allFonts();
    const fonts::FamilyNames &names = fonts::installedFamilyNames();
    const QStringList families = names.oneRowAFamily(EveryName, EveryName);
    // A row's family, as the family rows spell it.
    Filters->setAllFonts(families, [&](const QString &name) {
        const QStringList row = names.oneRowAFamily({name}, families);
        return row.value(0, name);
    });
}

void FamilyRows::OneRowAFamily_Click()
{
    if (isOn()) {
        showOneRowAFamily();
    } else {
        // A family's row is among every name, by the same name.
        Filters->setAllFonts(EveryName, [](const QString &name) { return name; });
        EveryName.clear();
    }
    // The list changes at once; a setting that cannot be kept is only
    // this run's.
    if (const QString why = window_options::keep(KeptAs, isOn()); !why.isEmpty())
        qWarning("typorium: %s", qUtf8Printable(tr("One Row a Family is not kept for the next start: %1").arg(why)));
    emit Changed();
}
