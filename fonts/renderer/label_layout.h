#pragma once

#include "fonts/renderer/fixed_point.h"
#include "fonts/renderer/shaping.h"
#include "fonts/renderer/sized_face.h"

#include <QString>

#include <string>
#include <vector>

namespace fonts::renderer {

// The lines laid out as QLabel lays out plain text.

struct LaidOutLine {
    ShapedLine shaped;
    // Of the line's left end and its baseline, from the extent's top left.
    Fixed x = 0;
    Fixed baseline = 0;
};

struct Layout {
    // The extent, logical pixels.
    int width = 0;
    int height = 0;
    std::vector<LaidOutLine> lines;
    // The characters laid out, which the glyphs' clusters index.
    std::u32string text;
};

// The text's lines, shaped in the face and placed in their extent.
Layout layOut(const SizedFace &sized, const QString &text);

} // namespace fonts::renderer
