/*
 * Places blocks in one pass, carrying a page number, a cursor and the current row's height. Each
 * block is scaled first, because its scaled size decides whether it wraps; a block once placed
 * does not move again.
 */
#include "sheets/sheet_flow.h"

#include <algorithm>

namespace sheets {

double fittingScale(const SpecimenBlock &block, const FlowMeasures &measures)
{
    double scale = 1;
    if (block.sample.width() > measures.area.width())
        scale = std::min(scale, measures.area.width() / block.sample.width());
    // What is left of a page under the name; a name alone as tall as the
    // page (which no small type is) leaves the sample a sliver, not nothing.
    const double room =
        std::max(measures.area.height() - block.name.height() - measures.nameGap, measures.area.height() / 100);
    // With an area 800 high, a name of 20 and a gap of 4, a sample 1552 high gets 776 / 1552 =
    // 0.5. An infinite height leaves infinite room.
    if (block.sample.height() > room)
        scale = std::min(scale, room / block.sample.height());
    return scale;
}

Flow flowBlocks(const QList<SpecimenBlock> &blocks, const FlowMeasures &measures)
{
    Flow flow;
    flow.places.reserve(blocks.size());
    int page = 0;
    double x = 0;
    double y = 0;
    double rowHeight = 0;
    for (const SpecimenBlock &block : blocks) {
        const double scale = fittingScale(block, measures);
        const double width = std::max(block.name.width(), block.sample.width() * scale);
        const double height = block.name.height() + measures.nameGap + block.sample.height() * scale;
        // A row's first block stays however wide, as a new row would give it no more room.
        if (x > 0 && x + width > measures.area.width()) {
            y += rowHeight + measures.rowGap;
            x = 0;
            rowHeight = 0;
        }
        // Tested after the wrap, against the row the block would really join.
        if (y > 0 && y + height > measures.area.height()) {
            ++page;
            x = 0;
            y = 0;
            rowHeight = 0;
        }
        flow.places.append({page, QPointF(x, y), scale});
        x += width + measures.columnGap;
        rowHeight = std::max(rowHeight, height);
    }
    flow.pages = blocks.isEmpty() ? 0 : page + 1;
    flow.bottom = y + rowHeight;
    return flow;
}

} // namespace sheets
