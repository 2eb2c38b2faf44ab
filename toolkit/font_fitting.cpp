/*
 * Tries sizes one pixel at a time from the top, so the first that fits is the largest.
 */
#include "toolkit/font_fitting.h"

namespace toolkit {

QFont largestFitting(QFont font, int largest, int smallest, const std::function<bool(const QFont &)> &fits)
{
    if (largest < smallest)
        return font;
    for (int pixels = largest; pixels >= smallest; --pixels) {
        font.setPixelSize(pixels);
        if (fits(font))
            return font;
    }
    // No size fitted; the font is left at the last one tried, smallest.
    return font;
}

} // namespace toolkit
