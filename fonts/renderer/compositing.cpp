/*
 * Blends glyph bitmaps into a canvas of 32-bit pixels, one pixel at a time. blendGlyph reads
 * FreeType's pixel modes: coverage goes to blendPixel with the text colour, while pixels with
 * colours of their own go to composePixel, as do the averaged pixels of composeBitmap. Those two
 * pixel functions do the clipping, so glyphs may hang over any edge of the canvas. The canvas's
 * opaque flag picks the arithmetic: an opaque canvas keeps full alpha, any other holds
 * premultiplied values, and gamma counts only on an opaque one.
 */
#include "fonts/renderer/compositing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace fonts::renderer {

namespace {

// The gamma of the blending of glyphs drawn by a font driver that darkens
// their stems (CFF), as Qt blends them.
constexpr double TextGamma = 1.7;

struct GammaTables {
    std::array<double, 256> toLinear{};
    GammaTables()
    {
        for (int i = 0; i < 256; ++i)
            toLinear[i] = std::pow(i / 255.0, TextGamma);
    }
    // The clamp keeps a sum that rounding pushed past 1 from giving more than 255, which would
    // spill into the neighbouring channel once shifted.
    std::uint32_t fromLinear(double value) const
    {
        return static_cast<std::uint32_t>(std::lround(std::pow(std::clamp(value, 0.0, 1.0), 1.0 / TextGamma) * 255.0));
    }
};

const GammaTables &gammaTables()
{
    // Built at the first gamma blend and only read afterwards; C++ initialises a local static once
    // even when several threads arrive together.
    static const GammaTables tables;
    return tables;
}

// One channel of the colour over the background by `coverage`.
std::uint32_t blendChannel(const Canvas &canvas, std::uint32_t source, std::uint32_t destination,
                           std::uint32_t coverage)
{
    // At both ends mix gives the destination or the source exactly, so the curve is skipped. In
    // between it matters: white over black at coverage 128 is 128 by mix but 170 through the
    // tables.
    if (!canvas.gamma || coverage == 0 || coverage == 255)
        return mix(source, destination, coverage);
    const GammaTables &tables = gammaTables();
    const double a = coverage / 255.0;
    return tables.fromLinear(tables.toLinear[source] * a + tables.toLinear[destination] * (1 - a));
}

} // namespace

// The colour over a pixel by a coverage for each of red, green and blue.
void blendPixel(Canvas &canvas, int x, int y, QRgb colour, std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height || (red | green | blue) == 0)
        return;
    std::uint32_t &pixel = canvas.pixels[static_cast<size_t>(y) * canvas.width + x];
    if (!canvas.opaque) {
        // Premultiplied colour over what is there, by the mean coverage.
        const std::uint32_t a = (red + green + blue) / 3;
        // One alpha cannot hold three coverages, so 30, 90 and 150 count as 90. The colour comes
        // in unpremultiplied and is scaled by this alpha below; the two parts of each sum then
        // never exceed 255 together, so no clamp is needed.
        const std::uint32_t sourceAlpha = mix(qAlpha(colour), 0, a);
        std::uint32_t out = 0;
        for (const int shift : {0, 8, 16}) {
            const std::uint32_t s = mix(channel(colour, shift), 0, sourceAlpha);
            out |= (s + mix(channel(pixel, shift), 0, 255 - sourceAlpha)) << shift;
        }
        out |= (sourceAlpha + mix(channel(pixel, 24), 0, 255 - sourceAlpha)) << 24;
        pixel = out;
        return;
    }
    // Each channel is blended by its own coverage, which is what gives LCD glyphs their finer
    // edges.
    pixel = 0xFF000000u | blendChannel(canvas, channel(colour, 16), channel(pixel, 16), red) << 16 |
            blendChannel(canvas, channel(colour, 8), channel(pixel, 8), green) << 8 |
            blendChannel(canvas, channel(colour, 0), channel(pixel, 0), blue);
}

// A premultiplied colour pixel over the canvas.
void composePixel(Canvas &canvas, int x, int y, std::uint32_t premultiplied)
{
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height)
        return;
    const std::uint32_t a = channel(premultiplied, 24);
    if (a == 0)
        return;
    std::uint32_t &pixel = canvas.pixels[static_cast<size_t>(y) * canvas.width + x];
    std::uint32_t out = 0;
    // The clamp stops a channel larger than its alpha from carrying into the next one. Red 100 at
    // alpha 128 over red 200 gives 100 + 100 = 200.
    for (const int shift : {0, 8, 16, 24})
        out |= std::min<std::uint32_t>(255, channel(premultiplied, shift) + mix(channel(pixel, shift), 0, 255 - a))
               << shift;
    pixel = canvas.opaque ? out | 0xFF000000u : out;
}

// A colour bitmap (BGRA, premultiplied) scaled by `scale` with its top left
// at (left, top), each target pixel the mean of the source pixels it covers.
void composeBitmap(Canvas &canvas, const FT_Bitmap &bitmap, double left, double top, double scale)
{
    const int width = static_cast<int>(std::ceil(bitmap.width * scale));
    const int height = static_cast<int>(std::ceil(bitmap.rows * scale));
    // Floor, unlike a cast, also moves negative positions to the left: -0.5 becomes -1, not 0.
    const int x0 = static_cast<int>(std::floor(left));
    const int y0 = static_cast<int>(std::floor(top));
    for (int ty = 0; ty < height; ++ty) {
        const int sy0 = static_cast<int>(ty / scale);
        // At least one source row is taken even when enlarging. At scale 0.5 target row 3 averages
        // source rows 6 and 7; at scale 2 it takes row 1 alone.
        const int sy1 = std::max(sy0 + 1, std::min<int>(bitmap.rows, static_cast<int>((ty + 1) / scale)));
        for (int tx = 0; tx < width; ++tx) {
            const int sx0 = static_cast<int>(tx / scale);
            const int sx1 = std::max(sx0 + 1, std::min<int>(bitmap.width, static_cast<int>((tx + 1) / scale)));
            std::uint64_t sums[4] = {};
            int samples = 0;
            for (int sy = sy0; sy < sy1 && sy < static_cast<int>(bitmap.rows); ++sy) {
                const unsigned char *row = bitmap.buffer + static_cast<std::ptrdiff_t>(sy) * bitmap.pitch;
                for (int sx = sx0; sx < sx1 && sx < static_cast<int>(bitmap.width); ++sx) {
                    for (int c = 0; c < 4; ++c)
                        sums[c] += row[sx * 4 + c];
                    ++samples;
                }
            }
            if (samples == 0)
                continue;
            const auto mean = [&](int c) { return static_cast<std::uint32_t>(sums[c] / samples); };
            // BGRA in memory.
            composePixel(canvas, x0 + tx, y0 + ty, mean(3) << 24 | mean(2) << 16 | mean(1) << 8 | mean(0));
        }
    }
}

// A drawn glyph's coverage over the canvas with its top left at (x, y).
void blendGlyph(Canvas &canvas, const FT_Bitmap &bitmap, int x, int y, QRgb colour, const Drawing &drawing)
{
    const auto *buffer = bitmap.buffer;
    for (unsigned int row = 0; row < bitmap.rows; ++row) {
        // The cast keeps the product signed: an unsigned row times a negative pitch would wrap to
        // a huge offset.
        const unsigned char *line = buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        switch (bitmap.pixel_mode) {
        case FT_PIXEL_MODE_MONO:
            for (unsigned int column = 0; column < bitmap.width; ++column) {
                // The leftmost pixel is the highest bit: column 10 is in byte 1 under the mask
                // 0x20.
                if (line[column >> 3] & (0x80 >> (column & 7)))
                    blendPixel(canvas, x + static_cast<int>(column), y + static_cast<int>(row), colour, 255, 255, 255);
            }
            break;
        case FT_PIXEL_MODE_GRAY:
            for (unsigned int column = 0; column < bitmap.width; ++column) {
                const std::uint32_t c = line[column];
                blendPixel(canvas, x + static_cast<int>(column), y + static_cast<int>(row), colour, c, c, c);
            }
            break;
        case FT_PIXEL_MODE_LCD:
            // The width counts subpixels, three to a pixel, so columns 6 to 8 make pixel 2; an
            // incomplete last triple is left out.
            for (unsigned int column = 0; column + 2 < bitmap.width; column += 3) {
                const std::uint32_t first = line[column], second = line[column + 1], third = line[column + 2];
                blendPixel(canvas, x + static_cast<int>(column / 3), y + static_cast<int>(row), colour,
                           drawing.bgr ? third : first, second, drawing.bgr ? first : third);
            }
            break;
        case FT_PIXEL_MODE_LCD_V:
            // Three bitmap rows make one pixel row, handled at the first of them. The break leaves
            // only the switch, so the loop goes on to the next row.
            if (row % 3 != 0 || row + 2 >= bitmap.rows)
                break;
            for (unsigned int column = 0; column < bitmap.width; ++column) {
                const std::uint32_t first = line[column], second = line[column + bitmap.pitch],
                                    third = line[column + 2 * bitmap.pitch];
                blendPixel(canvas, x + static_cast<int>(column), y + static_cast<int>(row / 3), colour,
                           drawing.bgr ? third : first, second, drawing.bgr ? first : third);
            }
            break;
        case FT_PIXEL_MODE_BGRA:
            for (unsigned int column = 0; column < bitmap.width; ++column) {
                const unsigned char *p = line + column * 4;
                composePixel(canvas, x + static_cast<int>(column), y + static_cast<int>(row),
                             std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]);
            }
            break;
        default:
            break;
        }
    }
}

} // namespace fonts::renderer
