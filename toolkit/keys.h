#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QWidget;

namespace toolkit {

// The desktop's keys for a standard action, and these others as well: the
// ones a desktop may lack (the offscreen platform knows no Quit key) or
// that some keyboards need (Ctrl+= where Plus takes Shift).
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, const QList<QKeySequence> &others = {});

// An action of a window that only keys trigger, named so that its event
// can be. With Qt::WindowShortcut it acts wherever the focus is in the
// window; with Qt::ApplicationShortcut in every window of the program.
QAction *addKeyAction(QWidget *window, const QString &name, const QList<QKeySequence> &keys,
                      Qt::ShortcutContext context = Qt::WindowShortcut);

} // namespace toolkit
