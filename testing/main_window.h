#pragma once

#include "font_browser/typorium.h"
#include "testing/controls.h"

#include <memory>

namespace detail {
// Made before the controls that find their way into it.
struct OwnedMainWindow {
    std::unique_ptr<Typorium> owned = std::make_unique<Typorium>();
};
} // namespace detail

// The main window, loaded and shown at a given client size (on whatever
// platform the process runs, offscreen in the tests), with its controls
// found by name as a user's tools see them.
class MainWindow : private detail::OwnedMainWindow, public MainWindowControls {
public:
    explicit MainWindow(int width = 569, int height = 359);

    Typorium &form() { return *owned; }
    // Resizes the window and lets the event loop deliver what follows.
    void resizeClient(int width, int height);

    // Adds rows so that the list holds at least this many (names of the
    // pinned families, repeated), then lays out again.
    void fillListTo(int rows);
};
