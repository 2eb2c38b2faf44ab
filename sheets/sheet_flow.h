#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

// Where the specimens of a sheet go on its pages, free of any painting so
// that a table of cases can pin it down. All lengths are in the sheet's own
// units (a PDF's device pixels, a picture's logical pixels).
namespace sheets {

// One specimen on a sheet: its family's name, and below it its sample.
struct SpecimenBlock {
    QSizeF name;
    QSizeF sample;
};

struct FlowMeasures {
    // The printable area of one page; an infinite height is one page
    // without end (a picture).
    QSizeF area;
    // Between blocks side by side, between rows, and between a name and its
    // sample.
    double columnGap = 0;
    double rowGap = 0;
    double nameGap = 0;
};

// Where a block goes: its page, its top-left corner in that page's
// printable area, and by how much its sample is scaled down to fit a page
// (1 when it is not).
struct BlockPlace {
    int page = 0;
    QPointF topLeft;
    double sampleScale = 1;
};

struct Flow {
    // One place for each block, in the blocks' order.
    QList<BlockPlace> places;
    int pages = 0;
    // The bottom of the last row, on the last page.
    double bottom = 0;
};

// How far a sample must shrink to fit one page's area under its name: 1
// when it fits as it is, never more than 1.
double fittingScale(const SpecimenBlock &block, const FlowMeasures &measures);

// The blocks flow as words do: left to right in rows, each row as high as
// its tallest block, a new page where the next block would cross the
// bottom. A sample wider or taller than a page is scaled down to fit it, so
// that every block is placed, whole.
Flow flowBlocks(const QList<SpecimenBlock> &blocks, const FlowMeasures &measures);

} // namespace sheets
