#include "font_details/fact_words.h"

#include <QLocale>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>

namespace font_details {

namespace {

struct Named {
    double value;
    const char *name;
};

// fontconfig's named values, in order.
constexpr Named Weights[] = {
    {FC_WEIGHT_THIN, "Thin"},     {FC_WEIGHT_EXTRALIGHT, "Extra Light"},
    {FC_WEIGHT_LIGHT, "Light"},   {FC_WEIGHT_DEMILIGHT, "Semi Light"},
    {FC_WEIGHT_BOOK, "Book"},     {FC_WEIGHT_REGULAR, "Regular"},
    {FC_WEIGHT_MEDIUM, "Medium"}, {FC_WEIGHT_DEMIBOLD, "Semi Bold"},
    {FC_WEIGHT_BOLD, "Bold"},     {FC_WEIGHT_EXTRABOLD, "Extra Bold"},
    {FC_WEIGHT_BLACK, "Black"},   {FC_WEIGHT_EXTRABLACK, "Extra Black"},
};
constexpr Named Widths[] = {
    {FC_WIDTH_ULTRACONDENSED, "Ultra Condensed"},
    {FC_WIDTH_EXTRACONDENSED, "Extra Condensed"},
    {FC_WIDTH_CONDENSED, "Condensed"},
    {FC_WIDTH_SEMICONDENSED, "Semi Condensed"},
    {FC_WIDTH_NORMAL, "Normal"},
    {FC_WIDTH_SEMIEXPANDED, "Semi Expanded"},
    {FC_WIDTH_EXPANDED, "Expanded"},
    {FC_WIDTH_EXTRAEXPANDED, "Extra Expanded"},
    {FC_WIDTH_ULTRAEXPANDED, "Ultra Expanded"},
};
constexpr Named Slants[] = {
    {FC_SLANT_ROMAN, "Upright"},
    {FC_SLANT_ITALIC, "Italic"},
    {FC_SLANT_OBLIQUE, "Oblique"},
};

// The name of a value, or the two named values it lies between; beyond
// the first or the last, the nearest.
template <size_t N>
QString nameOf(double value, const Named (&named)[N])
{
    if (value <= named[0].value)
        return QLatin1String(named[0].name);
    for (size_t i = 0; i < N; ++i) {
        if (value == named[i].value)
            return QLatin1String(named[i].name);
        if (i + 1 < N && value < named[i + 1].value)
            return QStringLiteral("between %1 and %2")
                .arg(QLatin1String(named[i].name), QLatin1String(named[i + 1].name));
    }
    return QLatin1String(named[N - 1].name);
}

// "Name (number)" for a value, "Low to High (low–high)" for a range.
template <size_t N>
QString inWords(Span span, const Named (&named)[N], const std::function<QString(double)> &number)
{
    if (span.low == span.high)
        return QStringLiteral("%1 (%2)").arg(nameOf(span.low, named), number(span.low));
    return QStringLiteral("%1 to %2 (%3\u2013%4)")
        .arg(nameOf(span.low, named), nameOf(span.high, named), number(span.low), number(span.high));
}

QString shortNumber(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

QString weightInWords(Span weight)
{
    // fontconfig converts only its own range; a value beyond is its end's.
    return inWords(weight, Weights, [](double value) {
        return shortNumber(FcWeightToOpenTypeDouble(std::clamp<double>(value, FC_WEIGHT_THIN, FC_WEIGHT_EXTRABLACK)));
    });
}

QString widthInWords(Span width)
{
    return inWords(width, Widths, [](double value) { return shortNumber(value) + u'%'; });
}

const std::vector<int> &chosenWeights()
{
    // Semi Light and Extra Black are rare enough to be their neighbours.
    static const std::vector<int> weights{FC_WEIGHT_THIN,    FC_WEIGHT_EXTRALIGHT, FC_WEIGHT_LIGHT,
                                          FC_WEIGHT_REGULAR, FC_WEIGHT_MEDIUM,     FC_WEIGHT_DEMIBOLD,
                                          FC_WEIGHT_BOLD,    FC_WEIGHT_EXTRABOLD,  FC_WEIGHT_BLACK};
    return weights;
}

const std::vector<int> &chosenWidths()
{
    static const std::vector<int> widths = [] {
        std::vector<int> every;
        for (const Named &named : Widths)
            every.push_back(int(named.value));
        return every;
    }();
    return widths;
}

int nearestWeight(double weight)
{
    // fontconfig's scale squeezes the light weights (Light 50, Book 75)
    // and the heavy ones (Bold 200, Black 210): nearness is judged on
    // OpenType's, where each name is a step of 100.
    const auto nearestTo = [](double value) {
        const auto openType = [](double value) {
            return FcWeightToOpenTypeDouble(std::clamp<double>(value, FC_WEIGHT_THIN, FC_WEIGHT_EXTRABLACK));
        };
        const double given = openType(value);
        int nearest = chosenWeights().front();
        for (const int named : chosenWeights()) {
            if (std::abs(openType(named) - given) < std::abs(openType(nearest) - given))
                nearest = named;
        }
        return nearest;
    };
    // fontconfig's weights are whole numbers, and the panel's counts ask
    // for every face of every family at each click.
    static const std::array<int, FC_WEIGHT_EXTRABLACK + 1> wholeWeights = [&] {
        std::array<int, FC_WEIGHT_EXTRABLACK + 1> nearest{};
        for (int value = 0; value <= FC_WEIGHT_EXTRABLACK; ++value)
            nearest[size_t(value)] = nearestTo(value);
        return nearest;
    }();
    if (weight >= 0 && weight <= FC_WEIGHT_EXTRABLACK && weight == std::floor(weight))
        return wholeWeights[size_t(weight)];
    return nearestTo(weight);
}

int nearestWidth(double width)
{
    int nearest = chosenWidths().front();
    for (const int named : chosenWidths()) {
        if (std::abs(named - width) < std::abs(nearest - width))
            nearest = named;
    }
    return nearest;
}

QString weightName(int weight)
{
    return nameOf(weight, Weights);
}

QString widthName(int width)
{
    return nameOf(width, Widths);
}

QString slantInWords(Span slant)
{
    // The three slants are words enough: the number is fontconfig's own.
    if (slant.low == slant.high) {
        for (const Named &named : Slants) {
            if (slant.low == named.value)
                return QLatin1String(named.name);
        }
    }
    return inWords(slant, Slants, &shortNumber);
}

QString languageName(const QString &tag)
{
    const QStringList parts = tag.split(u'-');
    const QLocale::Language language = QLocale::codeToLanguage(parts.first());
    if (language == QLocale::AnyLanguage || parts.size() > 2)
        return tag;
    const QString name = QLocale::languageToString(language);
    if (parts.size() == 1)
        return name;
    const QString &second = parts.at(1);
    if (const QLocale::Territory territory = QLocale::codeToTerritory(second); territory != QLocale::AnyTerritory)
        return QStringLiteral("%1 (%2)").arg(name, QLocale::territoryToString(territory));
    if (const QLocale::Script script = QLocale::codeToScript(second); script != QLocale::AnyScript)
        return QStringLiteral("%1 (%2)").arg(name, QLocale::scriptToString(script));
    return tag;
}

} // namespace font_details
