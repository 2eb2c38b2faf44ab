/*
 * Sums up the measured faces of each family in one FamilyKinds. measureFamilies takes the
 * installed faces, has the cache measure those it lacks, and passes faces and kinds to
 * kindsOfFamilies, which finds each family's faces by name and lets familyKindsOf combine them.
 * Faces and kinds are parallel vectors: the same index means the same face, so neither may be
 * reordered or filtered alone.
 */
#include "font_kinds/family_kinds.h"

#include "fonts/fontconfig_objects.h"
#include "fonts/specimen_face.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace font_kinds {

namespace {

// A family name as fontconfig's listing compares it: case and blanks
// aside.
QString listingKey(const QString &name)
{
    // "DejaVu Sans" gives "dejavusans". Names stored and names looked up must both pass through
    // here to meet.
    QString key = name.toCaseFolded();
    key.remove(u' ');
    return key;
}

void addOnce(std::vector<int> &values, int value)
{
    // The values must already be in increasing order, which inserting at the lower bound keeps:
    // 200, 80 and 200 added in turn give 80, 200.
    const auto at = std::lower_bound(values.begin(), values.end(), value);
    if (at == values.end() || *at != value)
        values.insert(at, value);
}

} // namespace

FamilyKinds familyKindsOf(const std::vector<const FaceKinds *> &faces, const FaceKinds *regular)
{
    FamilyKinds family;
    if (faces.empty())
        return family;
    // Compared by address, not by value: regular has to point at the very object listed in faces,
    // or the first face replaces it.
    if (std::find(faces.begin(), faces.end(), regular) == faces.end())
        regular = faces.front();
    family.fontClass = regular->fontClass;
    family.monospace = regular->monospace;
    family.scripts = regular->scripts;
    family.features = regular->features;
    family.shape = regular->shape;
    for (const FaceKinds *face : faces) {
        family.hasItalic = family.hasItalic || face->italic;
        family.variable = family.variable || face->variable;
        family.colour = family.colour || face->colour;
        addOnce(family.weights, face->weight);
        addOnce(family.widths, face->width);
    }
    return family;
}

std::vector<ListedFace> installedFaces()
{
    std::vector<ListedFace> faces;
    std::set<std::pair<std::string, int>> seen;
    const fonts::fc::FontSets sets = fonts::fc::FontSets::now();
    for (const FcFontSet *set : sets.sets) {
        for (int i = 0; set && i < set->nfont; ++i) {
            FcPattern *face = set->fonts[i];
            const char *file = fonts::fc::patternString(face, FC_FILE);
            const int index = fonts::fc::patternInteger(face, FC_INDEX, 0);
            // One file can hold several faces, so file and index together tell them apart; the
            // first pattern met is kept.
            if (!file || !seen.emplace(file, index).second)
                continue;
            faces.push_back(fonts::listedFaceOf(face));
        }
    }
    return faces;
}

QHash<QString, FamilyKinds> kindsOfFamilies(const QStringList &families, const std::vector<ListedFace> &faces,
                                            const std::vector<FaceKinds> &kinds, const fonts::FaceIndex &specimenFaces)
{
    // Every face under each of its family names, as fontconfig lists a
    // family's faces: asking it for each family in turn would go through
    // every face once a family, seconds for a few thousand.
    QHash<QString, std::vector<size_t>> byName;
    // The keys view the file names inside faces without copying them, so faces must stay unchanged
    // while the map is used.
    std::map<std::pair<std::string_view, int>, const FaceKinds *> byFace;
    for (size_t i = 0; i < faces.size() && i < kinds.size(); ++i) {
        byFace.emplace(std::pair(std::string_view(faces[i].file), faces[i].index), &kinds[i]);
        for (int k = 0; const char *name = fonts::fc::patternString(faces[i].pattern.get(), FC_FAMILY, k); ++k) {
            std::vector<size_t> &named = byName[listingKey(QString::fromUtf8(name))];
            // As i only grows, a face already under this key is its last entry, so two names
            // differing just in case or blanks add it once.
            if (named.empty() || named.back() != i)
                named.push_back(i);
        }
    }

    QHash<QString, FamilyKinds> result;
    result.reserve(families.size());
    for (const QString &family : families) {
        std::vector<const FaceKinds *> ofFamily;
        for (const size_t face : byName.value(listingKey(family)))
            ofFamily.push_back(&kinds[face]);
        // A family whose faces fontconfig no longer lists (removed since
        // the list was made) is of no kind: an empty one would be a Regular
        // of no class, counted and kept as one.
        if (ofFamily.empty())
            continue;
        const FaceKinds *regular = nullptr;
        if (const std::optional<fonts::SpecimenFace> face = fonts::specimenFace(specimenFaces, family, false)) {
            const auto found = byFace.find(std::pair(std::string_view(face->file), face->index));
            // Null, where the specimen's face is not among faces, makes familyKindsOf take the
            // family's first face.
            regular = found == byFace.end() ? nullptr : found->second;
        }
        result.insert(family, familyKindsOf(ofFamily, regular));
    }
    return result;
}

QHash<QString, FamilyKinds> measureFamilies(const QStringList &families, const Measure &measure,
                                            const QString &cachePath, QString *saved)
{
    const std::vector<ListedFace> faces = installedFaces();
    const std::shared_ptr<const fonts::FaceIndex> specimenFaces = fonts::faceIndex();
    KindsCache cache(cachePath, faces);
    cache.measureRest(measure, faces);
    // A failed save does not stop the answer: the kinds are still read from the cache object
    // below.
    const QString why = cache.save();
    if (saved)
        *saved = why;
    return kindsOfFamilies(families, faces, cache.kinds(), *specimenFaces);
}

} // namespace font_kinds
