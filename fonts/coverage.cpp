#include "fonts/coverage.h"

#include "fonts/face_index.h"
#include "fonts/specimen_font.h"

#include <QFontMetricsF>
#include <QSet>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace fonts {

namespace {

using Family = FaceIndex::Family;
using Face = FaceIndex::Face;

// The style Qt is asked for by the font: its width, when it names none,
// the normal one.
StyleKey styleAsked(const QFont &font)
{
    return StyleKey{font.style(), font.weight(),
                    font.stretch() == QFont::AnyStretch ? int(QFont::Unstretched) : font.stretch()};
}

// The character set that every face Qt might take for the style has, or
// null when they differ (two versions of a family installed side by side)
// or one has none. Qt's match in a family takes in each foundry the face
// nearest the style, the first of equals; then the first foundry whose face
// is exactly the style, or failing that the first foundry. Which is first
// depends on the order in which Qt registered the faces, and two faces
// with one style name in one foundry are one to Qt, the later replacing
// the earlier: fontconfig's sets do not tell that order, so every face
// that could be first, or kept, is a candidate.
const FcCharSet *charsetOfCandidates(const Family &family, const StyleKey &asked)
{
    // Each foundry's candidates, and whether every one or some one of them
    // is exactly the style.
    struct Candidates {
        std::vector<const Face *> faces;
        bool allExact = false;
        bool someExact = false;
    };
    std::vector<Candidates> foundries(family.foundries.size());
    bool someFoundryExact = false;
    for (size_t f = 0; f < family.foundries.size(); ++f) {
        const std::vector<Face> &faces = family.foundries[f].faces;
        std::vector<const Face *> &candidates = foundries[f].faces;
        int nearest = std::numeric_limits<int>::max();
        for (const Face &face : faces)
            nearest = std::min(nearest, qtDistance(asked, face.key));
        for (const Face &face : faces) {
            if (qtDistance(asked, face.key) == nearest)
                candidates.push_back(&face);
        }
        // A face that shares its style name with a candidate may be the one
        // Qt kept under that name.
        for (const Face &face : faces) {
            const bool named =
                !face.styleName.empty() && std::any_of(candidates.begin(), candidates.end(),
                                                       [&](const Face *c) { return c->styleName == face.styleName; });
            if (named && std::find(candidates.begin(), candidates.end(), &face) == candidates.end())
                candidates.push_back(&face);
        }
        const auto exactly = [&](const Face *face) { return face->key == asked; };
        foundries[f].allExact = !candidates.empty() && std::all_of(candidates.begin(), candidates.end(), exactly);
        foundries[f].someExact = std::any_of(candidates.begin(), candidates.end(), exactly);
        someFoundryExact = someFoundryExact || foundries[f].allExact;
    }
    // A foundry whose every candidate is exactly the style beats every
    // foundry that has no such candidate.
    const FcCharSet *charset = nullptr;
    for (const Candidates &candidates : foundries) {
        if (someFoundryExact && !candidates.someExact)
            continue;
        for (const Face *face : candidates.faces) {
            if (!face->charset || (charset && charset != face->charset && !FcCharSetEqual(charset, face->charset)))
                return nullptr;
            charset = face->charset;
        }
    }
    return charset;
}

// The shared index of the faces, with the last answer for each family: a
// list asks one style of every family again and again as the text changes.
class Answers {
public:
    // Takes the index as it stands (face_index.h), forgetting the answers
    // of one built before.
    Answers &refreshed()
    {
        std::shared_ptr<const FaceIndex> now = faceIndex();
        if (now != m_index) {
            m_index = std::move(now);
            m_last.assign(size_t(m_index->familyCount()), Answer());
        }
        return *this;
    }

    // Whether the name is a family of the index, and its character set for
    // the style (null where the candidates differ). Qt reads "Name
    // [Foundry]" as a family and a foundry: where no family goes by the
    // whole name, which face it draws then is Qt's to say. A family whose
    // own name has brackets is drawn in its own faces (specimen_face.h), and
    // answered from them.
    const FcCharSet *charsetFor(const QString &name, const QFont &font) const
    {
        const Family *family = m_index->family(name);
        if (!family)
            return nullptr;
        const StyleKey asked = styleAsked(font);
        Answer &last = m_last[size_t(family->position)];
        if (!last.asked || !(*last.asked == asked))
            last = Answer{asked, charsetOfCandidates(*family, asked)};
        return last.charset;
    }

private:
    struct Answer {
        std::optional<StyleKey> asked;
        const FcCharSet *charset = nullptr;
    };
    std::shared_ptr<const FaceIndex> m_index;
    // By the families' positions in the index.
    mutable std::vector<Answer> m_last;
};

const Answers &answers()
{
    static Answers instance;
    return instance.refreshed();
}

// Whether the family's face for style has a character: from the character
// set of the faces Qt might take, when they have one; otherwise Qt's
// answer, which loads the font.
class Coverage {
public:
    Coverage(const Answers &answers, const QString &family, const QFont &style)
        : m_charset(answers.charsetFor(family, style))
    {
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
    const Coverage coverage(answers(), family, style);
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
    const Answers &indexed = answers();
    for (int i = 0; i < families.size(); ++i) {
        const Coverage coverage(indexed, families.at(i), style);
        if (std::all_of(characters.begin(), characters.end(), [&](char32_t c) { return coverage.has(c); }))
            showing.append(i);
    }
    return showing;
}

bool answeredByFontconfig(const QString &family, const QFont &style)
{
    return answers().charsetFor(family, style) != nullptr;
}

} // namespace fonts
