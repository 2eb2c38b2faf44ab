#include "fonts/renderer/label_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fonts::renderer {

namespace {

// Qt's ratio of tab stops to the width of an "x".
constexpr int TabStopInXs = 8;

// The text as Qt's text layout for labels takes it: a carriage return is a
// space, a tab a space unless tabs are expanded, and of text with length
// variants the first.
std::u32string labelText(const QString &text, bool expandTabs)
{
    std::u32string characters;
    const QList<uint> ucs4 = text.toUcs4();
    characters.reserve(ucs4.size());
    for (const uint c : ucs4) {
        if (c == 0x9C)
            break;
        if (c == U'\r' || (c == U'\t' && !expandTabs))
            characters.push_back(U' ');
        else
            characters.push_back(c);
    }
    return characters;
}

} // namespace

Layout layOut(const SizedFace &sized, const QString &text)
{
    Layout layout;
    std::u32string characters = labelText(text, true);
    Paragraph paragraph = paragraphOf(std::move(characters));
    // Tabs expand only in text laid out left to right.
    if (paragraph.rightToLeft)
        std::replace(paragraph.text.begin(), paragraph.text.end(), U'\t', U' ');
    AdvanceRule rule{
        sized.open,        sized.face, sized.loadFlags, sized.drawing.designMetrics, sized.settings.embolden,
        sized.bitmapScale, {}};
    Fixed tabStop = 0;
    if (paragraph.text.find(U'\t') != std::u32string::npos) {
        const double x = realFromFixed(rule.advance(rule.glyphFor('x')));
        tabStop = fixedFromReal(std::round(x * TabStopInXs));
    }

    const double lineHeight = realFromFixed(sized.ascent + sized.descent);
    const double leading = realFromFixed(sized.leading);
    double height = 0;
    double width = 0;
    if (paragraph.text.empty()) {
        height = lineHeight;
    } else {
        height = -leading;
        const int length = static_cast<int>(paragraph.text.size());
        for (int from = 0; from <= length;) {
            int to = from;
            while (to < length && paragraph.text[to] != U'\n')
                ++to;
            LaidOutLine line;
            line.shaped = shapeLine(sized, rule, paragraph, from, to, tabStop);
            height += leading;
            // Lines start at whole pixels.
            height = std::ceil(height);
            line.baseline = fixedFromReal(height);
            height += lineHeight;
            width = std::max(width, realFromFixed(line.shaped.width));
            layout.lines.push_back(std::move(line));
            from = to + 1;
            if (to == length)
                break;
        }
    }
    layout.text = paragraph.text;
    layout.width = static_cast<int>(std::ceil(width));
    layout.height = static_cast<int>(std::ceil(height));
    // Centred vertically in the extent; right-to-left lines end at its
    // right edge.
    const double top = (layout.height - height) / 2;
    for (LaidOutLine &line : layout.lines) {
        const double left = paragraph.rightToLeft ? layout.width - realFromFixed(line.shaped.advance) : 0.0;
        line.x = fixedFromReal(left);
        line.baseline = fixedFromReal(top + realFromFixed(line.baseline)) + sized.ascent;
    }
    return layout;
}

} // namespace fonts::renderer
