#include "fonts/specimen_style.h"

#include <hb.h>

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

} // namespace fonts
