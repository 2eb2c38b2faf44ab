#pragma once

#include "font_kinds/face_kinds.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// "Show Similar Fonts": the families whose measured shapes are nearest to
// one's, names playing no part.
namespace font_kinds {

// How many similar families are shown and listed.
inline constexpr int SimilarCount = 20;

// Whether a shape was measured: an unmeasured face's is all zero, and a
// measure that is not a finite number is none.
bool isMeasured(const Shape &shape);

// Each measure's spread over these shapes (its standard deviation over
// the measured ones), so that distances weigh every measure alike whatever
// its own scale: a stem weight varies by hundredths of the em, a width by
// tenths. Zero for a measure on which they all agree.
Shape spreadOf(const std::vector<Shape> &shapes);

// The distance of two shapes, each measure's difference in its spread's
// units; a measure of no spread counts for nothing.
float shapeDistance(const Shape &a, const Shape &b, const Shape &spread);

// The indices of the `count` shapes most like shapes[of] (itself left
// out, and every unmeasured one), most alike first; of two equally alike,
// the lower index. None when shapes[of] is unmeasured.
std::vector<int> mostAlike(const std::vector<Shape> &shapes, int of, int count = SimilarCount);

// The same over families: those of `families` most like `family` by the
// shapes that `shapeOf` gives (all zero for one not measured), each
// measure's spread being theirs.
QStringList mostAlikeFamilies(const QStringList &families, const std::function<Shape(const QString &)> &shapeOf,
                              const QString &family, int count = SimilarCount);

} // namespace font_kinds
