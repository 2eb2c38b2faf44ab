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

// With --exit-after-first-paint among the arguments, or TYPORIUM_EXIT_AFTER_FIRST_PAINT
// set, the program writes "painted" on stdout once the window has been painted
// in full for the first time, and quits: the launch benchmark times that.
bool exitAfterFirstPaintAsked(int argc, char **argv);
void exitAfterFirstPaint(QWidget &window);

} // namespace app
