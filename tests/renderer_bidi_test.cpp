#include "fonts/renderer/bidi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fonts::renderer;

namespace {

// The bidirectional algorithm's own notation: capitals stand for letters
// written right to left (Hebrew ones here), small letters, digits and
// punctuation for themselves; '[' opens a right-to-left isolate and ']'
// closes it.
std::u32string fromNotation(const std::string &notation)
{
    std::u32string text;
    for (const char c : notation) {
        if (c >= 'A' && c <= 'Z')
            text.push_back(U'\u05D0' + (c - 'A'));
        else if (c == '[')
            text.push_back(U'\u2067');
        else if (c == ']')
            text.push_back(U'\u2069');
        else
            text.push_back(static_cast<char32_t>(c));
    }
    return text;
}

// Runs in visual order, each as start+length@level.
std::string written(const std::vector<Run> &runs)
{
    std::string out;
    for (const Run &run : runs) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(run.start) + '+' + std::to_string(run.length) + '@' + std::to_string(run.level);
    }
    return out;
}

struct BidiCase {
    const char *text;
    bool rightToLeft;
    // By hand from the rules: levels (W1-W7, N0-N2, I1-I2), then rule L2's
    // reversals; a run also ends where the script changes.
    const char *visualRuns;
};

const BidiCase BidiCases[] = {
    {"car means CAR.", false, "0+10@0 10+3@1 13+1@0"},
    {"CAR MEANS car.", true, "13+1@1 10+3@2 0+10@1"},
    {"ABC 123 DEF", true, "7+4@1 4+3@2 0+4@1"},
    {"abc DEF 123 GHI jkl", false, "0+4@0 11+4@1 8+3@2 4+4@1 15+1@0 16+3@0"},
    {"ABC (def) GHI", true, "10+3@1 8+2@1 5+3@2 0+5@1"},
    {"123 ABC", true, "3+4@1 0+3@2"},
    {"abc", false, "0+3@0"},
    {"ABC", true, "0+3@1"},
    {"[ABC] def", false, "0+1@0 1+3@1 4+2@0 6+3@0"},
    {"[ABC def", false, "0+1@0 5+3@2 1+4@1"},
    {"", false, ""},
};

} // namespace

// The label's direction is its first strong character's outside isolates,
// and the runs come in the order the rules draw them.
TEST(RendererBidi, RunsComeInTheRulesVisualOrder)
{
    for (const BidiCase &c : BidiCases) {
        const Paragraph paragraph = paragraphOf(fromNotation(c.text));
        EXPECT_EQ(paragraph.rightToLeft, c.rightToLeft) << c.text;
        EXPECT_EQ(startsRightToLeft(paragraph.text), c.rightToLeft) << c.text;
        const int length = static_cast<int>(paragraph.text.size());
        EXPECT_EQ(written(visualOrder(runsOf(paragraph.text, paragraph.levels, 0, length, paragraph.level))),
                  c.visualRuns)
            << c.text;
    }
}
