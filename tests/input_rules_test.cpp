/*
 * Pins down the rules that turn typed text into a font size, mostly through tables of text and
 * expected value. Reading a leading number is lenient, while accepting a size is strict: the text
 * must be exactly what decimalText would write for its number.
 */
#include "font_browser/input_rules.h"
#include "toolkit/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace input_rules;

TEST(SizeRules, TrimRemovesOnlySpaces)
{
    EXPECT_EQ(trimSpaces(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(trimSpaces(QStringLiteral("   ")), QString());
    // Tabs and no-break spaces stay, even at the ends.
    EXPECT_EQ(trimSpaces(QStringLiteral("\ta\t")), QStringLiteral("\ta\t"));
    EXPECT_EQ(trimSpaces(QStringLiteral("\u00a0x")), QStringLiteral("\u00a0x"));
}

TEST(SizeRules, DecimalTextIsTheNumbersOwnForm)
{
    // Negative zero loses its sign, 0.1 shows no binary remainder, and 1e22 is written out in
    // digits without an exponent.
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {24, "24"},         {2.5, "2.5"},   {-5, "-5"},         {0, "0"},     {-0.0, "0"},
        {0.5, "0.5"},       {1000, "1000"}, {-32768, "-32768"}, {0.1, "0.1"}, {1e22, "10000000000000000000000"},
        {123.25, "123.25"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decimalText(c.value), QString::fromLatin1(c.text)) << c.value;
}

TEST(SizeRules, LeadingNumberReadsWhatTheTextBeginsWith)
{
    // Reading stops at the first character that cannot continue the number, so "1e2" gives 1 and "
    // 24" gives 0.
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"24", 24}, {"24x", 24}, {"2.5", 2.5}, {".5", 0.5}, {"-5", -5},  {"+5", 5},  {"1e2", 1},     {"abc", 0},
        {"", 0},    {" 24", 0},  {"-", 0},     {"5.", 5},   {"024", 24}, {"1,5", 1}, {"3.5.1", 3.5}, {"--3", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    // Too large for a double gives infinity; too small, below, gives zero.
    EXPECT_TRUE(std::isinf(leadingNumber(QString(400, u'9'))));
    EXPECT_EQ(leadingNumber(QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1")), 0.0);
}

TEST(SizeRules, OnlyCanonicalTextsAreAccepted)
{
    // Halves round to even, then the value wraps to 16 bits and anything below 1 becomes 1: 65560
    // - 65536 = 24, while 32768 wraps to -32768 and ends as 1. An empty entry means refused: "024"
    // reads as 24, whose own text differs.
    const struct {
        const char *text;
        std::optional<toolkit::Int16> size;
    } cases[] = {
        {"24", 24},       {"2.5", 2},   {"3.5", 4},    {"0", 1},     {"-5", 1},   {"1000", 1000},
        {"32767", 32767}, {"32768", 1}, {"65560", 24}, {"99999", 1}, {"024", {}}, {"+5", {}},
        {"24x", {}},      {"1e2", {}},  {".5", {}},    {"abc", {}},  {" 24", {}}, {"24 ", {}},
        {"-", {}},        {"-0", {}},   {"2.50", {}},  {"5.", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(acceptedSize(QString::fromLatin1(c.text)), c.size) << c.text;
    EXPECT_EQ(acceptedSize(QString(400, u'9')), std::nullopt);
}
