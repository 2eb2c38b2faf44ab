#include "app/chosen_families.h"

#include "font_kinds/family_kinds.h"
#include "fonts/coverage.h"
#include "fonts/families.h"
#include "stars/starred_fonts.h"
#include "toolkit/list_box.h"

#include <QFont>

#include <algorithm>

namespace app {

namespace {

// The listed family of this name (names are matched regardless of case,
// as fontconfig matches them), or none.
std::optional<QString> listed(const QString &name, const QStringList &families)
{
    const auto found = std::find_if(families.cbegin(), families.cend(), [&](const QString &family) {
        return family.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == families.cend() ? std::nullopt : std::optional<QString>(*found);
}

std::optional<QStringList> askedFor(const FamilyChoice &choice, const QStringList &families)
{
    if (choice.families.isEmpty() && !choice.starred)
        return families;
    QStringList chosen;
    for (const QString &name : choice.families) {
        if (const auto family = listed(name, families))
            chosen.append(*family);
        else
            sayOnStderr(QStringLiteral("no installed font family is named \"%1\"; it is left out").arg(name));
    }
    if (!choice.starred)
        return chosen;
    // Stars that cannot be read say so themselves, in a line of their own.
    const StarredFonts stars;
    if (!stars.isAvailable())
        return std::nullopt;
    for (const QString &name : stars.families()) {
        if (!listed(name, families))
            sayOnStderr(QStringLiteral("the starred family \"%1\" is not installed; it is left out").arg(name));
    }
    for (const QString &family : families) {
        if (stars.isStarred(family) && !chosen.contains(family))
            chosen.append(family);
    }
    return chosen;
}

QStringList ofKinds(const QStringList &families, const font_kinds::KindFilter &kinds,
                    const font_kinds::Measure &measure)
{
    if (!kinds.narrows())
        return families;
    const QString cache = font_kinds::kindsCachePath();
    QString notKept;
    const QHash<QString, font_kinds::FamilyKinds> measured =
        font_kinds::measureFamilies(families, measure, cache, &notKept);
    // The answer stands; only the next run is slower.
    if (!notKept.isEmpty())
        sayOnStderr(QStringLiteral("the fonts' kinds cannot be kept in %1: %2").arg(cache, notKept));
    QStringList kept;
    for (const QString &family : families) {
        if (kinds.passes(measured.value(family)))
            kept.append(family);
    }
    return kept;
}

// The families that have every character of the text, in the face that
// their specimens show (bold).
QStringList covering(const QStringList &families, const QString &text)
{
    QFont style;
    style.setBold(true);
    QStringList kept;
    for (const int row : fonts::familiesShowing(families, style, fonts::charactersToShow(text)))
        kept.append(families.at(row));
    return kept;
}

} // namespace

QStringList listedFamilies()
{
    QStringList families = fonts::installedFamilies();
    std::stable_sort(families.begin(), families.end(), toolkit::sortsBefore);
    return families;
}

std::optional<QStringList> chosenFamilies(const FamilyChoice &choice, const font_kinds::Measure &measure)
{
    const QStringList listed = listedFamilies();
    std::optional<QStringList> chosen = askedFor(choice, listed);
    if (!chosen)
        return std::nullopt;
    if (choice.oneRowAFamily)
        *chosen = fonts::installedFamilyNames().oneRowAFamily(*chosen, listed);
    if (choice.covers)
        *chosen = covering(*chosen, *choice.covers);
    return ofKinds(*chosen, choice.kinds, measure);
}

} // namespace app
