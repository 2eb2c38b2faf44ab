/*
 * Cuts a paragraph into runs of one direction and script, and puts a line's runs in the order they
 * appear from left to right. paragraphOf comes first and gives each character an embedding level,
 * even for left to right and odd for right to left. runsOf then takes one line's range of those
 * levels, and visualOrder arranges its runs. Reordering goes line by line, as a reversal must not
 * carry text across a line break.
 */
#include "fonts/renderer/bidi.h"

#include <algorithm>

namespace fonts::renderer {

namespace {

bool inheritsScript(hb_script_t script)
{
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

} // namespace

std::vector<Run> runsOf(const std::u32string &text, const std::vector<FriBidiLevel> &levels, int from, int to,
                        FriBidiLevel paragraphLevel)
{
    // A copy, so the paragraph's levels stay intact for its other lines. The range must lie within
    // both text and levels; an empty one gives no runs.
    std::vector<FriBidiLevel> lineLevels(levels.begin() + from, levels.begin() + to);
    for (int i = to - 1; i >= from; --i) {
        const FriBidiCharType type = fribidi_get_bidi_type(text[i]);
        // Embedding marks and boundary neutrals are stepped over too, so they don't shield the
        // spaces before them. A space at level 1 that ends a line of a left-to-right paragraph
        // drops to 0 and so stays at the right end.
        if (!FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(type) && type != FRIBIDI_TYPE_WS)
            break;
        lineLevels[i - from] = paragraphLevel;
    }
    // Characters of no script of their own (spaces, digits, marks) take
    // that of the character before them, or at the start the first one's.
    hb_unicode_funcs_t *unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(to - from);
    hb_script_t last = HB_SCRIPT_COMMON;
    for (int i = from; i < to; ++i) {
        const hb_script_t script = hb_unicode_script(unicode, text[i]);
        if (!inheritsScript(script))
            last = script;
        scripts[i - from] = last;
    }
    const auto first = std::find_if(scripts.begin(), scripts.end(), [](hb_script_t s) { return !inheritsScript(s); });
    // In "12 " followed by Hebrew, the first three characters become Hebrew. A line with no script
    // of its own stays common throughout.
    if (first != scripts.end())
        std::fill(scripts.begin(), first, *first);

    std::vector<Run> runs;
    for (int i = from; i < to; ++i) {
        const FriBidiLevel level = lineLevels[i - from];
        const hb_script_t script = scripts[i - from];
        if (!runs.empty() && runs.back().level == level && runs.back().script == script) {
            ++runs.back().length;
            continue;
        }
        // The start counts from the beginning of the text, not of the line. Levels 0 0 1 1 give
        // two runs of length 2, at from and from + 2.
        runs.push_back(Run{i, 1, level, script});
    }
    return runs;
}

std::vector<Run> visualOrder(std::vector<Run> runs)
{
    if (runs.empty())
        return runs;
    int highest = 0;
    // Starts above the highest level there can be, so a line without odd levels skips the
    // reversing loop.
    int lowestOdd = FRIBIDI_BIDI_MAX_EXPLICIT_LEVEL + 2;
    for (const Run &run : runs) {
        highest = std::max<int>(highest, run.level);
        if (run.level % 2)
            lowestOdd = std::min<int>(lowestOdd, run.level);
    }
    // Runs A to E at levels 0 1 2 1 0: level 2 reverses C alone, level 1 turns B C D into D C B,
    // and the result is A D C B E. Only whole runs move; characters inside a run keep their
    // logical order.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (size_t i = 0; i < runs.size();) {
            if (runs[i].level < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < runs.size() && runs[end].level >= level)
                ++end;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                         runs.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
    return runs;
}

bool startsRightToLeft(const std::u32string &text)
{
    int isolates = 0;
    for (const char32_t c : text) {
        const FriBidiCharType type = fribidi_get_bidi_type(c);
        if (type == FRIBIDI_TYPE_LRI || type == FRIBIDI_TYPE_RLI || type == FRIBIDI_TYPE_FSI)
            ++isolates;
        else if (type == FRIBIDI_TYPE_PDI)
            isolates = std::max(0, isolates - 1);
        else if (isolates == 0 && type == FRIBIDI_TYPE_LTR)
            return false;
        else if (isolates == 0 && (type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL))
            return true;
    }
    // Text without a strong character outside isolates, such as digits or nothing at all, counts
    // as left to right.
    return false;
}

Paragraph paragraphOf(std::u32string text)
{
    Paragraph paragraph;
    // Read before the text is moved away on the next line.
    paragraph.rightToLeft = startsRightToLeft(text);
    paragraph.text = std::move(text);
    const auto length = static_cast<FriBidiStrIndex>(paragraph.text.size());
    std::vector<FriBidiCharType> types(paragraph.text.size());
    std::vector<FriBidiBracketType> brackets(paragraph.text.size());
    paragraph.levels.assign(paragraph.text.size(), paragraph.rightToLeft ? 1 : 0);
    const auto *characters = reinterpret_cast<const FriBidiChar *>(paragraph.text.data());
    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    FriBidiParType direction = paragraph.rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    const FriBidiLevel highest =
        fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, paragraph.levels.data());
    // FriBidi returns the highest level plus one, so 0 means failure; the whole text then takes
    // the paragraph's own level.
    if (highest == 0)
        paragraph.levels.assign(paragraph.text.size(), paragraph.rightToLeft ? 1 : 0);
    paragraph.level = paragraph.rightToLeft ? 1 : 0;
    return paragraph;
}

} // namespace fonts::renderer
