/*
 * Checks the blending arithmetic against values worked out by hand: first mix() on single
 * channels, then blendPixel() on a canvas of one pixel, opaque or transparent.
 */
#include "fonts/renderer/compositing.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace fonts::renderer;

namespace {

struct MixCase {
    std::uint32_t ink;
    std::uint32_t background;
    std::uint32_t coverage;
    // (coverage * ink + (255 - coverage) * background) / 255, rounded to
    // the nearest, worked out by hand.
    std::uint32_t expected;
};

// 100 over 200 by 51 is (5100 + 40800) / 255 = 180. The pair with ink 1 straddles the rounding
// point: 128/255 gives 1, 127/255 gives 0.
const MixCase MixCases[] = {
    {255, 0, 255, 255}, {255, 0, 0, 0},     {0, 255, 128, 127}, {255, 0, 128, 128}, {100, 200, 51, 180},
    {10, 250, 200, 62}, {0, 0, 77, 0},      {1, 0, 128, 1},     {1, 0, 127, 0},     {200, 200, 99, 200},
    {0, 255, 1, 254},   {255, 0, 254, 254}, {255, 255, 0, 255},
};

struct PixelCase {
    std::uint32_t background;
    bool opaque;
    QRgb ink;
    // Coverages of the three channels, 0 to 255, not colours. Ink 0x3366CC by 64 over black gives
    // 12.8, 25.6 and 51.2, hence 0D1A33; over the transparent pixel the alpha becomes 64, 0x40.
    std::uint32_t red;
    std::uint32_t green;
    std::uint32_t blue;
    std::uint32_t expected;
};

// Each channel mixed by its own coverage over an opaque background; over a
// transparent one, premultiplied colour by the mean coverage.
const PixelCase PixelCases[] = {
    {0xFFFFFFFF, true, 0xFF000000, 128, 0, 255, 0xFF7FFF00},    {0xFF000000, true, 0xFF3366CC, 64, 64, 64, 0xFF0D1A33},
    {0xFF123456, true, 0xFF000000, 0, 0, 0, 0xFF123456},        {0x00000000, false, 0xFF3366CC, 64, 64, 64, 0x400D1A33},
    {0x00000000, false, 0xFFFFFFFF, 255, 255, 255, 0xFFFFFFFF},
};

} // namespace

TEST(RendererCompositing, MixRoundsToTheNearest)
{
    for (const MixCase &c : MixCases)
        EXPECT_EQ(mix(c.ink, c.background, c.coverage), c.expected)
            << c.ink << " over " << c.background << " by " << c.coverage;
}

TEST(RendererCompositing, InkBlendsOverThePixelByItsCoverage)
{
    for (const PixelCase &c : PixelCases) {
        Canvas canvas;
        canvas.width = 1;
        canvas.height = 1;
        // The canvas takes ownership of the array.
        canvas.pixels.reset(new std::uint32_t[1]{c.background});
        canvas.opaque = c.opaque;
        blendPixel(canvas, 0, 0, c.ink, c.red, c.green, c.blue);
        EXPECT_EQ(canvas.pixels[0], c.expected) << std::hex << c.ink << " over " << c.background;
    }
}
