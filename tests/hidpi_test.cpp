#include "support.h"

#include <gtest/gtest.h>

#include <QApplication>

// Specimens are drawn at the screen's own resolution rather than at one
// pixel per logical pixel and scaled up: at a pixel ratio of 2, the edges of
// their glyphs fall inside the 2 x 2 blocks of device pixels that make one
// logical pixel, which a scaled-up picture never shows.
TEST(HiDpi, SpecimensRenderAtTheScreensPixelRatio)
{
    MainWindow window;
    toolkit::Label &specimen = *window.specimen(0);
    const QImage shown = onScreen(specimen);
    const qreal ratio = window.form().devicePixelRatioF();
    EXPECT_EQ(shown.devicePixelRatio(), ratio);
    EXPECT_EQ(shown.size(), specimen.size() * ratio);
    // Run at a scale factor of 2, the screen must have taken it.
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == u"2") {
        ASSERT_EQ(ratio, 2);
    }
    if (ratio != 2)
        return;
    int blocks = 0;
    int split = 0;
    for (int y = 0; y + 1 < shown.height(); y += 2)
        for (int x = 0; x + 1 < shown.width(); x += 2) {
            const QRgb first = shown.pixel(x, y);
            const bool uniform =
                shown.pixel(x + 1, y) == first && shown.pixel(x, y + 1) == first && shown.pixel(x + 1, y + 1) == first;
            ++blocks;
            split += uniform ? 0 : 1;
        }
    // The edges of a 24-point bold caption: a good many blocks.
    EXPECT_GT(split, blocks / 50) << split << " of " << blocks;
}
