#pragma once

#include "testing/main_window.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

class QMenu;

// What a control looks like on screen, inside its window, at the screen's
// pixel ratio.
QImage onScreen(QWidget &control);

// The colour of a grabbed picture at a point in logical pixels, on a screen
// of any pixel ratio.
QColor shownAt(const QImage &shown, QPoint point);

// Captures the warnings that the event boundary writes, for as long as it lives.
class WarningCapture {
public:
    WarningCapture();
    ~WarningCapture();
    const QStringList &messages() const;
};

// What a user does, delivered as the desktop delivers it: through the
// control's window, so that a right-click opens a context menu as it is
// pressed, keys go to an open popup first and shortcuts are looked up.

// Right-clicks a control at a point (its centre by default) and gives the
// context menu that opened, or null.
QMenu *rightClick(QWidget &control, QPoint at = {});
// Presses and releases a key while the control's window has the focus.
void pressKey(QWidget &control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types a text key by key into the control's window, as a keyboard or an
// input method does: a character that no key of Qt Test's makes (beyond
// ASCII) comes as a key event of that text to the control with the focus.
void typeText(QWidget &control, const QString &text);
// A menu's items as it shows them: the text and, after a tab, the shortcut.
QStringList menuItems(const QMenu &menu);
// The list's rows, top to bottom.
QStringList rowsOf(const toolkit::ListBox &list);
// Turns the wheel over a control, in eighths of a degree (120 is a notch),
// as a real wheel does: a control that ignores it passes it on to its
// container.
void turnWheel(QWidget &control, int eighths);

// Where a table of an OpenType font file lies in it (not a collection's),
// read from the file's table directory: its offset and length in bytes;
// none when the directory names no such table.
struct SfntTable {
    qint64 offset = 0;
    qint64 length = 0;
};
std::optional<SfntTable> sfntTableIn(const QByteArray &file, const char *tag);

// Families of one, two and three times the pinned line height in turn,
// added to the process's fonts for as long as this lives.
class MixedHeights {
public:
    explicit MixedHeights(int count);
    ~MixedHeights();
    int added() const { return int(m_ids.size()); }
    const QStringList &families() const { return m_families; }

private:
    QTemporaryDir m_dir;
    QList<int> m_ids;
    QStringList m_families;
};
