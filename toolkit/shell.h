#pragma once

class QString;
class QWidget;

namespace toolkit {

// The client area of a window, in its own pixels.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

Rect GetClientRect(const QWidget &window);

// The desktop's alert sound. Counted, so that tests can hear it.
void Beep();
int beepCount();

// Closes every window at once and leaves the event loop.
void EndProgram();

inline constexpr int SW_SHOWDEFAULT = 10;

// Hands an address to the desktop's default handler with the "open"
// operation; whether the handler managed it is not known. Only http and
// https addresses are handed on: anything else (a local program, a
// script) is refused. Parameters, directory and show command are the
// handler's business and ignored.
bool ShellExecute(QWidget *owner, const QString &operation, const QString &file, const QString &parameters,
                  const QString &directory, int showCommand);

} // namespace toolkit
