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

} // namespace fonts
