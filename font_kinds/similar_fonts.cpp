/*
 * Ranks shapes by a distance in which each measure is first divided by its spread over the whole
 * list. Names are turned into shapes, the nearest are picked by index, and the indices are turned
 * back into names. Nothing is kept between calls: the spread is worked out anew from the list
 * given, the reference shape included, so the same pair can be nearer or farther in another list.
 */
#include "font_kinds/similar_fonts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace font_kinds {

// One NaN or infinity rules out the whole shape; let through, it would spoil the mean for every
// shape and leave distances that cannot be ordered.
bool isMeasured(const Shape &shape)
{
    return std::all_of(shape.begin(), shape.end(), [](float measure) { return std::isfinite(measure); }) &&
           std::any_of(shape.begin(), shape.end(), [](float measure) { return measure != 0; });
}

Shape spreadOf(const std::vector<Shape> &shapes)
{
    // In double, and in two passes: a few thousand values of nearly the
    // same size would lose the variance to cancellation in one.
    std::array<double, ShapeMeasures> mean{};
    int measured = 0;
    for (const Shape &shape : shapes) {
        if (!isMeasured(shape))
            continue;
        ++measured;
        for (int m = 0; m < ShapeMeasures; ++m)
            mean[m] += shape[m];
    }
    Shape spread{};
    // A single shape has no spread; all zeros here makes every distance 0.
    if (measured < 2)
        return spread;
    for (double &sum : mean)
        sum /= measured;
    std::array<double, ShapeMeasures> squares{};
    for (const Shape &shape : shapes) {
        if (!isMeasured(shape))
            continue;
        for (int m = 0; m < ShapeMeasures; ++m)
            squares[m] += (shape[m] - mean[m]) * (shape[m] - mean[m]);
    }
    // Divides by the count itself, not one less: values 0.1 and 0.3 have mean 0.2 and spread 0.1,
    // so they lie 2 apart in shapeDistance().
    for (int m = 0; m < ShapeMeasures; ++m)
        spread[m] = float(std::sqrt(squares[m] / measured));
    return spread;
}

float shapeDistance(const Shape &a, const Shape &b, const Shape &spread)
{
    double sum = 0;
    for (int m = 0; m < ShapeMeasures; ++m) {
        // Also keeps a zero spread from being divided by.
        if (spread[m] > 0) {
            const double difference = (double(a[m]) - b[m]) / spread[m];
            sum += difference * difference;
        }
    }
    return float(std::sqrt(sum));
}

std::vector<int> mostAlike(const std::vector<Shape> &shapes, int of, int count)
{
    // An index of -1, which indexOf() gives for a family not in the list, ends here with an empty
    // result.
    if (of < 0 || of >= int(shapes.size()) || count <= 0 || !isMeasured(shapes[of]))
        return {};
    const Shape spread = spreadOf(shapes);
    std::vector<std::pair<float, int>> near;
    near.reserve(shapes.size());
    for (int i = 0; i < int(shapes.size()); ++i) {
        if (i != of && isMeasured(shapes[i]))
            near.emplace_back(shapeDistance(shapes[of], shapes[i], spread), i);
    }
    // Clamped, so that asking for more than there are sorts and returns them all.
    const auto kept = near.begin() + std::min<std::ptrdiff_t>(count, std::ssize(near));
    // Pairs compare by distance, then index: the order is the same on
    // every run and every machine.
    std::partial_sort(near.begin(), kept, near.end());
    std::vector<int> alike;
    for (auto at = near.begin(); at != kept; ++at)
        alike.push_back(at->second);
    return alike;
}

QStringList mostAlikeFamilies(const QStringList &families, const std::function<Shape(const QString &)> &shapeOf,
                              const QString &family, int count)
{
    // One shape for each family, unmeasured ones too, so that an index means the same in both
    // lists.
    std::vector<Shape> shapes;
    shapes.reserve(size_t(families.size()));
    for (const QString &name : families)
        shapes.push_back(shapeOf(name));
    QStringList alike;
    for (const int index : mostAlike(shapes, int(families.indexOf(family)), count))
        alike << families.at(index);
    return alike;
}

} // namespace font_kinds
