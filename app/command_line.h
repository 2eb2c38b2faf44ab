#pragma once

namespace app {

// What the program is asked for on its command line and in its
// environment. Qt's own options (-platform, -geometry, -style, ...) stay in
// argv for QApplication to read.
struct Options {
    // A platform named with -platform or QT_QPA_PLATFORM: Qt opens that,
    // which need not be a display.
    bool platformNamed = false;
    // --exit-after-first-paint or TYPORIUM_EXIT_AFTER_FIRST_PAINT: write
    // "painted" on stdout once the window has been painted in full for the
    // first time, and quit. The launch benchmark times that.
    bool exitAfterFirstPaint = false;
};

// Reads the options. --help and --version are answered on stdout at once
// and end the program, without a display.
Options readCommandLine(int argc, char **argv);

} // namespace app
