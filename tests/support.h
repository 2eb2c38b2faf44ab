#pragma once

#include "font_browser/typorium.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

// What a control looks like on screen, inside its window, at the screen's
// pixel ratio.
QImage onScreen(QWidget &control);

// The colour of a grabbed picture at a point in logical pixels, on a screen
// of any pixel ratio.
QColor shownAt(const QImage &shown, QPoint point);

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
