#pragma once

#include <QApplication>

#include <memory>

namespace app {

// Opens the desktop's display. Where none can be opened it says so in one
// line on stderr and returns null, instead of letting the platform plugin
// abort the process.
std::unique_ptr<QApplication> openDisplay(int &argc, char **argv);

// Closes the window, as its close box would, when the session asks the
// program to end (SIGTERM, SIGINT, SIGHUP), so that it ends cleanly.
void closeOnTerminationSignals(QWidget &window);

} // namespace app
