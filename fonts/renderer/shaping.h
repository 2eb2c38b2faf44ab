#pragma once

#include "fonts/renderer/bidi.h"
#include "fonts/renderer/fixed_point.h"
#include "fonts/renderer/sized_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace fonts::renderer {

// The text shaped by HarfBuzz, in visual order (bidi.h).

struct PlacedGlyph {
    FT_UInt glyph = 0;
    // From the line's start and its baseline, y down.
    Fixed x = 0;
    Fixed y = 0;
    // Its place in the paragraph's characters (the first character of its
    // cluster) and its advance, which a sheet's text over the glyphs needs.
    std::uint32_t cluster = 0;
    Fixed advance = 0;
};

struct ShapedLine {
    std::vector<PlacedGlyph> glyphs;
    // The advance of everything on the line, spaces at either end too.
    Fixed advance = 0;
    // The advance, and as much again as the line's last glyph reaches
    // beyond its own advance, as Qt measures a line's natural width.
    Fixed width = 0;
};

// Qt's advance for a glyph, which HarfBuzz then adjusts by the font's
// positioning: the outline's advance as designed where glyphs are placed at
// fractions of pixels, the hinted glyph's in whole pixels otherwise.
struct AdvanceRule {
    const OpenFace *open = nullptr;
    FT_Face face = nullptr;
    FT_Int32 flags = 0;
    bool design = false;
    bool embolden = false;
    Fixed bitmapScale = 64;
    // The advances found so far: a text repeats its glyphs.
    std::unordered_map<hb_codepoint_t, hb_position_t> known;

    // Qt's glyph for a character: from the Unicode map, a space for a
    // no-break space or a tab the face lacks, else from a symbol map.
    FT_UInt glyphFor(hb_codepoint_t character) const
    {
        FT_UInt glyph = FT_Get_Char_Index(face, character);
        if (!glyph && (character == 0xA0 || character == 0x09))
            glyph = FT_Get_Char_Index(face, 0x20);
        if (!glyph && open->symbolMap) {
            FT_Set_Charmap(face, open->symbolMap);
            glyph = FT_Get_Char_Index(face, character);
            FT_Set_Charmap(face, open->unicodeMap);
            if (!glyph && open->symbolFont && character < 0x100)
                glyph = FT_Get_Char_Index(face, character + 0xF000);
        }
        return glyph;
    }

    hb_position_t advance(hb_codepoint_t glyph)
    {
        const auto found = known.find(glyph);
        if (found != known.end())
            return found->second;
        const hb_position_t measured = measure(glyph);
        known.emplace(glyph, measured);
        return measured;
    }

private:
    hb_position_t measure(hb_codepoint_t glyph) const;
};

// One line (`from` to `to` of the paragraph) shaped, with its glyphs placed
// from its start; tabs to stops `tabStop` apart, where not zero.
ShapedLine shapeLine(const SizedFace &sized, AdvanceRule &rule, const Paragraph &paragraph, int from, int to,
                     Fixed tabStop);

} // namespace fonts::renderer
