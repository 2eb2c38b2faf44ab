#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QSize>
#include <QString>

#include <memory>

// Text measured and drawn on worker threads, so that the interface thread
// loads no font engine for it.
//
// Why: Qt's font cache walks every entry it holds each time it takes in a
// new engine once it holds a few hundred, and every engine that a shown
// label's font holds stays in it. A layout of thousands of fonts on the
// interface thread so costs time that grows with the square of their
// number, and keeps every engine loaded. Each worker thread has a font
// cache of its own that holds only the engines of the last fonts it drew,
// so neither happens. (Qt makes engines under one lock of its font
// database, and takes it on every use of a font, so more threads do not
// make new fonts any quicker.)
//
// The picture is Qt's own rendering, through the same QFontMetrics and
// QPainter::drawText that a label uses, onto the colour behind the label.
// Where that would not give the very pixels a label draws for itself (an
// engine that draws in colour, with subpixel antialiasing or without
// antialiasing, which Qt keeps for drawing on a window; a size that is not
// a whole number of device pixels per pixel; a text too large to keep as a
// picture), the text is measured only and the label draws it itself.
namespace toolkit {

// All that a plain-text label's size and pixels depend on.
struct TextLook {
    // Resolved for the label's screen (QWidget::font()).
    QFont font;
    QString text;
    // The label's own alignment, as QLabel::alignment() gives it.
    int alignment = 0;
    QRgb foreground = 0;
    QRgb background = 0;
    qreal pixelRatio = 1.0;
    int dpiX = 0;
    int dpiY = 0;

    bool operator==(const TextLook &other) const;
};
size_t qHash(const TextLook &look, size_t seed = 0);

struct PreparedText {
    // What QLabel::sizeHint() gives for the text in the font.
    QSize extent;
    // The text on its background, extent times the pixel ratio; null where
    // the label must draw the text itself.
    QImage picture;
    // No picture, since the font's engine draws onto a window otherwise.
    bool drawnOtherwise = false;
};

// Whether texts are worth preparing: not once many in a row came back
// without a picture because their engines draw onto a window otherwise (a
// desktop with subpixel antialiasing, where every label would load its
// engine twice, once to measure on a worker and once to draw).
bool preparingText();

// Starts preparing, on worker threads, each look not prepared or under way.
void prepareText(const QList<TextLook> &looks);

// The look prepared, waiting for it if it is under way and preparing it
// first if it is neither. Null when preparing it failed.
std::shared_ptr<const PreparedText> preparedText(const TextLook &look);

// The same for a look prepared or under way; null for one never prepared.
std::shared_ptr<const PreparedText> findPreparedText(const TextLook &look);

// Lets go of the prepared texts found least recently until at most `texts`
// are kept, with at most `bytes` of pictures. A label that holds one keeps
// it; one under way stays.
void forgetPreparedTextBeyond(qint64 bytes, int texts);

// Lets the worker threads give back the engines of the fonts they drew, if
// they hold more than a few: for when the window rests. Says how many
// fonts they let go of, once they have.
int letGoOfPreparingFonts();

// How many prepared texts are kept, and the bytes of their pictures.
struct PreparedTextHeld {
    int texts = 0;
    qint64 bytes = 0;
};
PreparedTextHeld preparedTextHeld();

} // namespace toolkit
