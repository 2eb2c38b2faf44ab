#pragma once

#include <functional>

class QWidget;

namespace app {

// Calls `then` once the window has been painted in full for the first
// time, in the event loop's next turn: work that the first page need not
// wait for starts there.
void afterFirstPaint(QWidget &window, std::function<void()> then);

// Writes "painted" on stdout once the window has been painted in full for
// the first time, and quits.
void exitAfterFirstPaint(QWidget &window);

} // namespace app
