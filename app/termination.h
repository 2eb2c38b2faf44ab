#pragma once

class QWidget;

namespace app {

// Closes the window, as its close box would, when the session asks the
// program to end (SIGTERM, SIGINT, SIGHUP), so that it ends cleanly.
void closeOnTerminationSignals(QWidget &window);

} // namespace app
