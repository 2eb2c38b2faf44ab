/*
 * Tests a family's kinds against a filter, and translates between the values a filter holds and
 * the words that name them. A family passes with any one of the chosen classes, weights and
 * widths, but needs all the scripts and features asked for; a criterion left empty or false lets
 * it through. The lookups from a name give nothing for a name they do not know, and the functions
 * that go the other way give lower-case words, hyphenated where the name has spaces.
 */
#include "font_kinds/kind_filter.h"

#include "font_details/fact_words.h"

#include <fontconfig/fontconfig.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>

namespace font_kinds {

namespace {

struct ClassName {
    FontClass fontClass;
    const char *name;
};
// Entries must stand in the order of the enumerators from FontClass::Serif on, since classWord()
// finds a word by its distance from Serif.
constexpr std::array<ClassName, 6> ClassNames{{
    {FontClass::Serif, "serif"},
    {FontClass::SansSerif, "sans-serif"},
    {FontClass::SlabSerif, "slab-serif"},
    {FontClass::Script, "script"},
    {FontClass::Display, "display"},
    {FontClass::Symbol, "symbol"},
}};

// A property value's name as ICU matches it: case, spaces, hyphens and
// underscores aside.
QString loose(const QString &name)
{
    // "Semi Bold", "semi-bold" and "SEMI_BOLD" all become "semibold".
    QString kept;
    for (const QChar c : name) {
        if (c != u' ' && c != u'-' && c != u'_')
            kept += c.toCaseFolded();
    }
    return kept;
}

// "Semi Bold" as "semi-bold".
QString wordOf(const QString &name)
{
    return name.toLower().replace(u' ', u'-');
}

// Some face's value, taken at its nearest chosen one, is among these.
bool anyNear(const std::vector<int> &values, const std::vector<int> &chosen, int (*nearest)(double))
{
    // With nothing chosen, even a family without values passes; with something chosen, such a
    // family fails. The chosen values must be ones that nearest() can return, or they match
    // nothing.
    return chosen.empty() || std::any_of(values.begin(), values.end(), [&](int value) {
               return std::find(chosen.begin(), chosen.end(), nearest(value)) != chosen.end();
           });
}

std::optional<int> namedAmong(const QString &name, const std::vector<int> &chosen, QString (*nameOf)(int))
{
    const QString given = loose(name);
    for (const int value : chosen) {
        if (given == loose(nameOf(value)))
            return value;
    }
    return std::nullopt;
}

} // namespace

bool KindFilter::narrows() const
{
    // Where this is false, passes() accepts any family. A criterion added to one of the two has to
    // be added to the other.
    return !classes.empty() || monospace || hasItalic || variable || colour || !scripts.empty() || !weights.empty() ||
           !widths.empty() || !features.empty();
}

bool KindFilter::passes(const FamilyKinds &family) const
{
    if (!classes.empty() && std::find(classes.begin(), classes.end(), family.fontClass) == classes.end())
        return false;
    // These flags can ask for a property but not for its absence: an unset one lets through
    // families with and without it.
    if ((monospace && !family.monospace) || (hasItalic && !family.hasItalic) || (variable && !family.variable) ||
        (colour && !family.colour))
        return false;
    if (!anyNear(family.weights, weights, &font_details::nearestWeight) ||
        !anyNear(family.widths, widths, &font_details::nearestWidth))
        return false;
    const auto allAmong = [](const std::vector<std::string> &asked, const std::vector<std::string> &has) {
        // An empty list asks for nothing and holds. Asked for Latn and Grek, a family with Latn
        // and Cyrl fails. Strings are compared exactly, padding and case included.
        return std::all_of(asked.begin(), asked.end(),
                           [&](const std::string &one) { return std::find(has.begin(), has.end(), one) != has.end(); });
    };
    return allAmong(scripts, family.scripts) && allAmong(features, family.features);
}

std::optional<FontClass> classNamed(const QString &name)
{
    for (const ClassName &named : ClassNames) {
        // Case aside, the spelling must be exact: unlike the loose matching of weights and
        // scripts, "sans serif" without its hyphen is not found.
        if (name.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.fontClass;
    }
    return std::nullopt;
}

QStringList classNames()
{
    QStringList names;
    for (const ClassName &named : ClassNames)
        names << QLatin1String(named.name);
    return names;
}

std::optional<std::string> scriptNamed(const QString &name)
{
    const QByteArray asked = name.toUtf8();
    // A name gives one script; a locale may give several (ja: Kana, Hira,
    // Hani), and one that gives a single script is refused below.
    UScriptCode codes[8];
    // ICU functions return at once if the code passed in already holds a failure, so it has to
    // start at zero. More than eight scripts would set an error and be refused below.
    UErrorCode error = U_ZERO_ERROR;
    const int32_t count = uscript_getCode(asked.constData(), codes, 8, &error);
    if (U_FAILURE(error) || count != 1)
        return std::nullopt;
    const char *longName = uscript_getName(codes[0]);
    const char *shortName = uscript_getShortName(codes[0]);
    if (!longName || !shortName)
        return std::nullopt;
    // A locale such as "ru" gives the single script Cyrl but equals neither "Cyrillic" nor "Cyrl",
    // so it ends here. Both of those names are accepted and return "Cyrl".
    const QString given = loose(name);
    if (given != loose(QString::fromLatin1(longName)) && given != loose(QString::fromLatin1(shortName)))
        return std::nullopt;
    return std::string(shortName);
}

std::optional<std::string> featureTagNamed(const QString &name)
{
    constexpr qsizetype TagCharacters = 4;
    if (name.isEmpty() || name.size() > TagCharacters)
        return std::nullopt;
    for (const QChar c : name) {
        // Leaves the printable ASCII characters other than the space, so spaces in a finished tag
        // can come from the padding alone.
        if (c.unicode() <= u' ' || c.unicode() > u'~')
            return std::nullopt;
    }
    // OpenType tags are four characters, padded with spaces at the end: "ab" becomes "ab" and two
    // spaces. Case is kept, as it tells tags apart.
    return name.toStdString() + std::string(size_t(TagCharacters - name.size()), ' ');
}

QString featureTagWord(const std::string &tag)
{
    return QString::fromStdString(tag).trimmed();
}

QString classWord(FontClass fontClass)
{
    const QStringList words = classNames();
    // Serif is at 0. A class outside the table gives "none", which classNamed() does not read
    // back.
    const int at = int(fontClass) - int(FontClass::Serif);
    return at >= 0 && at < words.size() ? words.at(at) : QStringLiteral("none");
}

std::optional<int> weightNamed(const QString &name)
{
    // fontconfig's Book is a Regular here.
    if (loose(name) == QLatin1String("book"))
        return FC_WEIGHT_REGULAR;
    return namedAmong(name, font_details::chosenWeights(), &font_details::weightNameInEnglish);
}

std::optional<int> widthNamed(const QString &name)
{
    return namedAmong(name, font_details::chosenWidths(), &font_details::widthNameInEnglish);
}

QStringList weightNames()
{
    QStringList names;
    for (const int weight : font_details::chosenWeights())
        names << weightWord(weight);
    return names;
}

QStringList widthNames()
{
    QStringList names;
    for (const int width : font_details::chosenWidths())
        names << widthWord(width);
    return names;
}

QString weightWord(int weight)
{
    // weightNamed() accepts this word again, because loose() drops the hyphen that wordOf() put
    // in.
    return wordOf(font_details::weightNameInEnglish(weight));
}

QString widthWord(int width)
{
    return wordOf(font_details::widthNameInEnglish(width));
}

} // namespace font_kinds
