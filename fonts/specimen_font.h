#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// How a specimen's font is chosen: the family's own glyphs, at a size a
// screen can show.
namespace fonts {

// Sizes above this (points) are not drawn: at 1000 pt one line is already
// some 1,300 pixels, beyond any screen, and Qt's cost for a glyph grows with
// its area.
inline constexpr double MaxFontSize = 1000.0;

// More than 0 and at most MaxFontSize.
bool isDrawableSize(double points);

// The font set in the family alone: a glyph the family lacks is not drawn
// from another font, since the user is judging this one.
QFont inFamilyOnly(QFont font, const QString &family);

} // namespace fonts
