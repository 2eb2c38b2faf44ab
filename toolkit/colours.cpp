/*
 * Maps the toolkit's colours to palette roles and picks text colours that can be read.
 * readableTextColour looks up both colours in one palette group, compares them through
 * contrastRatio and turns to the background's own text role only when the contrast is too low.
 * Nothing is stored between calls, so a new palette counts at once.
 */
#include "toolkit/colours.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

QPalette::ColorRole paletteRole(SystemColour colour)
{
    switch (colour) {
    case SystemColour::ButtonFace:
        // The face of dialogs and buttons: a window's own background.
        return QPalette::Window;
    case SystemColour::Highlight:
        return QPalette::Highlight;
    case SystemColour::Window:
        // The background of text and list controls.
        return QPalette::Base;
    case SystemColour::WindowText:
        return QPalette::Text;
    }
    return QPalette::Window;
}

namespace {

double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        // Undoes the sRGB encoding, because the weighted sum below holds only for linear light.
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// The role a scheme designs to be read on a background.
QPalette::ColorRole textRoleOn(SystemColour back)
{
    switch (back) {
    case SystemColour::ButtonFace:
        return QPalette::WindowText;
    case SystemColour::Highlight:
        return QPalette::HighlightedText;
    case SystemColour::Window:
        return QPalette::Text;
    case SystemColour::WindowText:
        return QPalette::Base;
    }
    return QPalette::WindowText;
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White and
    // black give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextColour(const QPalette &scheme, QPalette::ColorGroup group, SystemColour fore, SystemColour back)
{
    const QColor background = scheme.color(group, paletteRole(back));
    const QColor asked = scheme.color(group, paletteRole(fore));
    const double askedContrast = contrastRatio(asked, background);
    if (askedContrast >= MinimumTextContrast)
        return asked;
    const QColor designed = scheme.color(group, textRoleOn(back));
    // The designed colour must do better, not just differ: with 2.0 asked and 1.5 designed, the
    // asked one stays.
    return contrastRatio(designed, background) > askedContrast ? designed : asked;
}

} // namespace toolkit
