#pragma once

#include <array>
#include <string>
#include <vector>

typedef struct _FcPattern FcPattern;

// What a face is, measured from the font itself where its metadata is not
// to be trusted: the facts that the list's kind filters, the command line
// and "fonts like this one" narrow by.
namespace font_kinds {

// A face's class. Within the class facet a user's choices combine with OR.
enum class FontClass {
    None,
    Serif,
    SansSerif,
    SlabSerif,
    Script,
    Display,
    Symbol,
};

// The measured proportions of a face's shape, each a fraction of its own
// scale (mostly of the em), compared between faces with names playing no
// part.
enum ShapeMeasure { XHeight, CapHeight, Width, StemWeight, Contrast, Serifs, Slant, Roundness, Spacing, ShapeMeasures };
using Shape = std::array<float, ShapeMeasures>;

struct FaceKinds {
    FontClass fontClass = FontClass::None;
    bool monospace = false;
    // fontconfig's slant says it for every face, italicAngle does not.
    bool italic = false;
    bool variable = false;
    bool colour = false;
    // fontconfig's weight and width (FC_WEIGHT_*, FC_WIDTH_*).
    int weight = 80;
    int width = 100;
    // ISO 15924 codes ("Latn", "Cyrl") of the scripts whose basic letters
    // the face has, in code order.
    std::vector<std::string> scripts;
    // The tags of the OpenType features the face has (fonts::featureTags),
    // four characters each, in byte order.
    std::vector<std::string> features;
    // Zero where the face has no letters to measure.
    Shape shape{};
    bool operator==(const FaceKinds &) const = default;
};

// The face's kinds, from its file and from the pattern fontconfig lists it
// with. Callable from any thread; a face that cannot be read gives what
// its pattern alone says.
FaceKinds measureFace(const std::string &file, int index, const FcPattern *pattern);

// Bumped whenever measureFace would answer differently for some face, so
// that kept results are measured again.
constexpr int MeasureVersion = 7;

} // namespace font_kinds
