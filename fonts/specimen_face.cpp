#include "fonts/specimen_face.h"

#include "fonts/fontconfig_objects.h"

#include <QFont>
#include <QHash>
#include <QList>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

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
    return QString::fromLatin1(fc::patternString(face, FC_FOUNDRY, 0, ""));
}

void forEachFurtherName(const FcPattern *face, const std::function<void(const char *name, const char *style)> &take)
{
    const char *style = fc::patternString(face, FC_STYLE, 0, "");
    const char *language = fc::patternString(face, FC_FAMILYLANG, 0, "");
    for (int k = 1; const char *further = fc::patternString(face, FC_FAMILY, k, nullptr); ++k) {
        const char *furtherStyle = fc::patternString(face, FC_STYLE, k, style);
        const char *furtherLanguage = fc::patternString(face, FC_FAMILYLANG, k, language);
        const bool subFamily = std::strcmp(furtherLanguage, language) == 0 && std::strcmp(furtherStyle, style) != 0;
        take(further, subFamily ? furtherStyle : nullptr);
    }
}

namespace {

struct StyleKey {
    int style = QFont::StyleNormal;
    int weight = QFont::Normal;
    int stretch = QFont::Unstretched;
    bool operator==(const StyleKey &) const = default;
};

// One style of a foundry, as Qt registers it: the key of the first face
// registered under it, the file of the last.
struct Style {
    StyleKey key;
    std::string name;
    FcPattern *face = nullptr;
};

struct Foundry {
    QString name;
    std::vector<Style> styles;
};

struct Family {
    QString name;
    // Case-folded, as Qt orders its families.
    QString folded;
    std::vector<Foundry> foundries;
    // Which face Qt takes depends on the order in which it registered the
    // faces: several foundries make the family, or one makes two faces of
    // one style name or of one weight, width and slant.
    bool orderMatters = false;
};

// The families by their case-folded names.
using Families = QHash<QString, Family>;

using fc::patternInteger;
using fc::patternString;

// Qt reads "Family [Foundry]" as a family of one foundry's.
std::pair<QString, QString> familyAndFoundry(const QString &name)
{
    const qsizetype open = name.indexOf(u'['), close = name.lastIndexOf(u']');
    if (open < 0 || close < open)
        return {name, QString()};
    return {name.left(open > 0 && name.at(open - 1) == u' ' ? open - 1 : open), name.mid(open + 1, close - open - 1)};
}

// Qt's distance of a style from the one asked for (QFontDatabase's
// bestStyle): upright before italic, then weight and width.
int distance(const StyleKey &asked, const StyleKey &style)
{
    int d = std::abs((asked.weight - style.weight) / 10);
    if (asked.stretch != 0 && style.stretch != 0)
        d += std::abs(asked.stretch - style.stretch);
    if (asked.style != style.style)
        d += asked.style != QFont::StyleNormal && style.style != QFont::StyleNormal ? 0x0001 : 0x1000;
    return d;
}

// A face's file and index, and its pattern in fontconfig's sets.
struct FaceKey {
    std::string_view file;
    int index = 0;
    bool operator==(const FaceKey &) const = default;
};
struct FaceKeyHash {
    size_t operator()(const FaceKey &key) const { return std::hash<std::string_view>()(key.file) ^ size_t(key.index); }
};

// Registers a face under its names as Qt's font database does: its first
// family name, and further names of the same language with a style name of
// their own as sub-families; the other names are aliases.
void registerFace(Families &families, QHash<QString, QStringList> *aliases, FcPattern *pattern, FcPattern *face)
{
    const char *family = patternString(pattern, FC_FAMILY, 0, nullptr);
    if (!family)
        return;
    const int slant = patternInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    const StyleKey key{slant == FC_SLANT_ITALIC    ? QFont::StyleItalic
                       : slant == FC_SLANT_OBLIQUE ? QFont::StyleOblique
                                                   : QFont::StyleNormal,
                       qtWeightOf(patternInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR)),
                       std::clamp(patternInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL), 1, 4000)};
    const QString foundry = qtFoundryOf(pattern);
    const char *style = patternString(pattern, FC_STYLE, 0, "");
    const QString familyName = QString::fromUtf8(family);

    const auto add = [&](const QString &name, const char *styleName) {
        const QString folded = name.toCaseFolded();
        Family &entry = families[folded];
        if (entry.name.isEmpty()) {
            entry.name = name;
            entry.folded = folded;
        }
        auto made = std::find_if(entry.foundries.begin(), entry.foundries.end(),
                                 [&](const Foundry &f) { return f.name.compare(foundry, Qt::CaseInsensitive) == 0; });
        if (made == entry.foundries.end()) {
            entry.foundries.push_back(Foundry{foundry, {}});
            made = std::prev(entry.foundries.end());
            entry.orderMatters = entry.orderMatters || entry.foundries.size() > 1;
        }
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
    add(familyName, style);
    forEachFurtherName(pattern, [&](const char *further, const char *furtherStyle) {
        const QString furtherName = QString::fromUtf8(further);
        if (furtherStyle)
            add(furtherName, furtherStyle);
        else if (aliases)
            (*aliases)[furtherName.toCaseFolded()].append(familyName.toCaseFolded());
    });
}

// Qt keeps its families in the order of their names, case aside.
bool inQtsOrder(const Family *a, const Family *b)
{
    return a->folded < b->folded;
}

} // namespace

namespace {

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

class SpecimenFaces {
public:
    explicit SpecimenFaces(const fc::FontSets &sets)
        // Held, so that fontconfig keeps it, and its sets, for the workers
        // still asking this index when it brings itself up to date.
        : m_config(FcConfigReference(sets.config))
        , m_sets(sets)
    {
        // In fontconfig's own order; where Qt's order matters, a family is
        // registered again in Qt's when it is asked for.
        const int faces = m_sets.counts[0] + m_sets.counts[1];
        m_faces.reserve(faces);
        m_families.reserve(faces);
        for (const FcFontSet *set : m_sets.sets) {
            for (int i = 0; set && i < set->nfont; ++i) {
                FcPattern *face = set->fonts[i];
                const char *file = patternString(face, FC_FILE, 0, nullptr);
                if (!file || m_faces.contains(FaceKey{file, patternInteger(face, FC_INDEX, 0)}))
                    continue;
                FcPatternReference(face);
                m_faces.emplace(FaceKey{file, patternInteger(face, FC_INDEX, 0)}, fc::Pattern(face));
                registerFace(m_families, &m_aliases, face, face);
            }
        }
        for (const Family &family : m_families)
            m_sorted.push_back(&family);
        std::sort(m_sorted.begin(), m_sorted.end(), inQtsOrder);
    }

    SpecimenFaces(const SpecimenFaces &) = delete;
    SpecimenFaces &operator=(const SpecimenFaces &) = delete;

    bool current(const fc::FontSets &sets) const { return sets == m_sets; }

    // The family's face for an upright specimen at any size: Qt's match
    // (QFontDatabase's match, bestFoundry and bestStyle), except where Qt
    // reads a family's own name as "Family [Foundry]" and takes another
    // family's face for it: a family is drawn in its own faces, whatever
    // its name.
    FcPattern *find(const QString &asked, bool bold) const
    {
        FcPattern *qts = qtsChoice(asked, bold);
        const bool readAsFoundry = familyAndFoundry(asked).first != asked;
        if (!readAsFoundry || !goesBy(asked) || (qts && isOfFamily(qts, asked)))
            return qts;
        return find(asked, QString(), bold);
    }

    // The face Qt takes for the name, null where no face goes by it.
    FcPattern *qtsChoice(const QString &asked, bool bold) const
    {
        const auto [name, foundryName] = familyAndFoundry(asked);
        // Qt takes any foundry's face when the one named has none of it.
        FcPattern *qts = find(name, foundryName, bold);
        if (!qts && !foundryName.isEmpty())
            qts = find(name, QString(), bold);
        return qts;
    }

    bool isFamily(const QString &name) const { return m_families.contains(name.toCaseFolded()); }

    // The face of that file and index, as listed.
    FcPattern *listed(const std::string &file, int index) const
    {
        const auto found = m_faces.find(FaceKey{file, index});
        return found == m_faces.end() ? nullptr : found->second.get();
    }

private:
    // Whether some face goes by the name, as a family or an alias.
    bool goesBy(const QString &name) const
    {
        const QString folded = name.toCaseFolded();
        return m_families.contains(folded) || m_aliases.contains(folded);
    }

    // Whether one of the face's family names is the name, case aside.
    static bool isOfFamily(FcPattern *face, const QString &name)
    {
        for (int k = 0; const char *family = patternString(face, FC_FAMILY, k, nullptr); ++k) {
            if (QString::fromUtf8(family).compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

    // The face of the name's family of the foundry, or of any.
    FcPattern *find(const QString &name, const QString &foundryName, bool bold) const
    {
        const StyleKey asked{QFont::StyleNormal, bold ? QFont::Bold : QFont::Normal, QFont::Unstretched};
        // Every family that goes by the name, in Qt's order of families.
        // No name at all (a foundry alone) is every family's.
        std::vector<const Family *> candidates;
        const QString folded = name.toCaseFolded();
        if (name.isEmpty())
            candidates = m_sorted;
        if (const auto own = m_families.constFind(folded); own != m_families.cend())
            candidates.push_back(&*own);
        if (const auto aliased = m_aliases.constFind(folded); aliased != m_aliases.cend()) {
            for (const QString &other : *aliased) {
                const auto family = m_families.constFind(other);
                if (family != m_families.cend() &&
                    std::find(candidates.begin(), candidates.end(), &*family) == candidates.end())
                    candidates.push_back(&*family);
            }
        }
        if (!name.isEmpty())
            std::sort(candidates.begin(), candidates.end(), inQtsOrder);

        FcPattern *best = nullptr;
        unsigned bestScore = std::numeric_limits<unsigned>::max();
        for (const Family *candidate : candidates) {
            // A family without the very style asked for does not beat one
            // found before it, whatever the order of its faces.
            if ((best && !hasStyle(*candidate, foundryName, asked)) || !hasFoundry(*candidate, foundryName))
                continue;
            Families inQtsOrder;
            const Family &family = candidate->orderMatters ? registeredInQtsOrder(*candidate, inQtsOrder) : *candidate;
            for (const Foundry &foundry : family.foundries) {
                if (foundry.styles.empty() ||
                    (!foundryName.isEmpty() && foundry.name.compare(foundryName, Qt::CaseInsensitive) != 0))
                    continue;
                const Style *nearest = &foundry.styles.front();
                int nearestDistance = 0xffff;
                for (const Style &style : foundry.styles) {
                    const int d = distance(asked, style.key);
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

    // Whether the family has faces of the foundry, or of any when none is
    // named.
    static bool hasFoundry(const Family &family, const QString &foundryName)
    {
        return foundryName.isEmpty() ||
               std::any_of(family.foundries.begin(), family.foundries.end(), [&](const Foundry &foundry) {
                   return foundry.name.compare(foundryName, Qt::CaseInsensitive) == 0;
               });
    }

    static bool hasStyle(const Family &family, const QString &foundryName, const StyleKey &key)
    {
        return std::any_of(family.foundries.begin(), family.foundries.end(), [&](const Foundry &foundry) {
            return (foundryName.isEmpty() || foundry.name.compare(foundryName, Qt::CaseInsensitive) == 0) &&
                   std::any_of(foundry.styles.begin(), foundry.styles.end(),
                               [&](const Style &style) { return style.key == key; });
        });
    }

    // The family registered again from its faces in the order, and with
    // the properties, in which Qt's font database takes them from
    // fontconfig: for the few whose face depends on it.
    const Family &registeredInQtsOrder(const Family &family, Families &registered) const
    {
        const fc::FontSet listed = listedAsQtLists(m_config.get(), family.name);
        for (int i = 0; listed && i < listed->nfont; ++i) {
            FcPattern *pattern = listed->fonts[i];
            const char *file = patternString(pattern, FC_FILE, 0, nullptr);
            if (FcPattern *face = file ? this->listed(file, patternInteger(pattern, FC_INDEX, 0)) : nullptr)
                registerFace(registered, nullptr, pattern, face);
        }
        const auto found = registered.constFind(family.name.toCaseFolded());
        return found == registered.cend() ? family : *found;
    }

    fc::Config m_config;
    fc::FontSets m_sets;
    // Every face of the sets, each holding a reference.
    std::unordered_map<FaceKey, fc::Pattern, FaceKeyHash> m_faces;
    Families m_families;
    // Every family, in Qt's order.
    std::vector<const Family *> m_sorted;
    QHash<QString, QStringList> m_aliases;
};

namespace {

std::mutex indexMutex;
std::shared_ptr<const SpecimenFaces> theIndex;

// For a name that no face goes by, fontconfig's best face for it, as Qt
// falls back to it.
FcPattern *fallbackFace(const SpecimenFaces &index, const QString &family, bool bold)
{
    const fc::Pattern request(FcPatternCreate());
    const QByteArray name = familyAndFoundry(family).first.toUtf8();
    if (!name.isEmpty())
        FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcPatternAddInteger(request.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(request.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    FcResult result = FcResultNoMatch;
    const fc::Pattern match(FcFontMatch(nullptr, request.get(), &result));
    if (!match)
        return nullptr;
    const char *file = patternString(match.get(), FC_FILE, 0, nullptr);
    return file ? index.listed(file, patternInteger(match.get(), FC_INDEX, 0)) : nullptr;
}

} // namespace

std::shared_ptr<const SpecimenFaces> specimenFaces()
{
    const fc::FontSets sets = fc::FontSets::now();
    const std::lock_guard<std::mutex> lock(indexMutex);
    if (!theIndex || !theIndex->current(sets))
        theIndex = std::make_shared<const SpecimenFaces>(sets);
    return theIndex;
}

std::optional<SpecimenFace> specimenFace(const SpecimenFaces &faces, const QString &family, bool bold)
{
    FcPattern *face = faces.find(family, bold);
    if (!face)
        face = fallbackFace(faces, family, bold);
    if (!face)
        return std::nullopt;
    SpecimenFace chosen;
    chosen.file = patternString(face, FC_FILE, 0, "");
    chosen.index = patternInteger(face, FC_INDEX, 0);
    FcPatternReference(face);
    chosen.pattern = std::shared_ptr<FcPattern>(face, FcPatternDestroy);
    return chosen;
}

std::optional<SpecimenFace> specimenFace(const QString &family, bool bold)
{
    return specimenFace(*specimenFaces(), family, bold);
}

bool isFamilyName(const QString &name)
{
    return specimenFaces()->isFamily(name);
}

bool qtTakesSpecimenFace(const QString &family, bool bold)
{
    // Qt addresses any name without brackets as it is.
    if (familyAndFoundry(family).first == family)
        return true;
    const std::shared_ptr<const SpecimenFaces> faces = specimenFaces();
    return faces->find(family, bold) == faces->qtsChoice(family, bold);
}

std::vector<std::pair<std::string, int>> facesInQtsOrder(const QString &family)
{
    std::vector<std::pair<std::string, int>> faces;
    const fc::FontSet listed = listedAsQtLists(nullptr, family);
    for (int i = 0; listed && i < listed->nfont; ++i) {
        if (const char *file = patternString(listed->fonts[i], FC_FILE, 0, nullptr))
            faces.emplace_back(file, patternInteger(listed->fonts[i], FC_INDEX, 0));
    }
    return faces;
}

} // namespace fonts
