#include "fonts/specimen_style.h"

#include "fonts/font_file.h"
#include "fonts/renderer/holders.h"

#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <memory>

namespace fonts {

namespace {

template <typename Parse>
std::optional<std::vector<std::string>> parseList(std::string_view list, Parse parse)
{
    std::vector<std::string> items;
    if (list.empty())
        return items;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = list.find(',', from);
        const std::string_view item = list.substr(from, comma == std::string_view::npos ? comma : comma - from);
        if (item.empty() || !parse(item))
            return std::nullopt;
        items.emplace_back(item);
        if (comma == std::string_view::npos)
            return items;
        from = comma + 1;
    }
}

} // namespace

std::optional<std::vector<std::string>> parseFeatureList(std::string_view list)
{
    return parseList(list, [](std::string_view item) {
        hb_feature_t feature;
        return hb_feature_from_string(item.data(), static_cast<int>(item.size()), &feature) != 0;
    });
}

std::optional<std::vector<std::string>> parseVariationList(std::string_view list)
{
    return parseList(list, [](std::string_view item) {
        hb_variation_t variation;
        return hb_variation_from_string(item.data(), static_cast<int>(item.size()), &variation) != 0;
    });
}

std::vector<std::string> featureTags(FT_Face opened)
{
    // hb-ft loads each table through FreeType (FT_Load_Sfnt_Table) and
    // copies it.
    const std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)> face(hb_ft_face_create_referenced(opened),
                                                                      hb_face_destroy);
    // The tags of every script's and language's features, of either table.
    std::vector<hb_tag_t> has;
    for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        const unsigned int count = hb_ot_layout_table_get_feature_tags(face.get(), table, 0, nullptr, nullptr);
        std::vector<hb_tag_t> tags(count);
        unsigned int taken = count;
        hb_ot_layout_table_get_feature_tags(face.get(), table, 0, &taken, tags.data());
        has.insert(has.end(), tags.begin(), tags.begin() + taken);
    }
    std::sort(has.begin(), has.end());
    has.erase(std::unique(has.begin(), has.end()), has.end());
    std::vector<std::string> named;
    named.reserve(has.size());
    for (const hb_tag_t tag : has) {
        char text[5] = {};
        hb_tag_to_string(tag, text);
        named.emplace_back(text, 4);
    }
    return named;
}

std::vector<std::string> featureTags(const std::string &file, int index)
{
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0)
        return {};
    const renderer::Library library(made);
    FT_Face opened = nullptr;
    if (openFontFile(library.get(), file, index, &opened) != 0)
        return {};
    const renderer::Face face(opened);
    return featureTags(face.get());
}

std::vector<std::string> lackingFeatures(const std::string &file, int index, const SpecimenStyle &style)
{
    std::vector<std::string> lacking;
    const std::vector<std::string> has = featureTags(file, index);
    for (const std::string &item : style.features) {
        hb_feature_t feature;
        if (!hb_feature_from_string(item.data(), static_cast<int>(item.size()), &feature) || feature.value == 0)
            continue;
        char tag[5] = {};
        hb_tag_to_string(feature.tag, tag);
        if (!std::binary_search(has.begin(), has.end(), std::string(tag, 4)))
            lacking.emplace_back(tag);
    }
    return lacking;
}

} // namespace fonts
