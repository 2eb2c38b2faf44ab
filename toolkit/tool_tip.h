#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace toolkit {

// Shows a text as a tooltip just as it is written (plain_text.h). It stays
// up while the pointer is inside area (global coordinates), or inside the
// widget when area is empty.
void showPlainToolTip(const QPoint &globalPosition, const QString &text, QWidget *widget, const QRect &area = {});

// From now on, Escape closes a tooltip that is shown, in any window of the
// program, and does nothing else then: content that appears on hover can
// be put away without moving the pointer (Qt on Linux hides a tooltip only
// when the pointer leaves or a button is pressed). Once is enough.
void closeToolTipsOnEscape();

} // namespace toolkit
