#include "font_kinds/glyph_shapes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace font_kinds {

namespace {

// Coverage below this is the anti-aliased fringe of nothing.
constexpr int Faint = 16;
// The rows between the H's ends and its bar where the stems stand alone,
// as shares of its height from the top.
constexpr double UpperStemRow = 0.28;
constexpr double LowerStemRow = 0.72;
// The rows of a '1' where its stem stands alone, between flag and foot.
constexpr double FootUpperRow = 0.4;
constexpr double FootLowerRow = 0.75;
// How far from each end the serifs are looked for, of the H's height.
constexpr double EndZone = 0.1;
// Pieces and holes smaller than this share of the ink are specks of the
// rendering, not of the design.
constexpr double Speck = 0.005;
// The thin and the thick strokes among a script's letters, as shares of
// their pixels ordered by thickness: the thinnest tenth are mostly the
// fringes where strokes end, and above seven tenths come the joins where
// strokes cross. Chosen over the bench set's Noto Serif and Sans families
// without Latin (172 of 183 families told apart by contrast alone, 170
// with 0.2 and 0.8).
constexpr double ThinStrokes = 0.1;
constexpr double ThickStrokes = 0.7;

// A stretch of ink along a row or a column, its edges to a fraction of a
// pixel from the coverage of the pixels they cross.
struct Run {
    double start = 0;
    double end = 0;
    double width() const { return end - start; }
};

std::vector<Run> runs(const Ink &ink, int y)
{
    std::vector<Run> found;
    int x = 0;
    while (x < ink.width) {
        if (ink.at(x, y) <= Faint) {
            ++x;
            continue;
        }
        const int first = x;
        double sum = 0;
        while (x < ink.width && ink.at(x, y) > Faint)
            sum += ink.at(x++, y) / 255.0;
        // The stretch holds `sum` pixels of ink; a partly covered pixel at
        // either side holds the part of it nearest the middle.
        const double left = first + 1 - ink.at(first, y) / 255.0;
        const double right = x - 1 + ink.at(x - 1, y) / 255.0;
        if (sum >= 0.5)
            found.push_back({std::min(left, right), std::max(left, right)});
    }
    return found;
}

std::vector<Run> columnRuns(const Ink &ink, int x)
{
    Ink column;
    column.width = ink.height;
    column.height = 1;
    column.coverage.resize(static_cast<size_t>(ink.height));
    for (int y = 0; y < ink.height; ++y)
        column.coverage[static_cast<size_t>(y)] = static_cast<std::uint8_t>(ink.at(x, y));
    return runs(column, 0);
}

double middleTwo(std::vector<double> four)
{
    std::sort(four.begin(), four.end());
    return (four[1] + four[2]) / 2;
}

struct End {
    double reach = 0;
    double tip = 0;
};

// How far ink reaches beyond a stem's edges over the rows of one end, the
// edges at row y being `start + shift * (y - row)` and `end + ...`.
End measureEnd(const Ink &h, const Run &stem, int row, double shift, int from, int to)
{
    std::vector<double> reaches;
    for (int y = from; y < to; ++y) {
        const double offset = shift * (y - row);
        const double left = stem.start + offset;
        const double right = stem.end + offset;
        const double middle = (left + right) / 2;
        for (const Run &run : runs(h, y))
            if (run.start <= middle && run.end >= middle)
                reaches.push_back(std::max(left - run.start, run.end - right));
    }
    End end;
    if (reaches.empty())
        return end;
    end.reach = std::max(0.0, *std::max_element(reaches.begin(), reaches.end()));
    if (end.reach > 0)
        end.tip = static_cast<double>(
            std::count_if(reaches.begin(), reaches.end(), [&](double reach) { return reach >= end.reach / 2; }));
    return end;
}

} // namespace

Stems measureStems(const Ink &h)
{
    Stems stems;
    if (h.width < 4 || h.height < 10)
        return stems;
    const int upper = static_cast<int>(h.height * UpperStemRow);
    const int lower = static_cast<int>(h.height * LowerStemRow);
    const std::vector<Run> above = runs(h, upper);
    const std::vector<Run> below = runs(h, lower);
    if (above.size() < 2 || below.size() < 2)
        return stems;
    const Run stemsAbove[2] = {above.front(), above.back()};
    const Run stemsBelow[2] = {below.front(), below.back()};
    double shift = 0;
    double width = 0;
    for (int s = 0; s < 2; ++s) {
        shift += (stemsBelow[s].start - stemsAbove[s].start) + (stemsBelow[s].end - stemsAbove[s].end);
        width += stemsAbove[s].width() + stemsBelow[s].width();
    }
    shift /= 4.0 * (lower - upper);
    stems.stemWidth = width / 4;
    if (stems.stemWidth < 1)
        return stems;
    stems.found = true;
    stems.slant = -shift;
    const int zone = std::max(3, static_cast<int>(std::lround(h.height * EndZone)));
    std::vector<double> reaches;
    std::vector<double> tips;
    for (const Run &stem : stemsAbove) {
        for (const auto &[from, to] : {std::pair{0, zone}, std::pair{h.height - zone, h.height}}) {
            const End end = measureEnd(h, stem, upper, shift, from, to);
            reaches.push_back(end.reach / stems.stemWidth);
            tips.push_back(end.tip / stems.stemWidth);
        }
    }
    stems.serifs = middleTwo(reaches);
    stems.tips = middleTwo(tips);
    return stems;
}

double footReach(const Ink &one)
{
    if (one.width < 4 || one.height < 10)
        return -1;
    // The stem stands alone between its flag and its foot: one run across,
    // the widest where a stray stroke crosses.
    const auto stemAt = [&](int y) -> std::optional<Run> {
        const std::vector<Run> across = runs(one, y);
        if (across.empty())
            return std::nullopt;
        return *std::max_element(across.begin(), across.end(),
                                 [](const Run &a, const Run &b) { return a.width() < b.width(); });
    };
    const int upper = static_cast<int>(one.height * FootUpperRow);
    const int lower = static_cast<int>(one.height * FootLowerRow);
    const std::optional<Run> above = stemAt(upper);
    const std::optional<Run> below = stemAt(lower);
    if (!above || !below)
        return -1;
    const double width = (above->width() + below->width()) / 2;
    if (width < 1 || std::abs(above->width() - below->width()) > width / 2)
        return -1;
    const double shift = ((below->start - above->start) + (below->end - above->end)) / (2.0 * (lower - upper));
    const int zone = std::max(3, static_cast<int>(std::lround(one.height * EndZone)));
    double left = 0;
    double right = 0;
    for (int y = one.height - zone; y < one.height; ++y) {
        const double offset = shift * (y - lower);
        const double start = below->start + offset;
        const double end = below->end + offset;
        const double middle = (start + end) / 2;
        for (const Run &run : runs(one, y))
            if (run.start <= middle && run.end >= middle) {
                left = std::max(left, start - run.start);
                right = std::max(right, run.end - end);
            }
    }
    return std::min(left, right) / width;
}

double roundContrast(const Ink &o)
{
    if (o.width < 4 || o.height < 4)
        return 0;
    const std::vector<Run> across = runs(o, o.height / 2);
    const std::vector<Run> down = columnRuns(o, o.width / 2);
    if (across.size() < 2 || down.size() < 2)
        return 0;
    const double thick = std::max(across.front().width(), across.back().width());
    const double thin = std::min(down.front().width(), down.back().width());
    if (thick <= 0)
        return 0;
    return std::clamp(1 - thin / thick, 0.0, 1.0);
}

double fullness(const Ink &ink)
{
    int top = ink.height;
    int bottom = -1;
    int left = ink.width;
    int right = -1;
    long enclosed = 0;
    for (int y = 0; y < ink.height; ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < ink.width; ++x) {
            if (!ink.inked(x, y))
                continue;
            if (first < 0)
                first = x;
            last = x;
        }
        if (first < 0)
            continue;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
        enclosed += last - first + 1;
    }
    if (bottom < 0)
        return 0;
    return static_cast<double>(enclosed) / ((bottom - top + 1) * static_cast<double>(right - left + 1));
}

double enclosure(const Ink &ink)
{
    // The background outside the glyph, reached from a pixel's border all
    // round through sides only (as countPieces), so that a diagonal stroke
    // closes what it encloses. Ink starts as reached, so that one test
    // stops the fill at both.
    const int width = ink.width + 2;
    const int height = ink.height + 2;
    std::vector<std::uint8_t> reached(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    long inked = 0;
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            if (ink.inked(x, y)) {
                reached[static_cast<size_t>(y + 1) * static_cast<size_t>(width) + static_cast<size_t>(x + 1)] = 1;
                ++inked;
            }
    if (inked == 0)
        return 0;
    // Filled a row's span at a time: each span found reached, and a seed
    // for every unreached span touching it in the rows above and below.
    const auto index = [&](int x, int y) {
        return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    };
    std::vector<std::pair<int, int>> seeds{{0, 0}};
    long outside = 0;
    while (!seeds.empty()) {
        const auto [seedX, y] = seeds.back();
        seeds.pop_back();
        if (reached[index(seedX, y)] != 0)
            continue;
        int left = seedX;
        while (left > 0 && reached[index(left - 1, y)] == 0)
            --left;
        int right = seedX;
        while (right < width - 1 && reached[index(right + 1, y)] == 0)
            ++right;
        for (int x = left; x <= right; ++x)
            reached[index(x, y)] = 1;
        outside += right - left + 1;
        for (const int row : {y - 1, y + 1}) {
            if (row < 0 || row >= height)
                continue;
            for (int x = left; x <= right; ++x)
                if (reached[index(x, row)] == 0 && (x == left || reached[index(x - 1, row)] != 0))
                    seeds.emplace_back(x, row);
        }
    }
    return static_cast<double>(static_cast<long>(width) * height - outside) / static_cast<double>(inked);
}

Pieces countPieces(const Ink &ink)
{
    // Padded by a pixel of background all round, so that the background
    // outside the glyph is one region touching the border.
    const int width = ink.width + 2;
    const int height = ink.height + 2;
    std::vector<std::uint8_t> inked(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    long total = 0;
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            if (ink.inked(x, y)) {
                inked[static_cast<size_t>(y + 1) * static_cast<size_t>(width) + static_cast<size_t>(x + 1)] = 1;
                ++total;
            }
    Pieces pieces;
    if (total == 0)
        return pieces;
    const long speck = std::max(4L, static_cast<long>(std::lround(total * Speck)));
    std::vector<int> label(inked.size(), 0);
    std::vector<int> stack;
    int next = 0;
    for (size_t start = 0; start < inked.size(); ++start) {
        if (label[start] != 0)
            continue;
        const std::uint8_t kind = inked[start];
        label[start] = ++next;
        stack.assign(1, static_cast<int>(start));
        long size = 0;
        bool border = false;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++size;
            const int x = at % width;
            const int y = at / width;
            border = border || x == 0 || y == 0 || x == width - 1 || y == height - 1;
            // Ink joins across corners, the background only through sides,
            // so that a diagonal stroke closes what it encloses.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dy == 0) || (kind == 0 && dx != 0 && dy != 0))
                        continue;
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                        continue;
                    const size_t near = static_cast<size_t>(ny) * static_cast<size_t>(width) + static_cast<size_t>(nx);
                    if (label[near] == 0 && inked[near] == kind) {
                        label[near] = next;
                        stack.push_back(static_cast<int>(near));
                    }
                }
        }
        if (size < speck)
            continue;
        if (kind == 1)
            ++pieces.pieces;
        else if (!border)
            ++pieces.holes;
    }
    return pieces;
}

namespace {

// Each inked pixel's stroke thickness: the shortest of its runs of ink
// across, down and along both diagonals (those a diagonal's pixels apart,
// times the square root of two), so that a diagonal stroke counts as
// thick as it is drawn.
std::vector<double> thicknesses(const std::vector<Ink> &letters)
{
    constexpr int Directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    std::vector<double> all;
    for (const Ink &ink : letters) {
        std::vector<double> shortest(ink.coverage.size(), 1e9);
        for (const auto &[dx, dy] : Directions) {
            const double step = dx != 0 && dy != 0 ? std::sqrt(2.0) : 1.0;
            std::vector<std::uint8_t> done(ink.coverage.size(), 0);
            for (int y = 0; y < ink.height; ++y)
                for (int x = 0; x < ink.width; ++x) {
                    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(ink.width) + static_cast<size_t>(x);
                    if (done[at] || !ink.inked(x, y))
                        continue;
                    // Back to the run's first pixel, then along it.
                    int sx = x;
                    int sy = y;
                    while (sx - dx >= 0 && sx - dx < ink.width && sy - dy >= 0 && sy - dy < ink.height &&
                           ink.inked(sx - dx, sy - dy)) {
                        sx -= dx;
                        sy -= dy;
                    }
                    int length = 0;
                    for (int ex = sx, ey = sy;
                         ex >= 0 && ex < ink.width && ey >= 0 && ey < ink.height && ink.inked(ex, ey);
                         ex += dx, ey += dy)
                        ++length;
                    for (int i = 0, ex = sx, ey = sy; i < length; ++i, ex += dx, ey += dy) {
                        const size_t on =
                            static_cast<size_t>(ey) * static_cast<size_t>(ink.width) + static_cast<size_t>(ex);
                        done[on] = 1;
                        shortest[on] = std::min(shortest[on], length * step);
                    }
                }
        }
        for (size_t i = 0; i < shortest.size(); ++i)
            if (ink.coverage[i] >= 128)
                all.push_back(shortest[i]);
    }
    return all;
}

// The value at that share of the way through the values, which it leaves
// partly ordered.
double percentile(std::vector<double> &values, double share)
{
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

} // namespace

Strokes measureStrokes(const std::vector<Ink> &letters)
{
    std::vector<double> all = thicknesses(letters);
    Strokes strokes;
    if (all.empty())
        return strokes;
    const double thick = percentile(all, ThickStrokes);
    const double thin = percentile(all, ThinStrokes);
    strokes.thickness = percentile(all, 0.5);
    strokes.contrast = thick > 0 ? std::clamp(1 - thin / thick, 0.0, 1.0) : 0;
    return strokes;
}

} // namespace font_kinds
