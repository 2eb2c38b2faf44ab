#pragma once

class QWidget;

namespace app {

// Writes "painted" on stdout once the window has been painted in full for
// the first time, and quits.
void exitAfterFirstPaint(QWidget &window);

} // namespace app
