/*
 * Asks HarfBuzz which features, variable axes and named instances a font face has, finds names for
 * them, and checks written lists of feature and axis settings. A query by file and index opens the
 * face afresh through OpenedFace and closes it on return, so the results are plain copies that
 * outlive it. Tags are gathered and compared as HarfBuzz's numbers and turned to text for the
 * caller. Names come from the face's own name table or from the constant tables here, which Qt
 * translates at each lookup. A file that cannot be read passes through the same code as a face
 * without tables.
 */
#include "fonts/specimen_style.h"

#include "fonts/font_file.h"
#include "fonts/renderer/holders.h"

#include <QCoreApplication>

#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>

namespace fonts {

namespace {

// Cuts the list at its commas and hands each piece to `parse`, which only says whether it is well
// formed; the piece itself is kept as written. One bad piece refuses the whole list. For
// "smcp,-liga" the first comma is at 4, so the first piece is "smcp"; the search goes on from 5,
// finds no comma, and "-liga" is the last.
template <typename Parse>
std::optional<std::vector<std::string>> parseList(std::string_view list, Parse parse)
{
    std::vector<std::string> items;
    // No items is a valid answer, distinct from the nullopt of a malformed list. Without this test
    // the loop would meet an empty piece and refuse it.
    if (list.empty())
        return items;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = list.find(',', from);
        // With no comma left, npos is passed on as the length, which substr cuts down to the rest
        // of the list.
        const std::string_view item = list.substr(from, comma == std::string_view::npos ? comma : comma - from);
        if (item.empty() || !parse(item))
            return std::nullopt;
        items.emplace_back(item);
        if (comma == std::string_view::npos)
            return items;
        // After a trailing comma this is the list's size, which substr still accepts: "smcp," then
        // gives an empty second piece and is refused.
        from = comma + 1;
    }
}

using HbFace = std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)>;

// A face's tables, read through the program's own stream (font_file.h) as
// the renderer reads them, never mapped: a file cut short costs its face.
// hb-ft loads each table through FreeType and copies it.
class OpenedFace {
public:
    // Each handle goes to its holder before the next step is tried, so a return halfway releases
    // what was already made. m_tables then stays null, which is how get() knows to give the empty
    // face.
    OpenedFace(const std::string &file, int index)
    {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            return;
        m_library.reset(library);
        FT_Face face = nullptr;
        if (openFontFile(library, file, index, &face) != 0)
            return;
        m_face.reset(face);
        // HarfBuzz takes a reference of its own on the FreeType face here and drops it when the
        // tables are destroyed.
        m_tables.reset(hb_ft_face_create_referenced(face));
    }
    // The empty face where the file cannot be read: it has no tables.
    hb_face_t *get() const { return m_tables ? m_tables.get() : hb_face_get_empty(); }

private:
    // Let go of in the reverse order: the tables, the face, the library.
    renderer::Library m_library;
    // The tables are loaded through this face for as long as they live, and the face belongs to
    // the library, so the order of these members matters.
    renderer::Face m_face;
    HbFace m_tables{nullptr, hb_face_destroy};
};

// The tags of every script's and language's features, of either table.
std::vector<hb_tag_t> featureTags(hb_face_t *face)
{
    std::vector<hb_tag_t> has;
    for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        // Asked without a buffer, HarfBuzz only returns how many tags there are. The second call
        // takes the room in `taken` and writes back how many it filled in, so only that many are
        // copied.
        const unsigned int count = hb_ot_layout_table_get_feature_tags(face, table, 0, nullptr, nullptr);
        std::vector<hb_tag_t> tags(count);
        unsigned int taken = count;
        hb_ot_layout_table_get_feature_tags(face, table, 0, &taken, tags.data());
        has.insert(has.end(), tags.begin(), tags.begin() + taken);
    }
    // A tag comes once for each feature record, and may be in both tables. Sorting brings the
    // equal ones together, as std::unique drops only neighbours. The tag's first character is the
    // number's highest byte, so this is also the byte order of the text.
    std::sort(has.begin(), has.end());
    has.erase(std::unique(has.begin(), has.end()), has.end());
    return has;
}

std::string tagText(hb_tag_t tag)
{
    // hb_tag_to_string writes four characters and no terminator; the fifth byte, left zero, ends
    // the string. A shorter tag keeps its padding, as in "cv1 ".
    char text[5] = {};
    hb_tag_to_string(tag, text);
    return text;
}

// A name table's string, in the desktop's language or else English; empty
// where the face gives none.
std::string nameOf(hb_face_t *face, hb_ot_name_id_t id)
{
    // A feature or an instance without a label comes here with this id, so callers need not test
    // for it.
    if (id == HB_OT_NAME_ID_INVALID)
        return {};
    for (const hb_language_t language : {hb_language_get_default(), hb_language_from_string("en", -1)}) {
        unsigned int size = hb_ot_name_get_utf8(face, id, language, nullptr, nullptr);
        if (size == 0)
            continue;
        // HarfBuzz's first answer leaves out the terminator, but the buffer must have room for it.
        // A name of 5 bytes gets a buffer of 6; the call is given 6 and writes back 5, and the
        // resize cuts the terminator off again.
        std::string text(size + 1, '\0');
        ++size;
        hb_ot_name_get_utf8(face, id, language, &size, text.data());
        text.resize(size);
        return text;
    }
    return {};
}

// A tag with its English name. The name is only marked for translation, since these tables are
// constants made before any translator is installed; registered() translates it when asked.
struct Registered {
    const char *tag;
    const char *name;
};

// Those of the registry's features that a Latin, Greek or Cyrillic text
// comes upon, and the positioning that any face has.
constexpr Registered RegisteredFeatures[] = {
    {"aalt", QT_TRANSLATE_NOOP("OpenTypeNames", "Access All Alternates")},
    {"afrc", QT_TRANSLATE_NOOP("OpenTypeNames", "Alternative Fractions")},
    {"c2pc", QT_TRANSLATE_NOOP("OpenTypeNames", "Petite Capitals from Capitals")},
    {"c2sc", QT_TRANSLATE_NOOP("OpenTypeNames", "Capitals to Small Capitals")},
    {"calt", QT_TRANSLATE_NOOP("OpenTypeNames", "Contextual Alternates")},
    {"case", QT_TRANSLATE_NOOP("OpenTypeNames", "Case-Sensitive Forms")},
    {"ccmp", QT_TRANSLATE_NOOP("OpenTypeNames", "Glyph Composition and Decomposition")},
    {"clig", QT_TRANSLATE_NOOP("OpenTypeNames", "Contextual Ligatures")},
    {"cpsp", QT_TRANSLATE_NOOP("OpenTypeNames", "Capital Spacing")},
    {"cswh", QT_TRANSLATE_NOOP("OpenTypeNames", "Contextual Swash")},
    {"curs", QT_TRANSLATE_NOOP("OpenTypeNames", "Cursive Positioning")},
    {"dist", QT_TRANSLATE_NOOP("OpenTypeNames", "Distances")},
    {"dlig", QT_TRANSLATE_NOOP("OpenTypeNames", "Discretionary Ligatures")},
    {"dnom", QT_TRANSLATE_NOOP("OpenTypeNames", "Denominators")},
    {"expt", QT_TRANSLATE_NOOP("OpenTypeNames", "Expert Forms")},
    {"fina", QT_TRANSLATE_NOOP("OpenTypeNames", "Terminal Forms")},
    {"frac", QT_TRANSLATE_NOOP("OpenTypeNames", "Fractions")},
    {"fwid", QT_TRANSLATE_NOOP("OpenTypeNames", "Full Widths")},
    {"hist", QT_TRANSLATE_NOOP("OpenTypeNames", "Historical Forms")},
    {"hlig", QT_TRANSLATE_NOOP("OpenTypeNames", "Historical Ligatures")},
    {"init", QT_TRANSLATE_NOOP("OpenTypeNames", "Initial Forms")},
    {"isol", QT_TRANSLATE_NOOP("OpenTypeNames", "Isolated Forms")},
    {"ital", QT_TRANSLATE_NOOP("OpenTypeNames", "Italics")},
    {"kern", QT_TRANSLATE_NOOP("OpenTypeNames", "Kerning")},
    {"liga", QT_TRANSLATE_NOOP("OpenTypeNames", "Standard Ligatures")},
    {"lnum", QT_TRANSLATE_NOOP("OpenTypeNames", "Lining Figures")},
    {"locl", QT_TRANSLATE_NOOP("OpenTypeNames", "Localized Forms")},
    {"mark", QT_TRANSLATE_NOOP("OpenTypeNames", "Mark Positioning")},
    {"medi", QT_TRANSLATE_NOOP("OpenTypeNames", "Medial Forms")},
    {"mkmk", QT_TRANSLATE_NOOP("OpenTypeNames", "Mark to Mark Positioning")},
    {"nalt", QT_TRANSLATE_NOOP("OpenTypeNames", "Alternate Annotation Forms")},
    {"numr", QT_TRANSLATE_NOOP("OpenTypeNames", "Numerators")},
    {"onum", QT_TRANSLATE_NOOP("OpenTypeNames", "Old-Style Figures")},
    {"ordn", QT_TRANSLATE_NOOP("OpenTypeNames", "Ordinals")},
    {"ornm", QT_TRANSLATE_NOOP("OpenTypeNames", "Ornaments")},
    {"pcap", QT_TRANSLATE_NOOP("OpenTypeNames", "Petite Capitals")},
    {"pnum", QT_TRANSLATE_NOOP("OpenTypeNames", "Proportional Figures")},
    {"pwid", QT_TRANSLATE_NOOP("OpenTypeNames", "Proportional Widths")},
    {"rclt", QT_TRANSLATE_NOOP("OpenTypeNames", "Required Contextual Alternates")},
    {"rlig", QT_TRANSLATE_NOOP("OpenTypeNames", "Required Ligatures")},
    {"rvrn", QT_TRANSLATE_NOOP("OpenTypeNames", "Required Variation Alternates")},
    {"salt", QT_TRANSLATE_NOOP("OpenTypeNames", "Stylistic Alternates")},
    {"sinf", QT_TRANSLATE_NOOP("OpenTypeNames", "Scientific Inferiors")},
    {"size", QT_TRANSLATE_NOOP("OpenTypeNames", "Optical Size")},
    {"smcp", QT_TRANSLATE_NOOP("OpenTypeNames", "Small Capitals")},
    {"subs", QT_TRANSLATE_NOOP("OpenTypeNames", "Subscript")},
    {"sups", QT_TRANSLATE_NOOP("OpenTypeNames", "Superscript")},
    {"swsh", QT_TRANSLATE_NOOP("OpenTypeNames", "Swash")},
    {"titl", QT_TRANSLATE_NOOP("OpenTypeNames", "Titling")},
    {"tnum", QT_TRANSLATE_NOOP("OpenTypeNames", "Tabular Figures")},
    {"unic", QT_TRANSLATE_NOOP("OpenTypeNames", "Unicase")},
    {"zero", QT_TRANSLATE_NOOP("OpenTypeNames", "Slashed Zero")},
};

// Kept apart from the features because a tag can be in both with different names: "ital" is
// "Italics" as a feature and "Italic" as an axis.
constexpr Registered RegisteredAxes[] = {
    {"ital", QT_TRANSLATE_NOOP("OpenTypeNames", "Italic")},
    {"opsz", QT_TRANSLATE_NOOP("OpenTypeNames", "Optical Size")},
    {"slnt", QT_TRANSLATE_NOOP("OpenTypeNames", "Slant")},
    {"wdth", QT_TRANSLATE_NOOP("OpenTypeNames", "Width")},
    {"wght", QT_TRANSLATE_NOOP("OpenTypeNames", "Weight")},
};

// The number of a numbered feature (ss07, cv12) within its range, or 0.
int numbered(std::string_view tag, std::string_view prefix, int most)
{
    // The length is tested first, so that the characters at 2 and 3 exist when they are read. The
    // casts are needed because isdigit is undefined for a negative char.
    if (tag.size() != 4 || tag.substr(0, 2) != prefix || !std::isdigit(static_cast<unsigned char>(tag[2])) ||
        !std::isdigit(static_cast<unsigned char>(tag[3])))
        return 0;
    const int number = (tag[2] - '0') * 10 + (tag[3] - '0');
    // "ss07" gives 0 * 10 + 7 = 7. "ss00" and, with a limit of 20, "ss21" give 0, which callers
    // take as not numbered.
    return number >= 1 && number <= most ? number : 0;
}

// Takes either table, whatever its length, and looks for an exact match, case included. Empty when
// there is none, which lets callers go on to another name.
std::string registered(const auto &table, std::string_view tag)
{
    for (const Registered &entry : table) {
        if (tag == entry.tag)
            return QCoreApplication::translate("OpenTypeNames", entry.name).toStdString();
    }
    return {};
}

} // namespace

// Numbered features are worked out from the tag rather than listed in the table. A number out of
// range falls through to the table, finds nothing there, and gives an empty name: "ss03" is
// "Stylistic Set 3", "ss21" is nothing.
std::string registeredFeatureName(std::string_view tag)
{
    if (const int set = numbered(tag, "ss", 20))
        return QCoreApplication::translate("OpenTypeNames", "Stylistic Set %1").arg(set).toStdString();
    if (const int variant = numbered(tag, "cv", 99))
        return QCoreApplication::translate("OpenTypeNames", "Character Variant %1").arg(variant).toStdString();
    return registered(RegisteredFeatures, tag);
}

// Expects the bare tag: a written setting such as "-liga" matches nothing.
bool isOnByDefault(std::string_view tag)
{
    // What HarfBuzz turns on for horizontal text of any script.
    static constexpr std::string_view On[] = {"abvm", "blwm", "calt", "ccmp", "clig", "curs", "dist", "kern",
                                              "liga", "locl", "mark", "mkmk", "rclt", "rlig", "rvrn"};
    return std::find(std::begin(On), std::end(On), tag) != std::end(On);
}

std::string registeredAxisName(std::string_view tag)
{
    return registered(RegisteredAxes, tag);
}

// Takes the tags of both tables, then looks for a name for each: first a label in the GSUB
// records, then the registered name. The name stays empty if neither has one.
std::vector<FaceFeature> faceFeatures(const std::string &file, int index)
{
    const OpenedFace face(file, index);
    std::vector<hb_tag_t> tags = featureTags(face.get());
    std::sort(tags.begin(), tags.end(), [](hb_tag_t a, hb_tag_t b) { return tagText(a) < tagText(b); });
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    // A stylistic set or a character variant may be named in the name
    // table, from the feature's parameters in the GSUB table.
    const unsigned int count = hb_ot_layout_table_get_feature_tags(face.get(), HB_OT_TAG_GSUB, 0, nullptr, nullptr);
    // Unlike `tags`, this list keeps its repeats and the table's order: a position in it is the
    // feature index that hb_ot_layout_feature_get_name_ids wants, so it must not be sorted or
    // thinned.
    std::vector<hb_tag_t> gsub(count);
    unsigned int taken = count;
    hb_ot_layout_table_get_feature_tags(face.get(), HB_OT_TAG_GSUB, 0, &taken, gsub.data());
    std::vector<FaceFeature> features;
    for (const hb_tag_t tag : tags) {
        FaceFeature feature{tagText(tag), {}};
        // Several records can share a tag, and not each need carry a label, so the search goes on
        // until one gives a name.
        for (unsigned int i = 0; i < taken && feature.name.empty(); ++i) {
            if (gsub[i] != tag)
                continue;
            hb_ot_name_id_t label = HB_OT_NAME_ID_INVALID;
            if (hb_ot_layout_feature_get_name_ids(face.get(), HB_OT_TAG_GSUB, i, &label, nullptr, nullptr, nullptr,
                                                  nullptr))
                feature.name = nameOf(face.get(), label);
        }
        if (feature.name.empty())
            feature.name = registeredFeatureName(feature.tag);
        features.push_back(std::move(feature));
    }
    return features;
}

// Reads the axes first, because their count sets the length of each instance's coordinates. A face
// without axes gives empty lists and the instance -1.
FaceVariations faceVariations(const std::string &file, int index)
{
    const OpenedFace face(file, index);
    FaceVariations variations;
    unsigned int count = hb_ot_var_get_axis_count(face.get());
    std::vector<hb_ot_var_axis_info_t> infos(count);
    // `count` goes in as the room and comes back as the number filled in; everything below relies
    // on the latter.
    hb_ot_var_get_axis_infos(face.get(), 0, &count, infos.data());
    for (unsigned int i = 0; i < count; ++i) {
        const hb_ot_var_axis_info_t &info = infos[i];
        // A hidden axis is shown too: an instance sets it, and its place
        // in the coordinates is its place here.
        FaceAxis axis{tagText(info.tag), registeredAxisName(tagText(info.tag)), info.min_value, info.default_value,
                      info.max_value};
        // The face's own name comes second here, the other way round from faceFeatures, and the
        // tag last, so an axis is never left without a label.
        if (axis.name.empty())
            axis.name = nameOf(face.get(), info.name_id);
        if (axis.name.empty())
            axis.name = axis.tag;
        variations.axes.push_back(std::move(axis));
    }
    const unsigned int instances = hb_ot_var_get_named_instance_count(face.get());
    for (unsigned int i = 0; i < instances; ++i) {
        FaceInstance instance{nameOf(face.get(), hb_ot_var_named_instance_get_subfamily_name_id(face.get(), i)),
                              std::vector<float>(count)};
        // Again room in, number written out; the resize then drops places that were not filled.
        unsigned int coordinates = count;
        hb_ot_var_named_instance_get_design_coords(face.get(), i, &coordinates, instance.coordinates.data());
        instance.coordinates.resize(coordinates);
        variations.instances.push_back(std::move(instance));
    }
    // fontconfig numbers a face's instances from 1 in its index's upper half.
    const int instance = (index >> 16) - 1;
    // An index of 0x20000 has 2 in its upper half and so is instance 1 here. A plain index has 0
    // there and gives -1, as does a number beyond the instances the face has.
    variations.instance = instance >= 0 && instance < int(instances) ? instance : -1;
    return variations;
}

// For a face the caller already has open. The tables hold a reference only until the return, so
// the caller's own hold on the face is unchanged.
std::vector<std::string> featureTags(FT_Face face)
{
    const HbFace tables(hb_ft_face_create_referenced(face), hb_face_destroy);
    std::vector<std::string> tags;
    for (const hb_tag_t tag : featureTags(tables.get()))
        tags.push_back(tagText(tag));
    std::sort(tags.begin(), tags.end());
    return tags;
}

// The call below picks the overload for HarfBuzz's face, which gives numbers; the text made from
// them no longer needs the face.
std::vector<std::string> featureTags(const std::string &file, int index)
{
    const OpenedFace face(file, index);
    std::vector<std::string> tags;
    for (const hb_tag_t tag : featureTags(face.get()))
        tags.push_back(tagText(tag));
    std::sort(tags.begin(), tags.end());
    return tags;
}

// Checks the syntax only: whether a face has the feature is for lackingFeatures to say. The length
// is passed because an item is a view into the list and has no terminator of its own.
std::optional<std::vector<std::string>> parseFeatureList(std::string_view list)
{
    return parseList(list, [](std::string_view item) {
        hb_feature_t feature;
        return hb_feature_from_string(item.data(), static_cast<int>(item.size()), &feature) != 0;
    });
}

// As for features, the parsed value is dropped and the text kept; neither the axis nor its range
// is checked against a face.
std::optional<std::vector<std::string>> parseVariationList(std::string_view list)
{
    return parseList(list, [](std::string_view item) {
        hb_variation_t variation;
        return hb_variation_from_string(item.data(), static_cast<int>(item.size()), &variation) != 0;
    });
}

// Parses the style's items again to get at their tags and values. With "smcp", "-liga" and
// "cv01=2" on a face that has only liga, the result is "smcp" and "cv01". A tag turned on twice is
// listed twice.
std::vector<std::string> lackingFeatures(const std::string &file, int index, const SpecimenStyle &style)
{
    std::vector<std::string> lacking;
    const OpenedFace face(file, index);
    const std::vector<hb_tag_t> has = featureTags(face.get());
    for (const std::string &item : style.features) {
        hb_feature_t feature;
        // The value counts only once the item has parsed, hence the order of the tests. An item
        // that does not parse is passed over, not reported as lacking.
        if (!hb_feature_from_string(item.data(), static_cast<int>(item.size()), &feature) || feature.value == 0)
            continue;
        if (std::find(has.begin(), has.end(), feature.tag) == has.end()) {
            lacking.push_back(tagText(feature.tag));
        }
    }
    return lacking;
}

} // namespace fonts
