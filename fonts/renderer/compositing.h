#pragma once

#include "fonts/renderer/settings.h"

#include <QRgb>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <memory>

namespace fonts::renderer {

// Drawn glyphs composited onto the background, as Qt's raster engine
// blends text.

struct Canvas {
    int width = 0;
    int height = 0;
    // 0xAARRGGBB, premultiplied where the background is transparent.
    std::unique_ptr<std::uint32_t[]> pixels;
    bool opaque = true;
    bool gamma = false;
};

constexpr std::uint32_t channel(std::uint32_t pixel, int shift)
{
    return (pixel >> shift) & 0xFF;
}

// (a * x + (255 - a) * y) / 255, rounded as Qt rounds it.
constexpr std::uint32_t mix(std::uint32_t x, std::uint32_t y, std::uint32_t a)
{
    std::uint32_t t = x * a + y * (255 - a);
    return (t + (t >> 8) + 0x80) >> 8;
}

// The colour over a pixel by a coverage for each of red, green and blue.
void blendPixel(Canvas &canvas, int x, int y, QRgb colour, std::uint32_t red, std::uint32_t green, std::uint32_t blue);
// A premultiplied colour pixel over the canvas.
void composePixel(Canvas &canvas, int x, int y, std::uint32_t premultiplied);
// A colour bitmap (BGRA, premultiplied) scaled by `scale` with its top left
// at (left, top), each target pixel the mean of the source pixels it covers.
void composeBitmap(Canvas &canvas, const FT_Bitmap &bitmap, double left, double top, double scale);
// A drawn glyph's coverage over the canvas with its top left at (x, y).
void blendGlyph(Canvas &canvas, const FT_Bitmap &bitmap, int x, int y, QRgb colour, const Drawing &drawing);

} // namespace fonts::renderer
