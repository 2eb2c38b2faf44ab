#pragma once

class QAction;
class QMenu;

namespace toolkit {

// Adds to a menu an item of its own that shows a setting kept in an action
// elsewhere (its text, name, check state and whether it is enabled), and
// sets it when chosen. A menu that deletes itself once it closes takes its
// items with it; sharing one action among such menus would not do: an
// accessibility client knows an item by its action, as it was in the first
// menu that showed it, and hears nothing of it in any later menu.
QAction *addSettingItem(QMenu &menu, QAction &setting);

} // namespace toolkit
