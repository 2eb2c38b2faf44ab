#pragma once

#include <QFont>

#include <functional>

namespace toolkit {

// Controls shrink their font to fit a caption, but not below a readable
// size: cut off is better than unreadable. A list row's text stops at
// 7 pixels, a check box's caption, which wraps over two lines, at 8.
inline constexpr int SmallestRowPixels = 7;
inline constexpr int SmallestCaptionPixels = 8;

// The font at the largest pixel size, from `largest` down to `smallest`,
// at which `fits` holds; at `smallest` when none does. A font that starts
// below `smallest` is left as it is.
QFont largestFitting(QFont font, int largest, int smallest, const std::function<bool(const QFont &)> &fits);

} // namespace toolkit
