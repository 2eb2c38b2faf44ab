/*
 * Checks rounding and 16-bit conversion where their results turn: at ties, at both ends of the
 * range and for NaN.
 */
#include "toolkit/failure.h"
#include "toolkit/units.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Units, RoundingTiesGoToTheEvenNeighbour)
{
    const struct {
        double value;
        double rounded;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-0.6, -1}, {18.5, 18}, {19.5, 20}};
    for (const auto &c : cases)
        EXPECT_EQ(toolkit::roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(Units, SixteenBitValuesWrapOrRefuseAsTold)
{
    EXPECT_EQ(toolkit::wrap16(32767 + 1), -32768);
    EXPECT_EQ(toolkit::wrap16(-32768 - 1), 32767);
    // The tie 65560.5 goes to the even 65560, and 65560 - 65536 = 24.
    EXPECT_EQ(toolkit::roundWrap16(65536.0 + 24.5), 24);
    EXPECT_EQ(toolkit::roundToInt16(32767.4), 32767);
    // This tie goes to the even 32768, one above the range.
    EXPECT_THROW(toolkit::roundToInt16(32767.5), toolkit::ToolkitFailure);
    EXPECT_THROW(toolkit::roundToInt16(-40000), toolkit::ToolkitFailure);
    EXPECT_THROW(toolkit::roundToInt16(std::nan("")), toolkit::ToolkitFailure);
}
