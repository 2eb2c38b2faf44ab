#pragma once

#include "toolkit/check_box.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/text_box.h"

#include <QPushButton>

class Typorium;

// The main window's controls, found by their design names and kinds as a
// user's tools see them. A fixed control that is missing, or of another
// kind, is refused (toolkit::ToolkitFailure); a specimen that was never
// loaded is null.
class MainWindowControls {
public:
    explicit MainWindowControls(const Typorium &window);

    toolkit::TextBox &sizeBox() const;
    toolkit::TextBox &sampleBox() const;
    toolkit::ListBox &list() const;
    toolkit::CheckBox &cap() const;
    // FontSizeUp, FontSizeDown or AboutButton.
    QPushButton &button(const char *name) const;
    toolkit::Frame &frame() const;
    // Specimen i, or null when it was never loaded.
    toolkit::Label *specimen(int i) const;
    // The visible specimens, in index order, stopping at the first hidden one.
    int visibleSpecimens() const;

private:
    const Typorium *m_window;
};
