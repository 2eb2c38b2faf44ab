#include "toolkit/menu_item.h"

#include <QAction>
#include <QMenu>

namespace toolkit {

QAction *addSettingItem(QMenu &menu, QAction &setting)
{
    QAction *item = menu.addAction(setting.text());
    item->setObjectName(setting.objectName());
    item->setCheckable(setting.isCheckable());
    item->setChecked(setting.isChecked());
    item->setEnabled(setting.isEnabled());
    item->setShortcuts(setting.shortcuts());
    item->setToolTip(setting.toolTip());
    // The setting raises its own events, through the event boundary of
    // whoever handles them.
    QObject::connect(item, &QAction::triggered, &setting, [&setting, item] {
        if (setting.isCheckable())
            setting.setChecked(item->isChecked());
        else
            setting.trigger();
    });
    return item;
}

} // namespace toolkit
