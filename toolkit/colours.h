#pragma once

#include <QColor>
#include <QPalette>

namespace toolkit {

// The colours a control takes from the desktop's scheme. A control keeps
// the role, not its value, so it follows the palette when it changes.
enum class SystemColour { ButtonFace, Highlight, Window, WindowText };
QPalette::ColorRole paletteRole(SystemColour colour);

// How far two colours stand apart to the eye: from 1 (the same luminance)
// to 21 (black and white), by the relative luminance of sRGB colours.
double contrastRatio(const QColor &a, const QColor &b);

// Below this contrast even large or underlined text is hard to read.
inline constexpr double MinimumTextContrast = 3.0;

// The colour for text in the scheme's `fore` colour on its `back` colour,
// in one of its colour groups (active, inactive, disabled). Schemes choose
// their highlight for a background, not for text, and some dark ones choose
// one that barely stands out on their window colour: then the scheme's own
// text colour for that background is taken instead.
QColor readableTextColour(const QPalette &scheme, QPalette::ColorGroup group, SystemColour fore, SystemColour back);

} // namespace toolkit
