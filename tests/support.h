#pragma once

#include "testing/main_window.h"

#include <QImage>
#include <QString>
#include <QStringList>

// What a control looks like on screen, inside its window, at the screen's
// pixel ratio.
QImage onScreen(QWidget &control);

// The colour of a grabbed picture at a point in logical pixels, on a screen
// of any pixel ratio.
QColor shownAt(const QImage &shown, QPoint point);

// Types a text into a widget key by key, as a keyboard or an input method
// does: a character that no key of Qt Test's makes (non-ASCII) comes as a
// key event of that text.
void typeText(QWidget &widget, const QString &text);

// Captures the warnings that the event boundary writes, for as long as it lives.
class WarningCapture {
public:
    WarningCapture();
    ~WarningCapture();
    const QStringList &messages() const;
};
