/*
 * Shapes one line of a paragraph with HarfBuzz and places its glyphs from left to right. shapeLine
 * splits the line into runs in visual order and shapes them with a font whose character mapping
 * and advances come from an AdvanceRule, through the callbacks here. It then walks the glyphs with
 * a running pen, adjusting for whole pixels and tabs, and works out the line's advance and natural
 * width. Measuring loads glyphs into the shared FreeType face, so the face must already be at its
 * size and axes.
 */
#include "fonts/renderer/shaping.h"

#include "fonts/renderer/holders.h"

#include <QChar>

#include FT_SYNTHESIS_H
#include <hb-ft.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace fonts::renderer {

namespace {

// HarfBuzz gives strides in bytes, so both pointers advance as char pointers. The rule is not
// const here because advance() remembers what it measures.
void qtAdvances(hb_font_t *, void *data, unsigned int count, const hb_codepoint_t *glyph, unsigned int glyphStride,
                hb_position_t *advance, unsigned int advanceStride, void *)
{
    auto &rule = *static_cast<AdvanceRule *>(data);
    for (unsigned int i = 0; i < count; ++i) {
        *advance = rule.advance(*glyph);
        glyph = reinterpret_cast<const hb_codepoint_t *>(reinterpret_cast<const char *>(glyph) + glyphStride);
        advance = reinterpret_cast<hb_position_t *>(reinterpret_cast<char *>(advance) + advanceStride);
    }
}

hb_bool_t qtGlyph(hb_font_t *, void *data, hb_codepoint_t character, hb_codepoint_t *glyph, void *)
{
    *glyph = static_cast<const AdvanceRule *>(data)->glyphFor(character);
    // Glyph 0 is reported as not found, which lets HarfBuzz try its own fallbacks, such as
    // decomposing the character.
    return *glyph != 0;
}

unsigned int qtGlyphs(hb_font_t *, void *data, unsigned int count, const hb_codepoint_t *character,
                      unsigned int characterStride, hb_codepoint_t *glyph, unsigned int glyphStride, void *)
{
    const auto &rule = *static_cast<const AdvanceRule *>(data);
    for (unsigned int i = 0; i < count; ++i) {
        *glyph = rule.glyphFor(*character);
        // The result is how many leading characters were mapped: if the third of five has no
        // glyph, it is 2, and HarfBuzz deals with that character itself.
        if (*glyph == 0)
            return i;
        character =
            reinterpret_cast<const hb_codepoint_t *>(reinterpret_cast<const char *>(character) + characterStride);
        glyph = reinterpret_cast<hb_codepoint_t *>(reinterpret_cast<char *>(glyph) + glyphStride);
    }
    return count;
}

// HarfBuzz's font functions with Qt's glyphs for characters and Qt's
// advances; the rest are FreeType's through HarfBuzz.
hb_font_funcs_t *qtAdvanceFuncs()
{
    // Built once, on first use, and shared by all later calls. It holds no rule: that arrives
    // through `data`, set on the font in shapeLine.
    static const FontFuncs funcs = [] {
        hb_font_funcs_t *made = hb_font_funcs_create();
        hb_font_funcs_set_nominal_glyph_func(made, qtGlyph, nullptr, nullptr);
        hb_font_funcs_set_nominal_glyphs_func(made, qtGlyphs, nullptr, nullptr);
        hb_font_funcs_set_glyph_h_advances_func(made, qtAdvances, nullptr, nullptr);
        hb_font_funcs_make_immutable(made);
        return FontFuncs(made);
    }();
    return funcs.get();
}

// How far a glyph's box in whole pixels reaches right of its advance, as
// Qt's engine measures the hinted glyph; none when it stays within.
Fixed reachBeyondAdvance(const SizedFace &sized, FT_UInt glyph)
{
    if (loadGlyph(sized.face, glyph, sized.loadFlags) != 0)
        return 0;
    FT_GlyphSlot slot = sized.face->glyph;
    if (sized.settings.embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_GlyphSlot_Embolden(slot);
    // Rounds the right edge up to a whole pixel in 26.6: an edge of 650 becomes 704, which against
    // an advance of 640 reaches 64, one pixel, beyond.
    const Fixed right = (slot->metrics.horiBearingX + slot->metrics.width + 63) & -64;
    return std::max<Fixed>(0, right - roundFixed(slot->advance.x));
}

} // namespace

hb_position_t AdvanceRule::measure(hb_codepoint_t glyph) const
{
    if (loadGlyph(face, glyph, flags) != 0)
        return 0;
    FT_GlyphSlot slot = face->glyph;
    Fixed advance = 0;
    if (slot->format == FT_GLYPH_FORMAT_BITMAP && slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
        // The bitmap's width is in the strike's own pixels; bitmapScale below brings it to the
        // size asked for.
        advance = Fixed(slot->bitmap.width) * 64;
    } else if (design) {
        // From 16.16 to 26.6: 10.5 pixels is 688128, and shifted gives 672.
        advance = slot->linearHoriAdvance >> 10;
    } else {
        // Emboldening widens the slot's advance, so it must come before the advance is read.
        if (embolden)
            FT_GlyphSlot_Embolden(slot);
        advance = roundFixed(slot->advance.x);
    }
    return static_cast<hb_position_t>(multiplied(advance, bitmapScale));
}

// `rule` must belong to the same face, size and axes as `sized`: the advances it remembers are not
// cleared here, and serve later lines too.
ShapedLine shapeLine(const SizedFace &sized, AdvanceRule &rule, const Paragraph &paragraph, int from, int to,
                     Fixed tabStop)
{
    // A line that a line break ends has no width of the spaces before it;
    // the last line counts all of its own.
    int trailing = to;
    if (to < static_cast<int>(paragraph.text.size())) {
        while (trailing > from && QChar::isSpace(paragraph.text[trailing - 1]))
            --trailing;
    }
    Fixed trailingAdvance = 0;
    ShapedLine line;
    // The face may have been resized or varied since the shaper last read it. This precedes the
    // sub-font, which takes its scale from the shaper when created.
    hb_ft_font_changed(sized.open->shaper.get());
    hb_ft_font_set_load_flags(sized.open->shaper.get(), sized.loadFlags & ~FT_LOAD_COLOR);
    // Setting the functions on a sub-font leaves the shared shaper's own in place, and what they
    // don't define falls through to it.
    const Font font(hb_font_create_sub_font(sized.open->shaper.get()));
    hb_font_set_funcs(font.get(), qtAdvanceFuncs(), &rule, nullptr);
    const Buffer buffer(hb_buffer_create());
    const auto *characters = reinterpret_cast<const uint32_t *>(paragraph.text.data());
    const int length = static_cast<int>(paragraph.text.size());

    Fixed pen = 0;
    // The first glyph of the line's logically last character.
    std::optional<FT_UInt> lastGlyph;
    std::uint32_t lastCluster = 0;
    for (const Run &run : visualOrder(runsOf(paragraph.text, paragraph.levels, from, to, paragraph.level))) {
        hb_buffer_clear_contents(buffer.get());
        // The whole paragraph is passed with the run as a range in it, so joining scripts see
        // their neighbours across run edges. Clusters are therefore paragraph indexes, which the
        // lookups below rely on.
        hb_buffer_add_utf32(buffer.get(), characters, length, static_cast<unsigned>(run.start), run.length);
        hb_buffer_set_direction(buffer.get(), run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), run.script);
        hb_buffer_set_language(buffer.get(), hb_language_get_default());
        hb_buffer_set_flags(buffer.get(),
                            hb_buffer_flags_t((run.start == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                              (run.start + run.length == length ? HB_BUFFER_FLAG_EOT : 0)));
        hb_shape(font.get(), buffer.get(), sized.features.data(), static_cast<unsigned>(sized.features.size()));
        unsigned int count = 0;
        const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        const bool reversed = run.level % 2;
        for (unsigned int i = 0; i < count; ++i) {
            Fixed advance = positions[i].x_advance;
            // Qt places glyphs in whole pixels where it does not at
            // fractions.
            if (!sized.drawing.fractions)
                advance = roundFixed(advance);
            // With stops 5120 apart and the pen at 6400, the advance is 2 * 5120 - 6400 = 3840. A
            // pen exactly on a stop moves on to the next.
            if (paragraph.text[infos[i].cluster] == U'\t' && tabStop > 0) {
                // To the next tab stop from the line's start.
                advance = (pen / tabStop + 1) * tabStop - pen;
            }
            // HarfBuzz's y points up and a placed glyph's points down, hence the sign. Offsets
            // shift the glyph but not the pen.
            line.glyphs.push_back(PlacedGlyph{infos[i].codepoint, pen + positions[i].x_offset, -positions[i].y_offset,
                                              infos[i].cluster, advance});
            pen += advance;
            // Compared by logical index, so trailing spaces are found wherever a right-to-left run
            // puts them.
            if (static_cast<int>(infos[i].cluster) >= trailing)
                trailingAdvance += advance;
            // Right-to-left glyphs come out in visual order, so within one cluster the last
            // visited is logically first; left to right, the first visited is kept.
            const bool later =
                !lastGlyph || infos[i].cluster > lastCluster || (infos[i].cluster == lastCluster && reversed);
            if (later) {
                lastGlyph = infos[i].codepoint;
                lastCluster = infos[i].cluster;
            }
        }
    }
    line.advance = pen;
    line.width = pen - trailingAdvance;
    // `from < to` guards the index to - 1 on an empty line. A line ending in a space gets no extra
    // reach.
    if (lastGlyph && from < to && !QChar::isSpace(paragraph.text[to - 1]))
        line.width += reachBeyondAdvance(sized, *lastGlyph);
    return line;
}

} // namespace fonts::renderer
