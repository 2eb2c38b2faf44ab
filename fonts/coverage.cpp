#include "fonts/coverage.h"

#include "fonts/fontconfig_objects.h"
#include "fonts/specimen_face.h"
#include "fonts/specimen_font.h"

#include <QFontMetricsF>
#include <QHash>
#include <QSet>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace fonts {

namespace {

// What Qt's font database records of a face, and its character set.
struct Face {
    const FcCharSet *charset = nullptr;
    int weight = QFont::Normal;
    QFont::Style style = QFont::StyleNormal;
    int stretch = QFont::Unstretched;
    // Among the family's foundries, which Qt tells apart by name, in any case.
    int foundry = 0;
    // In the pattern, which lives as long as the index.
    const char *styleName = "";
};

// Qt's match for a font in a family, as its font database makes it: in
// each foundry the face nearest the font (upright before italic, then a
// tenth of the weight's distance and the width's, normal width when the
// font asks none, added up), the first of equals; then the first foundry
// whose face is exactly the font, or failing that the first foundry. Which
// is first depends on the order in which Qt registered the faces, and two
// faces with one style name in one foundry are one to Qt, the later
// replacing the earlier: fontconfig's sets do not tell that order.
struct Family {
    std::vector<Face> faces;
    int foundries = 0;

    // The character set that every face Qt might take for the font has, or
    // null when they differ (two versions of a family installed side by
    // side) or one has none.
    const FcCharSet *charsetFor(const QFont &font) const
    {
        const Request request{font.weight(), font.style(),
                              font.stretch() == QFont::AnyStretch ? int(QFont::Unstretched) : font.stretch()};
        if (request == m_asked)
            return m_answer;
        m_asked = request;
        m_answer = charsetOfCandidates(request);
        return m_answer;
    }

private:
    struct Request {
        int weight = -1;
        QFont::Style style = QFont::StyleNormal;
        int stretch = -1;
        bool operator==(const Request &) const = default;
        bool exactly(const Face &face) const
        {
            return face.style == style && face.weight == weight && face.stretch == stretch;
        }
        int distance(const Face &face) const
        {
            int d = std::abs((weight - face.weight) / 10) + std::abs(stretch - face.stretch);
            if (face.style != style)
                d += face.style != QFont::StyleNormal && style != QFont::StyleNormal ? 0x0001 : 0x1000;
            return d;
        }
    };

    const FcCharSet *charsetOfCandidates(const Request &request) const
    {
        std::vector<int> nearest(foundries, std::numeric_limits<int>::max());
        for (const Face &face : faces)
            nearest[face.foundry] = std::min(nearest[face.foundry], request.distance(face));
        std::vector<const Face *> candidates;
        for (const Face &face : faces) {
            if (request.distance(face) == nearest[face.foundry])
                candidates.push_back(&face);
        }
        // A face that shares its style name with a candidate may be the one
        // Qt kept under that name.
        for (const Face &face : faces) {
            const bool named = *face.styleName && std::any_of(candidates.begin(), candidates.end(), [&](const Face *c) {
                return c->foundry == face.foundry && std::strcmp(c->styleName, face.styleName) == 0;
            });
            if (named && std::find(candidates.begin(), candidates.end(), &face) == candidates.end())
                candidates.push_back(&face);
        }
        // A foundry whose every candidate is exactly the font beats every
        // foundry that has no such candidate.
        std::vector<int> exact(foundries, 0), total(foundries, 0);
        for (const Face *face : candidates) {
            exact[face->foundry] += request.exactly(*face) ? 1 : 0;
            ++total[face->foundry];
        }
        const bool someFoundryExact = std::any_of(candidates.begin(), candidates.end(), [&](const Face *face) {
            return exact[face->foundry] == total[face->foundry];
        });
        const FcCharSet *charset = nullptr;
        for (const Face *face : candidates) {
            if (someFoundryExact && exact[face->foundry] == 0)
                continue;
            if (!face->charset || (charset && charset != face->charset && !FcCharSetEqual(charset, face->charset)))
                return nullptr;
            charset = face->charset;
        }
        return charset;
    }

    mutable Request m_asked;
    mutable const FcCharSet *m_answer = nullptr;
};

using fc::patternCharSet;
using fc::patternInteger;
using fc::patternString;

// The families of fontconfig's font sets, by name as Qt registers them.
class Index {
public:
    // Builds the index again when fontconfig's configuration or its sets
    // changed since it was built (Qt adds application fonts to a set).
    Index &refreshed()
    {
        refreshIfStale();
        return *this;
    }

    // Valid until the next refresh.
    const Family *find(const QString &name) const
    {
        // Qt reads "Name [Foundry]" as a family and a foundry: where no
        // family goes by the whole name, which face it draws then is Qt's
        // to say. A family whose own name has brackets is drawn in its own
        // faces (specimen_face.h), and answered from them.
        const qsizetype bracket = name.indexOf(u'[');
        if (bracket >= 0 && name.lastIndexOf(u']') > bracket && !m_byFoldedName.contains(name.toCaseFolded()))
            return nullptr;
        if (const auto exact = m_byName.constFind(name); exact != m_byName.cend())
            return &m_families[*exact];
        // Qt's family names are case-insensitive: "Foo" and "FOO" are one.
        if (const auto folded = m_byFoldedName.constFind(name.toCaseFolded()); folded != m_byFoldedName.cend())
            return &m_families[*folded];
        return nullptr;
    }

private:
    void refreshIfStale()
    {
        const fc::FontSets sets = fc::FontSets::now();
        if (m_built && sets == m_sets)
            return;
        m_families.clear();
        m_foundries.clear();
        m_byName.clear();
        m_byFoldedName.clear();
        m_sets = sets;
        for (int s = 0; s < 2; ++s) {
            for (int i = 0; i < m_sets.counts[s]; ++i)
                addFace(m_sets.sets[s]->fonts[i]);
        }
        m_foundries = {};
        m_built = true;
    }

    // Under its first family name, and under each further name of the same
    // language with a style name of its own: Qt registers those as
    // sub-families and takes any other further name for an alias, which it
    // does not list.
    void addFace(FcPattern *pattern)
    {
        const char *family = patternString(pattern, FC_FAMILY, 0, nullptr);
        if (!family)
            return;
        Face face;
        face.charset = patternCharSet(pattern);
        face.weight = qtWeightOf(patternInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR));
        const int slant = patternInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        face.style = slant == FC_SLANT_ITALIC    ? QFont::StyleItalic
                     : slant == FC_SLANT_OBLIQUE ? QFont::StyleOblique
                                                 : QFont::StyleNormal;
        face.stretch = std::clamp(patternInteger(pattern, FC_WIDTH, QFont::Unstretched), 1, 4000);
        const QString foundry = qtFoundryOf(pattern);
        const char *style = patternString(pattern, FC_STYLE, 0, "");
        face.styleName = style;
        add(QString::fromUtf8(family), foundry, face);

        forEachFurtherName(pattern, [&](const char *further, const char *furtherStyle) {
            if (furtherStyle) {
                face.styleName = furtherStyle;
                add(QString::fromUtf8(further), foundry, face);
            }
        });
    }

    void add(const QString &name, const QString &foundry, Face face)
    {
        const QString folded = name.toCaseFolded();
        auto found = m_byFoldedName.constFind(folded);
        if (found == m_byFoldedName.cend()) {
            found = m_byFoldedName.insert(folded, int(m_families.size()));
            m_families.emplace_back();
            m_foundries.emplace_back();
        }
        m_byName.insert(name, *found);
        QStringList &foundries = m_foundries[*found];
        const auto known = std::find_if(foundries.cbegin(), foundries.cend(),
                                        [&](const QString &f) { return f.compare(foundry, Qt::CaseInsensitive) == 0; });
        face.foundry = int(known - foundries.cbegin());
        if (known == foundries.cend())
            foundries.append(foundry);
        Family &family = m_families[*found];
        family.foundries = int(foundries.size());
        family.faces.push_back(face);
    }

    bool m_built = false;
    fc::FontSets m_sets;
    std::vector<Family> m_families;
    // Each family's foundries, while the index is built.
    std::vector<QStringList> m_foundries;
    QHash<QString, int> m_byName;
    QHash<QString, int> m_byFoldedName;
};

Index &index()
{
    static Index instance;
    return instance.refreshed();
}

// Whether the family's face for style has a character: from the character
// set of the faces Qt might take, when they have one; otherwise Qt's
// answer, which loads the font.
class Coverage {
public:
    Coverage(const Index &index, const QString &family, const QFont &style)
    {
        const Family *indexed = index.find(family);
        m_charset = indexed ? indexed->charsetFor(style) : nullptr;
        if (!m_charset)
            m_qt.emplace(inFamilyOnly(style, family));
    }

    bool has(char32_t character) const
    {
        return m_charset ? FcCharSetHasChar(m_charset, character) : m_qt->inFontUcs4(character);
    }

private:
    const FcCharSet *m_charset = nullptr;
    std::optional<QFontMetricsF> m_qt;
};

} // namespace

bool drawsNothing(char32_t character)
{
    if (QChar::isSpace(character))
        return true;
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
        return true;
    default:
        break;
    }
    // Unicode's default-ignorable code points that are neither controls nor
    // format characters: the shaper shows nothing for them whatever the
    // font has.
    struct Range {
        char32_t first, last;
    };
    static constexpr Range NotDrawn[] = {
        {0x034F, 0x034F}, // combining grapheme joiner
        {0x115F, 0x1160}, // Hangul choseong and jungseong fillers
        {0x17B4, 0x17B5}, // Khmer inherent vowels
        {0x180B, 0x180F}, // Mongolian variation selectors and vowel separator
        {0x3164, 0x3164}, // Hangul filler
        {0xFE00, 0xFE0F}, // variation selectors
        {0xFFA0, 0xFFA0}, // halfwidth Hangul filler
        {0xE0100, 0xE01EF}, // variation selectors supplement
    };
    return std::any_of(std::begin(NotDrawn), std::end(NotDrawn),
                       [&](const Range &range) { return character >= range.first && character <= range.last; });
}

QList<char32_t> charactersToShow(const QString &text)
{
    QList<char32_t> characters;
    QSet<char32_t> seen;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        char32_t character = text.at(i).unicode();
        if (QChar::isHighSurrogate(character) && i + 1 < length && text.at(i + 1).isLowSurrogate()) {
            character = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (drawsNothing(character) || seen.contains(character))
            continue;
        seen.insert(character);
        characters.append(character);
    }
    return characters;
}

QList<char32_t> lackingCharacters(const QString &family, const QFont &style, const QList<char32_t> &characters)
{
    QList<char32_t> lacking;
    if (characters.isEmpty())
        return lacking;
    const Coverage coverage(index(), family, style);
    for (const char32_t character : characters) {
        if (!coverage.has(character))
            lacking.append(character);
    }
    return lacking;
}

QList<int> familiesShowing(const QStringList &families, const QFont &style, const QList<char32_t> &characters)
{
    QList<int> showing;
    showing.reserve(families.size());
    const Index &indexed = index();
    for (int i = 0; i < families.size(); ++i) {
        const Coverage coverage(indexed, families.at(i), style);
        if (std::all_of(characters.begin(), characters.end(), [&](char32_t c) { return coverage.has(c); }))
            showing.append(i);
    }
    return showing;
}

bool answeredByFontconfig(const QString &family, const QFont &style)
{
    const Family *indexed = index().find(family);
    return indexed && indexed->charsetFor(style);
}

} // namespace fonts
