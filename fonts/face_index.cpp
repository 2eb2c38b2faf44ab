#include "fonts/face_index.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <mutex>

namespace fonts {

namespace {

// fontconfig's named weights beside Qt's; a weight between two maps
// linearly between them, as Qt's font database maps a face's weight.
struct WeightAnchor {
    int fontconfig;
    int qt;
};
constexpr WeightAnchor WeightAnchors[] = {
    {FC_WEIGHT_THIN, QFont::Thin},     {FC_WEIGHT_ULTRALIGHT, QFont::ExtraLight}, {FC_WEIGHT_LIGHT, QFont::Light},
    {FC_WEIGHT_NORMAL, QFont::Normal}, {FC_WEIGHT_MEDIUM, QFont::Medium},         {FC_WEIGHT_DEMIBOLD, QFont::DemiBold},
    {FC_WEIGHT_BOLD, QFont::Bold},     {FC_WEIGHT_ULTRABOLD, QFont::ExtraBold},   {FC_WEIGHT_BLACK, QFont::Black},
    {FC_WEIGHT_ULTRABLACK, 1000},
};

using fc::patternCharSet;
using fc::patternInteger;
using fc::patternString;

// Qt keeps its families in the order of their names, case aside.
bool inQtsOrder(const FaceIndex::Family *a, const FaceIndex::Family *b)
{
    return a->folded < b->folded;
}

bool sameFoundry(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether the family has faces of the foundry, or of any when none is
// named.
bool hasFoundry(const FaceIndex::Family &family, const QString &foundryName)
{
    return foundryName.isEmpty() ||
           std::any_of(family.foundries.begin(), family.foundries.end(),
                       [&](const FaceIndex::Foundry &foundry) { return sameFoundry(foundry.name, foundryName); });
}

bool hasStyle(const FaceIndex::Family &family, const QString &foundryName, const StyleKey &key)
{
    return std::any_of(family.foundries.begin(), family.foundries.end(), [&](const FaceIndex::Foundry &foundry) {
        return (foundryName.isEmpty() || sameFoundry(foundry.name, foundryName)) &&
               std::any_of(foundry.styles.begin(), foundry.styles.end(),
                           [&](const FaceIndex::Style &style) { return style.key == key; });
    });
}

// Whether the face is a variable font's variable pattern. Qt's list does
// not ask for FC_VARIABLE; fontconfig names every face's style but that
// pattern's.
bool isVariablePattern(const FcPattern *face)
{
    FcBool variable = FcFalse;
    if (FcPatternGetBool(face, FC_VARIABLE, 0, &variable) == FcResultMatch)
        return variable;
    return !patternString(face, FC_STYLE, 0, nullptr);
}

// fontconfig's faces of a family, in the order and with the properties in
// which Qt's font database lists them. fontconfig orders a list by the
// values asked for, so only this very set of properties gives Qt's order.
fc::FontSet listedAsQtLists(FcConfig *config, const QString &family)
{
    const fc::ObjectSet properties(FcObjectSetBuild(
        FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_SPACING, FC_FILE, FC_INDEX, FC_LANG, FC_CHARSET, FC_FOUNDRY,
        FC_SCALABLE, FC_PIXEL_SIZE, FC_WIDTH, FC_FAMILYLANG, FC_CAPABILITY, static_cast<char *>(nullptr)));
    return fc::facesOfFamily(config, family.toUtf8().constData(), properties.get());
}

} // namespace

int qtWeightOf(int fontconfigWeight)
{
    if (fontconfigWeight <= WeightAnchors[0].fontconfig)
        return WeightAnchors[0].qt;
    for (size_t i = 1; i < std::size(WeightAnchors); ++i) {
        const WeightAnchor &lower = WeightAnchors[i - 1];
        const WeightAnchor &upper = WeightAnchors[i];
        if (fontconfigWeight <= upper.fontconfig)
            return lower.qt + (fontconfigWeight - lower.fontconfig) * (upper.qt - lower.qt) /
                                  (upper.fontconfig - lower.fontconfig);
    }
    return 1000;
}

QString qtFoundryOf(const FcPattern *face)
{
    return QString::fromLatin1(patternString(face, FC_FOUNDRY, 0, ""));
}

void forEachFurtherName(const FcPattern *face, const std::function<void(const char *name, const char *style)> &take)
{
    const char *style = patternString(face, FC_STYLE, 0, "");
    const char *language = patternString(face, FC_FAMILYLANG, 0, "");
    for (int k = 1; const char *further = patternString(face, FC_FAMILY, k, nullptr); ++k) {
        const char *furtherStyle = patternString(face, FC_STYLE, k, style);
        const char *furtherLanguage = patternString(face, FC_FAMILYLANG, k, language);
        const bool subFamily = std::strcmp(furtherLanguage, language) == 0 && std::strcmp(furtherStyle, style) != 0;
        take(further, subFamily ? furtherStyle : nullptr);
    }
}

QtName qtNameOf(const FcPattern *face, const QString &name)
{
    QtName qt{QString::fromUtf8(patternString(face, FC_FAMILY, 0, "")),
              QString::fromUtf8(patternString(face, FC_STYLE, 0, ""))};
    const auto isTheName = [&](const QString &family) { return family.compare(name, Qt::CaseInsensitive) == 0; };
    // The first further name that is the name decides.
    bool decided = isTheName(qt.family);
    forEachFurtherName(face, [&](const char *further, const char *style) {
        if (decided || !isTheName(QString::fromUtf8(further)))
            return;
        decided = true;
        if (style)
            qt = QtName{QString::fromUtf8(further), QString::fromUtf8(style)};
    });
    return qt;
}

std::pair<QString, QString> familyAndFoundry(const QString &name)
{
    const qsizetype open = name.indexOf(u'['), close = name.lastIndexOf(u']');
    if (open < 0 || close < open)
        return {name, QString()};
    return {name.left(open > 0 && name.at(open - 1) == u' ' ? open - 1 : open), name.mid(open + 1, close - open - 1)};
}

StyleKey styleKeyOf(const FcPattern *face)
{
    const int slant = patternInteger(face, FC_SLANT, FC_SLANT_ROMAN);
    return StyleKey{slant == FC_SLANT_ITALIC    ? QFont::StyleItalic
                    : slant == FC_SLANT_OBLIQUE ? QFont::StyleOblique
                                                : QFont::StyleNormal,
                    qtWeightOf(patternInteger(face, FC_WEIGHT, FC_WEIGHT_REGULAR)),
                    std::clamp(patternInteger(face, FC_WIDTH, FC_WIDTH_NORMAL), 1, 4000)};
}

int qtDistance(const StyleKey &asked, const StyleKey &style)
{
    int d = std::abs((asked.weight - style.weight) / 10);
    if (asked.stretch != 0 && style.stretch != 0)
        d += std::abs(asked.stretch - style.stretch);
    if (asked.style != style.style)
        d += asked.style != QFont::StyleNormal && style.style != QFont::StyleNormal ? 0x0001 : 0x1000;
    return d;
}

ListedFace listedFaceOf(FcPattern *face)
{
    FcPatternReference(face);
    return ListedFace{patternString(face, FC_FILE, 0, ""), patternInteger(face, FC_INDEX, 0),
                      std::shared_ptr<FcPattern>(face, FcPatternDestroy)};
}

const FaceIndex::Family *FaceIndex::Families::find(const QString &folded) const
{
    const auto found = byFolded.constFind(folded);
    return found == byFolded.cend() ? nullptr : &list[size_t(*found)];
}

// Registers a face under its names as Qt's font database does, with the
// properties of `pattern` and as the index's `face`.
void FaceIndex::registerFace(Families &families, QHash<QString, QStringList> *aliases, FcPattern *pattern,
                             FcPattern *face)
{
    const char *family = patternString(pattern, FC_FAMILY, 0, nullptr);
    if (!family)
        return;
    const StyleKey key = styleKeyOf(pattern);
    const QString foundry = qtFoundryOf(pattern);
    const QString familyName = QString::fromUtf8(family);
    const FcCharSet *charset = patternCharSet(face);

    const auto add = [&](const QString &name, const char *styleName) {
        const QString folded = name.toCaseFolded();
        auto known = families.byFolded.constFind(folded);
        if (known == families.byFolded.cend()) {
            known = families.byFolded.insert(folded, int(families.list.size()));
            families.list.push_back(Family{name, folded, {}, false, int(families.list.size())});
        }
        families.bySpelling.insert(name, *known);
        Family &entry = families.list[size_t(*known)];
        auto made = std::find_if(entry.foundries.begin(), entry.foundries.end(),
                                 [&](const Foundry &f) { return sameFoundry(f.name, foundry); });
        if (made == entry.foundries.end()) {
            entry.foundries.push_back(Foundry{foundry, {}, {}});
            made = std::prev(entry.foundries.end());
            entry.orderMatters = entry.orderMatters || entry.foundries.size() > 1;
        }
        made->faces.push_back(Face{face, charset, key, styleName});
        // A style is found by its name when both have one, else by its key.
        const bool named = *styleName != '\0';
        const auto same = std::find_if(made->styles.begin(), made->styles.end(), [&](const Style &s) {
            return named && !s.name.empty() ? s.name == styleName : s.key == key;
        });
        if (same != made->styles.end()) {
            same->face = face;
            entry.orderMatters = true;
            return;
        }
        // Of styles equally near the request, Qt takes the first.
        entry.orderMatters = entry.orderMatters || std::any_of(made->styles.begin(), made->styles.end(),
                                                               [&](const Style &s) { return s.key == key; });
        made->styles.push_back(Style{key, styleName, face});
    };
    add(familyName, patternString(pattern, FC_STYLE, 0, ""));
    forEachFurtherName(pattern, [&](const char *further, const char *furtherStyle) {
        const QString furtherName = QString::fromUtf8(further);
        if (furtherStyle)
            add(furtherName, furtherStyle);
        else if (aliases)
            (*aliases)[furtherName.toCaseFolded()].append(familyName.toCaseFolded());
    });
}

FaceIndex::FaceIndex(const fc::FontSets &sets)
    // Held, so that fontconfig keeps it, and its sets, for the workers
    // still asking this index when it brings itself up to date.
    : m_config(FcConfigReference(sets.config))
    , m_sets(sets)
{
    // In fontconfig's own order; where Qt's order matters, a family is
    // registered again in Qt's when it is asked for.
    const int faces = m_sets.counts[0] + m_sets.counts[1];
    m_faces.reserve(size_t(faces));
    m_families.list.reserve(size_t(faces));
    m_families.byFolded.reserve(faces);
    m_families.bySpelling.reserve(faces);
    for (const FcFontSet *set : m_sets.sets) {
        for (int i = 0; set && i < set->nfont; ++i) {
            FcPattern *face = set->fonts[i];
            const char *file = patternString(face, FC_FILE, 0, nullptr);
            const FaceKey key{file ? file : "", patternInteger(face, FC_INDEX, 0), isVariablePattern(face)};
            if (!file || m_faces.contains(key))
                continue;
            FcPatternReference(face);
            m_faces.emplace(key, fc::Pattern(face));
            registerFace(m_families, &m_aliases, face, face);
        }
    }
    m_sorted.reserve(m_families.list.size());
    for (const Family &family : m_families.list)
        m_sorted.push_back(&family);
    std::sort(m_sorted.begin(), m_sorted.end(), inQtsOrder);
}

const FaceIndex::Family *FaceIndex::family(const QString &name) const
{
    if (const auto spelt = m_families.bySpelling.constFind(name); spelt != m_families.bySpelling.cend())
        return &m_families.list[size_t(*spelt)];
    // Qt's family names are case-insensitive: "Foo" and "FOO" are one.
    return m_families.find(name.toCaseFolded());
}

bool FaceIndex::goesBy(const QString &name) const
{
    const QString folded = name.toCaseFolded();
    return m_families.byFolded.contains(folded) || m_aliases.contains(folded);
}

FcPattern *FaceIndex::listed(const std::string &file, int index, bool variable) const
{
    auto found = m_faces.find(FaceKey{file, index, variable});
    if (found == m_faces.end())
        found = m_faces.find(FaceKey{file, index, !variable});
    return found == m_faces.end() ? nullptr : found->second.get();
}

FcPattern *FaceIndex::qtsChoice(const QString &name, const StyleKey &asked) const
{
    const auto [family, foundry] = familyAndFoundry(name);
    // Qt takes any foundry's face when the one named has none of it.
    FcPattern *qts = qtsChoice(family, foundry, asked);
    if (!qts && !foundry.isEmpty())
        qts = qtsChoice(family, QString(), asked);
    return qts;
}

FcPattern *FaceIndex::qtsChoice(const QString &name, const QString &foundryName, const StyleKey &asked) const
{
    // Every family that goes by the name, in Qt's order of families. No
    // name at all (a foundry alone) is every family's.
    std::vector<const Family *> candidates;
    const QString folded = name.toCaseFolded();
    if (name.isEmpty())
        candidates = m_sorted;
    if (const Family *own = m_families.find(folded))
        candidates.push_back(own);
    if (const auto aliased = m_aliases.constFind(folded); aliased != m_aliases.cend()) {
        for (const QString &other : *aliased) {
            const Family *family = m_families.find(other);
            if (family && std::find(candidates.begin(), candidates.end(), family) == candidates.end())
                candidates.push_back(family);
        }
    }
    if (!name.isEmpty())
        std::sort(candidates.begin(), candidates.end(), inQtsOrder);

    FcPattern *best = nullptr;
    unsigned bestScore = std::numeric_limits<unsigned>::max();
    for (const Family *candidate : candidates) {
        // A family without the very style asked for does not beat one found
        // before it, whatever the order of its faces.
        if ((best && !hasStyle(*candidate, foundryName, asked)) || !hasFoundry(*candidate, foundryName))
            continue;
        Families inQtsOrder;
        const Family &family = candidate->orderMatters ? registeredInQtsOrder(*candidate, inQtsOrder) : *candidate;
        for (const Foundry &foundry : family.foundries) {
            if (foundry.styles.empty() || (!foundryName.isEmpty() && !sameFoundry(foundry.name, foundryName)))
                continue;
            const Style *nearest = &foundry.styles.front();
            int nearestDistance = 0xffff;
            for (const Style &style : foundry.styles) {
                const int d = qtDistance(asked, style.key);
                if (d < nearestDistance) {
                    nearest = &style;
                    nearestDistance = d;
                }
            }
            // A style that is not exactly the request costs the same in
            // every foundry, so the first exact one, or the first one.
            const unsigned score = nearest->key == asked ? 0 : 0x2000;
            if (score < bestScore) {
                bestScore = score;
                best = nearest->face;
            }
            if (bestScore == 0)
                return best;
        }
    }
    return best;
}

// The family registered again from its faces in the order, and with the
// properties, in which Qt's font database takes them from fontconfig: for
// the few whose face depends on it.
const FaceIndex::Family &FaceIndex::registeredInQtsOrder(const Family &family, Families &registered) const
{
    const fc::FontSet listed = listedAsQtLists(m_config.get(), family.name);
    for (int i = 0; listed && i < listed->nfont; ++i) {
        FcPattern *pattern = listed->fonts[i];
        const char *file = patternString(pattern, FC_FILE, 0, nullptr);
        if (FcPattern *face =
                file ? this->listed(file, patternInteger(pattern, FC_INDEX, 0), isVariablePattern(pattern)) : nullptr)
            registerFace(registered, nullptr, pattern, face);
    }
    const Family *found = registered.find(family.folded);
    return found ? *found : family;
}

std::pair<const FaceIndex::Family *, QString> FaceIndex::listedFamily(const QString &name) const
{
    // The program lists a family that several foundries make once, by its
    // name alone; Qt lists it once a foundry, as "Family [Foundry]".
    if (const Family *family = this->family(name))
        return {family, QString()};
    const auto [familyName, foundry] = familyAndFoundry(name);
    return {foundry.isEmpty() ? nullptr : this->family(familyName), foundry};
}

std::vector<ListedFace> FaceIndex::facesOf(const QString &name) const
{
    const auto [family, foundryName] = listedFamily(name);
    std::vector<ListedFace> faces;
    if (!family)
        return faces;
    std::vector<const FcPattern *> taken;
    for (const Foundry &foundry : family->foundries) {
        if (!foundryName.isEmpty() && !sameFoundry(foundry.name, foundryName))
            continue;
        for (const Face &face : foundry.faces) {
            // A face whose first name and sub-family fold alike is in the
            // family twice.
            if (std::find(taken.begin(), taken.end(), face.pattern) != taken.end())
                continue;
            taken.push_back(face.pattern);
            faces.push_back(listedFaceOf(face.pattern));
        }
    }
    return faces;
}

QStringList FaceIndex::styleNames(const QString &name) const
{
    const auto [listed, foundryName] = listedFamily(name);
    if (!listed)
        return {};
    Families inQtsOrder;
    const Family &family = listed->orderMatters ? registeredInQtsOrder(*listed, inQtsOrder) : *listed;
    // Qt gathers the foundries' styles as it registers a face's: one found
    // by its name when both have one, else by its key, the width aside.
    std::vector<Style> gathered;
    for (const Foundry &foundry : family.foundries) {
        if (!foundryName.isEmpty() && !sameFoundry(foundry.name, foundryName))
            continue;
        for (const Style &style : foundry.styles) {
            StyleKey key = style.key;
            key.stretch = 0;
            const bool named = !style.name.empty();
            const bool had = std::any_of(gathered.begin(), gathered.end(), [&](const Style &other) {
                return named && !other.name.empty() ? other.name == style.name : other.key == key;
            });
            if (!had)
                gathered.push_back(Style{key, style.name, style.face});
        }
    }
    QStringList names;
    for (const Style &style : gathered) {
        QFont font;
        font.setWeight(QFont::Weight(style.key.weight));
        font.setStyle(QFont::Style(style.key.style));
        names << (style.name.empty() ? QFontDatabase::styleString(font) : QString::fromStdString(style.name));
    }
    return names;
}

namespace {

std::mutex indexMutex;
std::shared_ptr<const FaceIndex> theIndex;

} // namespace

std::shared_ptr<const FaceIndex> faceIndex()
{
    const fc::FontSets sets = fc::FontSets::now();
    const std::lock_guard<std::mutex> lock(indexMutex);
    if (!theIndex || !theIndex->current(sets))
        theIndex = std::make_shared<const FaceIndex>(sets);
    return theIndex;
}

std::vector<ListedFace> facesOf(const QString &name)
{
    return faceIndex()->facesOf(name);
}

} // namespace fonts
