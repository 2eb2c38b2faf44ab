/*
 * Reduces the names in Qt's font database to families a user can pick, and folds sub-family names
 * back into their family with a hash built from fontconfig's faces. The filter takes its two tests
 * as callables, so it works on any list of names. The two system-wide results are built on the
 * first call and then kept, so fonts installed or removed later don't change them.
 */
#include "fonts/families.h"

#include "fonts/fontconfig_objects.h"
#include "fonts/specimen_face.h"

#include <QFontDatabase>
#include <QSet>

namespace fonts {

namespace {

// Qt lists fontconfig's default faces under these generic names too; they
// are aliases of installed families, not families a user installed.
bool isGenericAlias(const QString &family)
{
    return family == QLatin1String("Serif") || family == QLatin1String("Sans Serif") ||
           family == QLatin1String("Monospace");
}

QString withoutFoundry(QString family, const std::function<bool(const QString &)> &isOwnName)
{
    // Only the last bracket counts: "Name [One] [Two]" loses just " [Two]". The test for above 0
    // covers both no bracket (-1) and a name that would be cut to nothing.
    const qsizetype bracket = family.lastIndexOf(QLatin1String(" ["));
    if (bracket > 0 && family.endsWith(u']') && !isOwnName(family))
        family.truncate(bracket);
    return family;
}

} // namespace

QStringList pickableFamilies(const QStringList &qtFamilies, const std::function<bool(const QString &)> &isPrivate,
                             const std::function<bool(const QString &)> &isOwnName)
{
    QStringList result;
    result.reserve(qtFamilies.size());
    for (const QString &family : qtFamilies) {
        if (isPrivate(family) || isGenericAlias(family))
            continue;
        result.append(withoutFoundry(family, isOwnName));
    }
    // Cutting foundries is what makes equal names: "Name [A]" and "Name [B]" both arrive here as
    // "Name". The first stays in place, so Qt's order holds.
    result.removeDuplicates();
    return result;
}

const QStringList &installedFamilies()
{
    // Qt needs its application object before the font database is read, so the first call must
    // come after that.
    static const QStringList list = pickableFamilies(
        QFontDatabase::families(), [](const QString &family) { return QFontDatabase::isPrivateFamily(family); },
        [](const QString &family) { return isFamilyName(family); });
    return list;
}

FamilyNames::FamilyNames(const std::vector<Face> &faces)
{
    // A family's own first name wins over any face's sub-family of that
    // name; among sub-families, the first face that has it.
    for (const Face &face : faces)
        m_families.insert(face.family.toCaseFolded(), face.family);
    // This needs a pass of its own: a sub-family here may be the first name of a face further on.
    for (const Face &face : faces) {
        for (const QString &sub : face.subFamilies) {
            const QString folded = sub.toCaseFolded();
            if (!m_families.contains(folded))
                m_families.insert(folded, face.family);
        }
    }
}

QString FamilyNames::familyOf(const QString &name) const
{
    return m_families.value(name.toCaseFolded(), name);
}

QStringList FamilyNames::oneRowAFamily(const QStringList &names, const QStringList &listed) const
{
    QHash<QString, QString> spelled;
    spelled.reserve(listed.size());
    for (const QString &name : listed)
        spelled.insert(name.toCaseFolded(), name);
    QStringList rows;
    QSet<QString> taken;
    for (const QString &name : names) {
        // With "X" listed and "X Light" a sub-family of it, the names "X Light", "X" both lead to
        // the row "X": the first adds it, the second finds it taken.
        const auto family = spelled.constFind(familyOf(name).toCaseFolded());
        const QString row = family == spelled.cend() ? name : *family;
        if (!taken.contains(row.toCaseFolded())) {
            taken.insert(row.toCaseFolded());
            rows.append(row);
        }
    }
    return rows;
}

const FamilyNames &installedFamilyNames()
{
    static const FamilyNames names = [] {
        std::vector<FamilyNames::Face> faces;
        const fc::FontSets sets = fc::FontSets::now();
        for (const FcFontSet *set : sets.sets) {
            // A set can be null, which the loop condition treats as empty.
            for (int i = 0; set && i < set->nfont; ++i) {
                const char *family = fc::patternString(set->fonts[i], FC_FAMILY, 0, nullptr);
                if (!family)
                    continue;
                // The strings belong to fontconfig's patterns; converting them copies them, so the
                // names don't depend on the sets staying alive.
                FamilyNames::Face face{QString::fromUtf8(family), {}};
                // By Qt's own rule of which further names are sub-families.
                forEachFurtherName(set->fonts[i], [&](const char *name, const char *style) {
                    if (style)
                        face.subFamilies.append(QString::fromUtf8(name));
                });
                faces.push_back(std::move(face));
            }
        }
        return FamilyNames(faces);
    }();
    return names;
}

} // namespace fonts
