#include "fonts/renderer/raster.h"

#include "fonts/renderer/fixed_point.h"

#include FT_GLYPH_H
#include FT_LCD_FILTER_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <vector>

namespace fonts::renderer {

namespace {

// Positions within a device pixel at which Qt draws glyphs apart, where
// glyphs are placed at fractions of pixels.
constexpr int SubpixelPositions = 4;

// Where Qt places glyphs at fractions of pixels, it draws each at one of a
// few positions within its pixel (the fraction rounded down, a 64th of a
// pixel nudged up); elsewhere at its pixel.
Fixed subpixelPosition(Fixed position, bool fractions)
{
    if (!fractions || position == 0)
        return 0;
    const Fixed fraction = position - floorFixed(position) + 1;
    return (fraction * SubpixelPositions / 64) * 64 / SubpixelPositions;
}

// A glyph drawn by FreeType, kept while a specimen is painted: a text
// repeats its glyphs, at the same few positions within a pixel.
struct DrawnGlyph {
    FT_Bitmap bitmap{};
    int left = 0;
    int top = 0;
    std::vector<unsigned char> pixels;
};
using DrawnGlyphs = std::unordered_map<std::uint64_t, std::optional<DrawnGlyph>>;

DrawnGlyph keptCopy(const FT_GlyphSlot slot)
{
    DrawnGlyph drawn;
    drawn.bitmap = slot->bitmap;
    drawn.left = slot->bitmap_left;
    drawn.top = slot->bitmap_top;
    const int pitch = std::abs(slot->bitmap.pitch);
    drawn.pixels.resize(static_cast<size_t>(pitch) * slot->bitmap.rows);
    for (unsigned int row = 0; row < slot->bitmap.rows; ++row) {
        const unsigned char *from = slot->bitmap.pitch >= 0
                                        ? slot->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * pitch
                                        : slot->bitmap.buffer - static_cast<std::ptrdiff_t>(row) * pitch;
        std::copy_n(from, pitch, drawn.pixels.begin() + static_cast<std::ptrdiff_t>(row) * pitch);
    }
    drawn.bitmap.pitch = pitch;
    drawn.bitmap.buffer = drawn.pixels.data();
    return drawn;
}

void drawGlyph(Canvas &canvas, DrawnGlyphs &drawnGlyphs, const SizedFace &sized, FT_UInt glyph, Fixed x, Fixed y,
               double ratio, QRgb colour)
{
    FT_Face face = sized.face;
    FT_Matrix scale{static_cast<FT_Fixed>(std::lround(ratio * 0x10000)), 0, 0,
                    static_cast<FT_Fixed>(std::lround(ratio * 0x10000))};
    if (sized.settings.matrix)
        FT_Matrix_Multiply(&*sized.settings.matrix, &scale);
    FT_Int32 flags = sized.loadFlags;
    const Drawing &drawing = sized.drawing;
    // Glyphs taken from Qt's cache are drawn at a few positions within a
    // pixel and unhinted when scaled; outlines at their very place.
    Fixed offset = 0;
    int left = static_cast<int>(floorFixed(x) / 64);
    if (sized.outlines) {
        offset = x - floorFixed(x);
    } else {
        offset = subpixelPosition(x, drawing.fractions && drawing.coverage != Coverage::Mono);
        if (ratio != 1.0)
            flags = (flags & ~FT_LOAD_TARGET_(FT_LOAD_TARGET_MODE(flags))) | FT_LOAD_NO_HINTING;
    }
    const int baseline = sized.outlines ? static_cast<int>(floorFixed(y) / 64) : static_cast<int>(roundFixed(y) / 64);
    FT_Vector delta{static_cast<FT_Pos>(offset), sized.outlines ? static_cast<FT_Pos>(-(y - floorFixed(y))) : 0};
    const std::uint64_t key =
        std::uint64_t(glyph) << 16 | std::uint64_t(offset & 0xFF) << 8 | std::uint64_t(-delta.y & 0xFF);
    if (const auto kept = drawnGlyphs.find(key); kept != drawnGlyphs.end()) {
        if (kept->second)
            blendGlyph(canvas, kept->second->bitmap, left + kept->second->left, baseline - kept->second->top, colour,
                       drawing);
        return;
    }
    if (FT_IS_SCALABLE(face))
        FT_Set_Transform(face, &scale, &delta);
    if (loadGlyph(face, glyph, flags) != 0) {
        drawnGlyphs.emplace(key, std::nullopt);
        return;
    }
    FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_BITMAP && slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA &&
        sized.open->colourBitmaps) {
        const double factor = realFromFixed(sized.bitmapScale) * ratio;
        composeBitmap(canvas, slot->bitmap, realFromFixed(x) + slot->bitmap_left * factor,
                      realFromFixed(y) - slot->bitmap_top * factor, factor);
        return;
    }
    if (sized.settings.embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_GlyphSlot_Embolden(slot);
    if (slot->format != FT_GLYPH_FORMAT_BITMAP) {
        // Qt fills outlines with antialiasing in grey, whatever the glyphs'
        // settings.
        const FT_Render_Mode mode = sized.outlines ? FT_RENDER_MODE_NORMAL : drawing.renderMode;
        if (mode == FT_RENDER_MODE_LCD || mode == FT_RENDER_MODE_LCD_V)
            FT_Library_SetLcdFilter(slot->library, static_cast<FT_LcdFilter>(sized.settings.lcdFilter));
        const FT_Error error = FT_Render_Glyph(slot, mode);
        FT_Library_SetLcdFilter(slot->library, FT_LCD_FILTER_NONE);
        if (error != 0) {
            drawnGlyphs.emplace(key, std::nullopt);
            return;
        }
    }
    const DrawnGlyph &drawn = *drawnGlyphs.emplace(key, keptCopy(slot)).first->second;
    blendGlyph(canvas, drawn.bitmap, left + drawn.left, baseline - drawn.top, colour, drawing);
}

} // namespace

Canvas paint(const SizedFace &sized, const Layout &layout, const SpecimenLook &look, int width, int height)
{
    Canvas canvas;
    canvas.width = width;
    canvas.height = height;
    canvas.opaque = qAlpha(look.background) == 255;
    canvas.gamma = canvas.opaque && sized.open->darkenedStems && !sized.outlines;
    const size_t count = static_cast<size_t>(canvas.width) * canvas.height;
    canvas.pixels.reset(new std::uint32_t[count]);
    std::fill_n(canvas.pixels.get(), count, canvas.opaque ? look.background : 0u);
    const double ratio = look.pixelRatio;
    constexpr int EmsReached = 4;
    const Fixed reach = fixedFromReal(EmsReached * sized.settings.pixelSize * ratio);
    DrawnGlyphs drawnGlyphs;
    for (const LaidOutLine &line : layout.lines) {
        for (const PlacedGlyph &glyph : line.shaped.glyphs) {
            // As Qt positions glyphs: in logical 26.6 fixed point, then
            // scaled to the device.
            const Fixed x = fixedFromReal(realFromFixed(line.x + glyph.x) * ratio);
            const Fixed y = fixedFromReal(realFromFixed(line.baseline + glyph.y) * ratio);
            // A glyph reaches a few ems from its origin at most: those
            // further off the picture are not drawn.
            if (x < -reach || x > canvas.width * Fixed(64) + reach || y < -reach ||
                y > canvas.height * Fixed(64) + reach)
                continue;
            drawGlyph(canvas, drawnGlyphs, sized, glyph.glyph, x, y, ratio, look.foreground);
        }
    }
    FT_Set_Transform(sized.face, nullptr, nullptr);
    return canvas;
}

} // namespace fonts::renderer
