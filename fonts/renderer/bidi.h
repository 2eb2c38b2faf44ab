#pragma once

#include <fribidi.h>
#include <hb.h>

#include <string>
#include <vector>

namespace fonts::renderer {

// The text in visual order, by FriBidi's embedding levels and Qt's rule
// for a label's direction.

// A run of text of one direction and one script, in logical order.
struct Run {
    int start = 0;
    int length = 0;
    FriBidiLevel level = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
};

// The runs of one line (`from` to `to` of the text), by the embedding
// levels of the whole paragraph and the scripts of its characters; white
// space at the line's end takes the paragraph's level, as the bidirectional
// algorithm's rule L1 says.
std::vector<Run> runsOf(const std::u32string &text, const std::vector<FriBidiLevel> &levels, int from, int to,
                        FriBidiLevel paragraphLevel);

// The runs in visual order: rule L2, every sequence at each level from the
// highest down to the lowest odd one reversed.
std::vector<Run> visualOrder(std::vector<Run> runs);

struct Paragraph {
    std::u32string text;
    std::vector<FriBidiLevel> levels;
    FriBidiLevel level = 0;
    bool rightToLeft = false;
};

// Qt's direction for a plain-text label: that of the first character with
// a strong direction outside an isolate (an isolate that is not closed
// runs to the end).
bool startsRightToLeft(const std::u32string &text);

// The paragraph's embedding levels, in the direction that it starts in.
Paragraph paragraphOf(std::u32string text);

} // namespace fonts::renderer
