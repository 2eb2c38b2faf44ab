#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What a glyph's rendered ink says of a face's design: pure measures over
// a coverage bitmap, so that each can be checked on a drawn picture.
namespace font_kinds {

// A glyph's coverage as FreeType renders it (0-255), row 0 at the top; a
// pixel is inked where it reaches half.
struct Ink {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
    int at(int x, int y) const { return coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x]; }
    bool inked(int x, int y) const { return at(x, y) >= 128; }
};

// The 'H' test: at each of the four stem ends, how far ink reaches beyond
// the stem's edges (corrected for slant), as a share of the stem's width.
struct Stems {
    bool found = false;
    // Pixels; the mean width of both stems across the H's open parts.
    double stemWidth = 0;
    // The mean of the middle two of the four ends' reaches, of the stem width.
    double serifs = 0;
    // The thickness of the serifs half way out, of the stem width: a slab's
    // is its whole thickness, a bracketed serif thins out.
    double tips = 0;
    // The stems' lean, the horizontal shift over a unit of height (positive
    // leaning right).
    double slant = 0;
};
Stems measureStems(const Ink &h);

// The foot of a stem standing alone (a '1'): how far ink reaches beyond
// each edge of the stem over its lowest rows, corrected for slant, the lesser
// side's reach as a share of the stem's width. A serif reaches out on both
// sides, a sans '1' on neither, a flag or a tail on one; negative where no
// stem stands alone.
double footReach(const Ink &one);

// The stroke of an 'o': 1 - its thinnest over its thickest side.
double roundContrast(const Ink &o);
// The share of the bounding box that the glyph's outer outline encloses:
// about 0.79 for a circle, 1 for a square.
double fullness(const Ink &ink);

// The area the glyph's outer outlines enclose, its ink and its holes, over
// its ink's: 1 for a glyph without holes, about 2 for an 'o', and several
// times that for a letter drawn in outline, whose ink is a line around
// what a letter would fill.
double enclosure(const Ink &ink);

// Pieces of ink and the holes they enclose, specks left out.
struct Pieces {
    int pieces = 0;
    int holes = 0;
};
Pieces countPieces(const Ink &ink);

// The strokes of letters of any script, each inked pixel's stroke taken
// as the shortest of its runs across, down and along the diagonals.
struct Strokes {
    // 1 - the thin strokes' over the thick strokes' thickness.
    double contrast = 0;
    // Pixels; the typical stroke.
    double thickness = 0;
};
Strokes measureStrokes(const std::vector<Ink> &letters);

} // namespace font_kinds
