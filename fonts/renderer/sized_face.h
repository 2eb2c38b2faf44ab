#pragma once

#include "fonts/renderer/fixed_point.h"
#include "fonts/renderer/open_faces.h"
#include "fonts/renderer/settings.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <optional>
#include <string>
#include <vector>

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
    // The look's features, for shaping; its axes are set on the face.
    std::vector<hb_feature_t> features;
};

std::optional<SizedFace> sizeFace(OpenFace *open, const RenderSettings &settings, const SpecimenLook &look,
                                  bool opaqueBackground);

// The style's axes set over the face's coordinates as they stand (its
// named instance's, or the defaults), axes the face lacks left out, and
// values beyond an axis's ends taken to its end; a face that is not
// variable stays as it is. Says whether it set any.
bool varyAxes(FT_Face face, const std::vector<std::string> &variations);

// The glyph loaded as Qt's engine loads it, falling back as it does when
// the font's own bitmaps or hinting fail.
FT_Error loadGlyph(FT_Face face, FT_UInt glyph, FT_Int32 flags);

} // namespace fonts::renderer
