#pragma once

#include "fonts/specimen_face.h"
#include "fonts/specimen_style.h"

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QRgb>
#include <QSize>
#include <QString>

#include <memory>

typedef struct _FcConfig FcConfig;

// A specimen's extent and picture, drawn with the font stack itself:
// fontconfig chooses the face and gives its rendering settings, FriBidi
// orders the text, HarfBuzz shapes it, FreeType draws the glyphs, and they
// are composited onto the colour behind the text. No Qt font engine is
// made, so any number of threads can draw at once, each with a FreeType
// library and faces of its own.
//
// The text is laid out as a QLabel lays out plain text in its default
// alignment (left, or right for text that starts right to left, centred
// vertically), with Qt's own rules: the extent is what
// QFontMetrics::boundingRect gives and so the label's size hint, a line
// break starts a line as high as the face's ascent and descent with its
// leading between, and the glyphs are placed and blended as Qt's raster
// engine places and blends them on a window. A character the face lacks
// is drawn as the face's own missing glyph, never from another font.
namespace fonts {

// All that a specimen's extent and picture depend on.
struct SpecimenLook {
    QString family;
    bool bold = false;
    double points = 0;
    QString text;
    // The screen's logical dots per inch (vertically, as fonts are sized),
    // and its device pixels per logical pixel.
    int dpi = 96;
    double pixelRatio = 1.0;
    QRgb foreground = 0;
    // Opaque, or transparent for a picture to be drawn over what is behind
    // it (then without subpixel antialiasing or gamma, which need to know).
    QRgb background = 0;
    // The part of the extent that the picture covers at most, from its top
    // left corner, logical pixels; empty for all of it.
    QSize clip;
    // The features and axes the text is set with; plain by default.
    SpecimenStyle style;

    bool operator==(const SpecimenLook &other) const = default;
};
size_t qHash(const SpecimenLook &look, size_t seed = 0);

struct Specimen {
    // Logical pixels.
    QSize extent;
    // The extent (or its clip) in device pixels, with the device pixel
    // ratio set; null when nothing can be drawn (no face by that name, an
    // empty extent).
    QImage picture;
};

// The specimen, drawn on the calling thread. The rendering settings come
// from `settings`'s rules, or the current configuration's when null.
Specimen renderSpecimen(const SpecimenLook &look, FcConfig *settings = nullptr);

// The same in two steps, for those who want the extent before the picture:
// the face's settings and the text laid out in it (a face chosen already,
// see specimenFace), then the glyphs drawn. Each step on any thread; a face
// is never shared between threads, the second opens its own where it has
// to. Measuring gives null where the face cannot be opened.
class MeasuredSpecimen;
std::shared_ptr<const MeasuredSpecimen> measureSpecimen(const SpecimenFace &face, const SpecimenLook &look,
                                                        FcConfig *settings = nullptr);
// Another text measured as `like` was, in its face, look and settings:
// fontconfig is not asked again, which costs more than laying out a
// character or two (the details window's grid of characters asks this for
// each of thousands).
std::shared_ptr<const MeasuredSpecimen> remeasureSpecimen(const MeasuredSpecimen &like, const QString &text);
QSize extentOf(const MeasuredSpecimen &measured);
QImage drawSpecimen(const MeasuredSpecimen &measured);

// The specimen as a vector drawing holds it, in the logical pixels of its
// extent from its top left: the glyphs the window draws, as outlines, or as
// pictures where the face has bitmaps alone (a colour font's in colour),
// and the text's words, each with the box its glyphs span from the line's
// ascent to its descent, so that text can be laid over the glyphs that
// show it, whichever glyphs the features chose and whether or not the face
// has its characters.
struct SpecimenVectors {
    QPainterPath outlines;
    struct Picture {
        QRectF place;
        // In its own colours, or its coverage (QImage::Format_Alpha8) to be
        // filled with the ink.
        QImage image;
    };
    QList<Picture> pictures;
    struct Word {
        QString text;
        QRectF box;
        double baseline = 0;
    };
    QList<Word> words;
};
SpecimenVectors vectorsOf(const MeasuredSpecimen &measured);

// Closes the faces that the calling thread opened, all but the `kept` it
// used last. Says how many it closed.
int closeFacesBeyond(int kept);

} // namespace fonts
