#pragma once

#include <QApplication>

#include <memory>

namespace app {

// Opens the desktop's display. Where none can be opened it says so in one
// line on stderr and returns null, instead of letting the platform plugin
// abort the process. A named platform (platformNamed) is opened whether or
// not a display is set.
std::unique_ptr<QApplication> openDisplay(int &argc, char **argv, bool platformNamed);

} // namespace app
