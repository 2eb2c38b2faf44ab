#include "font_details/fact_words.h"

#include "languages/shown_names.h"
#include "languages/translations.h"

#include <QCoreApplication>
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

// A table of these must ascend by value, because nameOf stops at the first gap that holds the
// number.
struct Named {
    double value;
    const char *name;
};

// fontconfig's named values, in order.
constexpr Named Weights[] = {
    {FC_WEIGHT_THIN, QT_TRANSLATE_NOOP("FactWords", "Thin")},
    {FC_WEIGHT_EXTRALIGHT, QT_TRANSLATE_NOOP("FactWords", "Extra Light")},
    {FC_WEIGHT_LIGHT, QT_TRANSLATE_NOOP("FactWords", "Light")},
    {FC_WEIGHT_DEMILIGHT, QT_TRANSLATE_NOOP("FactWords", "Semi Light")},
    {FC_WEIGHT_BOOK, QT_TRANSLATE_NOOP("FactWords", "Book")},
    {FC_WEIGHT_REGULAR, QT_TRANSLATE_NOOP("FactWords", "Regular")},
    {FC_WEIGHT_MEDIUM, QT_TRANSLATE_NOOP("FactWords", "Medium")},
    {FC_WEIGHT_DEMIBOLD, QT_TRANSLATE_NOOP("FactWords", "Semi Bold")},
    {FC_WEIGHT_BOLD, QT_TRANSLATE_NOOP("FactWords", "Bold")},
    {FC_WEIGHT_EXTRABOLD, QT_TRANSLATE_NOOP("FactWords", "Extra Bold")},
    {FC_WEIGHT_BLACK, QT_TRANSLATE_NOOP("FactWords", "Black")},
    {FC_WEIGHT_EXTRABLACK, QT_TRANSLATE_NOOP("FactWords", "Extra Black")},
};
constexpr Named Widths[] = {
    {FC_WIDTH_ULTRACONDENSED, QT_TRANSLATE_NOOP("FactWords", "Ultra Condensed")},
    {FC_WIDTH_EXTRACONDENSED, QT_TRANSLATE_NOOP("FactWords", "Extra Condensed")},
    {FC_WIDTH_CONDENSED, QT_TRANSLATE_NOOP("FactWords", "Condensed")},
    {FC_WIDTH_SEMICONDENSED, QT_TRANSLATE_NOOP("FactWords", "Semi Condensed")},
    {FC_WIDTH_NORMAL, QT_TRANSLATE_NOOP("FactWords", "Normal")},
    {FC_WIDTH_SEMIEXPANDED, QT_TRANSLATE_NOOP("FactWords", "Semi Expanded")},
    {FC_WIDTH_EXPANDED, QT_TRANSLATE_NOOP("FactWords", "Expanded")},
    {FC_WIDTH_EXTRAEXPANDED, QT_TRANSLATE_NOOP("FactWords", "Extra Expanded")},
    {FC_WIDTH_ULTRAEXPANDED, QT_TRANSLATE_NOOP("FactWords", "Ultra Expanded")},
};
constexpr Named Slants[] = {
    {FC_SLANT_ROMAN, QT_TRANSLATE_NOOP("FactWords", "Upright")},
    {FC_SLANT_ITALIC, QT_TRANSLATE_NOOP("FactWords", "Italic")},
    {FC_SLANT_OBLIQUE, QT_TRANSLATE_NOOP("FactWords", "Oblique")},
};

// A name as a user reads it, or in English as the command line and the
// program's files take it, whatever the language.
enum class Words { Shown, English };

QString wordOf(const Named &named, Words words)
{
    return words == Words::Shown ? QCoreApplication::translate("FactWords", named.name) : QLatin1String(named.name);
}

// The name of a value, or the two named values it lies between; beyond
// the first or the last, the nearest.
template <size_t N>
QString nameOf(double value, const Named (&named)[N], Words words = Words::Shown)
{
    if (value <= named[0].value)
        return wordOf(named[0], words);
    for (size_t i = 0; i < N; ++i) {
        if (value == named[i].value)
            return wordOf(named[i], words);
        if (i + 1 < N && value < named[i + 1].value) {
            if (words == Words::English)
                return QStringLiteral("between %1 and %2").arg(wordOf(named[i], words), wordOf(named[i + 1], words));
            //: A value of fontconfig's between two named ones: "between Regular and Medium".
            return QCoreApplication::translate("FactWords", "between %1 and %2")
                .arg(wordOf(named[i], words), wordOf(named[i + 1], words));
        }
    }
    return wordOf(named[N - 1], words);
}

// "Name (number)" for a value, "Low to High (low–high)" for a range.
template <size_t N>
QString inWords(Span span, const Named (&named)[N], const std::function<QString(double)> &number)
{
    //: A named value with its number: "Bold (700)".
    if (span.low == span.high)
        return QCoreApplication::translate("FactWords", "%1 (%2)").arg(nameOf(span.low, named), number(span.low));
    //: A range of values by their names, then their numbers: "Thin to Black (100–900)".
    return QCoreApplication::translate("FactWords", "%1 to %2 (%3–%4)")
        .arg(nameOf(span.low, named), nameOf(span.high, named), number(span.low), number(span.high));
}

QString shortNumber(double value)
{
    // At most six significant digits and no trailing zeros: 75 gives "75", 87.5 gives "87.5".
    return QString::number(value, 'g', 6);
}

} // namespace

QString weightInWords(Span weight)
{
    // fontconfig converts only its own range; a value beyond is its end's.
    return inWords(weight, Weights, [](double value) {
        // The name is looked up from the unclamped value, but nameOf stops at the same ends, so
        // 220 reads "Extra Black (1000)".
        return shortNumber(FcWeightToOpenTypeDouble(std::clamp<double>(value, FC_WEIGHT_THIN, FC_WEIGHT_EXTRABLACK)));
    });
}

QString widthInWords(Span width)
{
    // fontconfig's width already is a percentage of the normal one.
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

QString weightNameInEnglish(int weight)
{
    return nameOf(weight, Weights, Words::English);
}

QString widthNameInEnglish(int width)
{
    return nameOf(width, Widths, Words::English);
}

QString slantInWords(Span slant)
{
    // The three slants are words enough: the number is fontconfig's own.
    if (slant.low == slant.high) {
        for (const Named &named : Slants) {
            if (slant.low == named.value)
                return wordOf(named, Words::Shown);
        }
    }
    return inWords(slant, Slants, &shortNumber);
}

QString languageName(const QString &tag)
{
    // In another language, ICU's name of the language in it, or the tag
    // where ICU has none: Qt's names are English.
    if (const QString spoken = languages::programLanguage();
        !spoken.isEmpty() && !spoken.startsWith(QLatin1String("en"))) {
        const QString shown = languages::languageNameShown(tag);
        return shown.isEmpty() ? tag : shown;
    }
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
