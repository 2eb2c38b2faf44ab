#include "font_kinds/face_kinds.h"

#include "fonts/fontconfig_objects.h"

// What the pattern alone says of a face, until the measure of the font
// itself takes its place: no class, no scripts, no shape.
namespace font_kinds {

FaceKinds measureFace(const std::string &, int, const FcPattern *pattern)
{
    FaceKinds kinds;
    if (!pattern)
        return kinds;
    kinds.monospace = fonts::fc::patternInteger(pattern, FC_SPACING, FC_PROPORTIONAL) >= FC_MONO;
    kinds.italic = fonts::fc::patternInteger(pattern, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
    kinds.variable = fonts::fc::patternBool(pattern, FC_VARIABLE, false);
    kinds.colour = fonts::fc::patternBool(pattern, FC_COLOR, false);
    kinds.weight = fonts::fc::patternInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    kinds.width = fonts::fc::patternInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    return kinds;
}

} // namespace font_kinds
