#pragma once

#include <QFont>

#include <functional>

namespace toolkit {

// Controls shrink their font to fit a caption, but never below this many
// pixels: smaller text is unreadable, and cut off is better than that.
inline constexpr int SmallestTextPixels = 7;

// The font at the largest pixel size, from `largest` down to
// SmallestTextPixels, at which `fits` holds; at SmallestTextPixels when
// none does.
QFont largestFitting(QFont font, int largest, const std::function<bool(const QFont &)> &fits);

} // namespace toolkit
