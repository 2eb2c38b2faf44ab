#include "fonts/families.h"

#include "fonts/specimen_face.h"

#include <QFontDatabase>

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
    result.removeDuplicates();
    return result;
}

const QStringList &installedFamilies()
{
    static const QStringList list = pickableFamilies(
        QFontDatabase::families(), [](const QString &family) { return QFontDatabase::isPrivateFamily(family); },
        [](const QString &family) { return isFamilyName(family); });
    return list;
}

} // namespace fonts
