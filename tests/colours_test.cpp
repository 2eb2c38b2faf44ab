/*
 * Checks contrast ratios to within 0.01: swapping black and white keeps 21, equal colours give 1,
 * and two pairs in between pin the curve.
 */
#include "toolkit/colours.h"

#include <gtest/gtest.h>

TEST(Colours, ContrastRatioRunsFromOneToTwentyOne)
{
    const struct {
        QColor a, b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(118, 118, 118), Qt::white, 4.54},
        {QColor(0x15, 0x53, 0x9e), QColor(0x35, 0x35, 0x35), 1.61},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(toolkit::contrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
}
