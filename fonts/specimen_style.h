#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct FT_FaceRec_ *FT_Face;

// How a specimen's text is set beyond its family, size and weight: the
// OpenType features that shaping turns on or off, and the settings of a
// variable face's axes. Each is kept as written in HarfBuzz's syntax, as
// hb-shape takes them ("smcp", "-liga", "cv01=2"; "wght=300"), so that
// plain data travels through the pipeline and a look compares and hashes
// by it. With neither, a specimen is set as it always was.
namespace fonts {

struct SpecimenStyle {
    std::vector<std::string> features;
    std::vector<std::string> variations;

    bool isPlain() const { return features.empty() && variations.empty(); }
    bool operator==(const SpecimenStyle &other) const = default;
};

// A comma-separated list, as hb-shape's --features and --variations take
// it, each item checked by HarfBuzz (hb_feature_from_string,
// hb_variation_from_string); nothing when an item is malformed or empty.
// An empty list is no items.
std::optional<std::vector<std::string>> parseFeatureList(std::string_view list);
std::optional<std::vector<std::string>> parseVariationList(std::string_view list);

// The tags of the features the face has in its GSUB or GPOS table, for any
// script and language, each once in byte order and four characters long as
// HarfBuzz writes them ("smcp", "cv1 "). The tables are read through the
// face's own stream (fonts::openFontFile's, never mapped). Of a file and
// index, none where the file cannot be read.
std::vector<std::string> featureTags(FT_Face face);
std::vector<std::string> featureTags(const std::string &file, int index);

// The features the style turns on that the face (its file and index) has
// in neither its GSUB nor its GPOS table, as their tags in the style's
// order; a feature turned off is never lacking. All of them where the file
// cannot be read.
std::vector<std::string> lackingFeatures(const std::string &file, int index, const SpecimenStyle &style);

// What OpenType's registry of features calls the feature (smcp "Small
// Capitals", ss03 "Stylistic Set 3"), as a user knows it, in UTF-8 and the
// user's language: the one table of these names, for the main window and
// the details window alike. Empty for a tag not registered.
std::string registeredFeatureName(std::string_view tag);
// Whether HarfBuzz applies the feature unless told not to (liga, kern):
// such a feature is offered as turning it off.
bool isOnByDefault(std::string_view tag);
// What the registry calls a variable axis (wght "Weight"), in the user's
// language; empty for another.
std::string registeredAxisName(std::string_view tag);

// A feature of a face: its tag and its name, the face's own where its name
// table gives one (a stylistic set's, a character variant's), else the
// registered one, else none.
struct FaceFeature {
    std::string tag;
    std::string name;
    bool operator==(const FaceFeature &other) const = default;
};
// The features in the face's GSUB and GPOS tables, each once, by tag;
// none where the file cannot be read.
std::vector<FaceFeature> faceFeatures(const std::string &file, int index);

// A variable face's axis, with its range, and its name: the registered one,
// else the face's own, else its tag.
struct FaceAxis {
    std::string tag;
    std::string name;
    float minimum = 0;
    float fallback = 0;
    float maximum = 0;
};
// A named instance: its subfamily name and a value for each axis, in the
// axes' order.
struct FaceInstance {
    std::string name;
    std::vector<float> coordinates;
};
struct FaceVariations {
    std::vector<FaceAxis> axes;
    std::vector<FaceInstance> instances;
    // The instance that the face (its index, as fontconfig gives it) is, or
    // -1 for the face at its axes' defaults.
    int instance = -1;
};
// Nothing for a face that is not variable or cannot be read.
FaceVariations faceVariations(const std::string &file, int index);

} // namespace fonts
