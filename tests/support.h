#pragma once

#include "font_browser/typorium.h"

#include <QString>
#include <QStringList>

#include <memory>

// Captures the warnings that the event boundary writes, for as long as it lives.
class WarningCapture {
public:
    WarningCapture();
    ~WarningCapture();
    const QStringList &messages() const;
};

// The main window, loaded and shown on the offscreen platform at a given
// client size, with its controls found by name as a user's tools see them.
class MainWindow {
public:
    explicit MainWindow(int width = 569, int height = 359);
    ~MainWindow();

    Typorium &form() { return *m_form; }
    void resizeClient(int width, int height);

    toolkit::TextBox &sizeBox() const;
    toolkit::TextBox &sampleBox() const;
    toolkit::ListBox &list() const;
    toolkit::CheckBox &cap() const;
    QPushButton &button(const char *name) const;
    toolkit::Frame &frame() const;
    // Specimen i, or null when it was never loaded.
    toolkit::Label *specimen(int i) const;
    // The visible specimens, in index order, stopping at the first hidden one.
    int visibleSpecimens() const;

    // Adds rows so that the list holds at least this many (names of the
    // pinned families, repeated), then lays out again.
    void fillListTo(int rows);

private:
    std::unique_ptr<Typorium> m_form;
};
