#pragma once

#include "fonts/renderer/fixed_point.h"
#include "fonts/renderer/open_faces.h"
#include "fonts/renderer/settings.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>

namespace fonts::renderer {

// The face at the size, and the measures Qt takes from it.

struct SizedFace {
    OpenFace *open = nullptr;
    FT_Face face = nullptr;
    RenderSettings settings;
    Drawing drawing;
    // The load flags of Qt's glyph cache for the settings.
    FT_Int32 loadFlags = 0;
    // A colour bitmap strike's scale to the size asked for, 26.6 fixed point
    // as Qt keeps it.
    Fixed bitmapScale = 64;
    Fixed ascent = 0;
    Fixed descent = 0;
    Fixed leading = 0;
    // Whether glyphs are filled as outlines rather than taken from a cache
    // of drawn glyphs, at this size on this screen.
    bool outlines = false;
};

std::optional<SizedFace> sizeFace(OpenFace *open, const RenderSettings &settings, const SpecimenLook &look,
                                  bool opaqueBackground);

// The glyph loaded as Qt's engine loads it, falling back as it does when
// the font's own bitmaps or hinting fail.
FT_Error loadGlyph(FT_Face face, FT_UInt glyph, FT_Int32 flags);

} // namespace fonts::renderer
