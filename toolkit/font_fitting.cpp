#include "toolkit/font_fitting.h"

namespace toolkit {

QFont largestFitting(QFont font, int largest, const std::function<bool(const QFont &)> &fits)
{
    for (int pixels = largest; pixels >= SmallestTextPixels; --pixels) {
        font.setPixelSize(pixels);
        if (fits(font))
            return font;
    }
    font.setPixelSize(SmallestTextPixels);
    return font;
}

} // namespace toolkit
