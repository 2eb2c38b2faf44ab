#pragma once

#include "fonts/renderer/label_layout.h"
#include "fonts/renderer/sized_face.h"

#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include <vector>

namespace fonts::renderer {

// The laid-out glyphs as a vector drawing holds them, for a PDF: outlines
// where the face has them, pictures where it has only bitmaps.

struct GlyphPicture {
    // Where it goes, from the layout's top left.
    QRectF place;
    // In its own colours for a colour bitmap; otherwise its coverage, to be
    // filled with the ink.
    QImage image;
};

struct GlyphDrawing {
    // Every outlined glyph at its place, from the layout's top left, filled
    // by the non-zero rule as FreeType fills them.
    QPainterPath outlines;
    std::vector<GlyphPicture> pictures;
};

// A FreeType outline as a painter's path, y down, its points in 26.6, its
// origin at `at`.
QPainterPath outlinePath(FT_Outline &outline, QPointF at);

// The glyphs loaded at the face's size and axes, unhinted as at any size
// that a printed page takes, emboldened and slanted as the settings say.
GlyphDrawing drawingOf(const SizedFace &sized, const Layout &layout);

} // namespace fonts::renderer
