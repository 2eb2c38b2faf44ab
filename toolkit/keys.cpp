/*
 * Merges the desktop's key bindings with extra ones and hangs the result on a window as an action.
 */
#include "toolkit/keys.h"

#include <QAction>
#include <QWidget>

namespace toolkit {

QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, const QList<QKeySequence> &others)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    for (const QKeySequence &other : others) {
        if (!keys.contains(other))
            keys.append(other);
    }
    return keys;
}

QAction *addKeyAction(QWidget *window, const QString &name, const QList<QKeySequence> &keys,
                      Qt::ShortcutContext context)
{
    auto *action = new QAction(window);
    action->setObjectName(name);
    action->setShortcuts(keys);
    action->setShortcutContext(context);
    // Being the window's child only settles ownership; Qt matches the shortcuts once the action is
    // added to a widget.
    window->addAction(action);
    return action;
}

} // namespace toolkit
