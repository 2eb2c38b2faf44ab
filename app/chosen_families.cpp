#include "app/chosen_families.h"

#include "font_kinds/family_kinds.h"
#include "font_kinds/kind_corrections.h"
#include "font_kinds/similar_fonts.h"
#include "fonts/coverage.h"
#include "fonts/families.h"
#include "stars/starred_fonts.h"
#include "toolkit/list_box.h"

#include <QCoreApplication>
#include <QFont>

#include <QSet>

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
            //: %1 is a family's name as given on the command line.
            sayOnStderr(
                QCoreApplication::translate("FamilyChoice", "no installed font family is named \"%1\"; it is left out")
                    .arg(name));
    }
    if (!choice.starred)
        return chosen;
    // Stars that cannot be read say so themselves, in a line of their own.
    const StarredFonts stars;
    if (!stars.isAvailable())
        return std::nullopt;
    for (const QString &name : stars.families()) {
        if (!listed(name, families))
            sayOnStderr(QCoreApplication::translate("FamilyChoice",
                                                    "the starred family \"%1\" is not installed; it is left out")
                            .arg(name));
    }
    for (const QString &family : families) {
        if (stars.isStarred(family) && !chosen.contains(family))
            chosen.append(family);
    }
    return chosen;
}

// What each of the families is, measured unless the cache keeps it, as the
// user has corrected it.
QHash<QString, font_kinds::FamilyKinds> kindsOf(const QStringList &families, const font_kinds::Measure &measure)
{
    const QString cache = font_kinds::kindsCachePath();
    QString notKept;
    QHash<QString, font_kinds::FamilyKinds> measured = font_kinds::measureFamilies(families, measure, cache, &notKept);
    // The answer stands; only the next run is slower.
    if (!notKept.isEmpty())
        //: %1 is the cache's path; %2 why, in a few words.
        sayOnStderr(QCoreApplication::translate("FamilyChoice", "the fonts' kinds cannot be kept in %1: %2")
                        .arg(cache, notKept));
    // A file that cannot be read is said and left as it is: the measure
    // then stands alone.
    const font_kinds::KindCorrections::Kept corrections =
        font_kinds::KindCorrections::readFile(font_kinds::KindCorrections::defaultPath());
    if (!corrections.problem.isEmpty())
        //: %1 is why the corrections' file cannot be read, a sentence that names it.
        sayOnStderr(QCoreApplication::translate("FamilyChoice", "the fonts' kinds are as measured: %1")
                        .arg(corrections.problem));
    for (auto family = measured.begin(); family != measured.end(); ++family)
        family.value() = font_kinds::corrected(family.value(), corrections.corrections.value(family.key()));
    return measured;
}

QStringList ofKinds(const QStringList &families, const font_kinds::KindFilter &kinds,
                    const QHash<QString, font_kinds::FamilyKinds> &measured)
{
    if (!kinds.narrows())
        return families;
    QStringList kept;
    for (const QString &family : families) {
        if (kinds.passes(measured.value(family)))
            kept.append(family);
    }
    return kept;
}

// Of the chosen families, those most like `family` in shape, most alike
// first: each measure weighed by its spread over every listed family, not
// only over those chosen.
QStringList mostAlike(const QString &family, const QStringList &chosen, const QStringList &all,
                      const QHash<QString, font_kinds::FamilyKinds> &measured)
{
    std::vector<font_kinds::Shape> shapes;
    shapes.reserve(all.size());
    for (const QString &name : all)
        shapes.push_back(measured.value(name).shape);
    const QSet<QString> among(chosen.cbegin(), chosen.cend());
    QStringList alike;
    for (const int index : font_kinds::mostAlike(shapes, int(all.indexOf(family)), int(shapes.size()))) {
        if (among.contains(all.at(index)))
            alike.append(all.at(index));
        if (alike.size() == font_kinds::SimilarCount)
            break;
    }
    return alike;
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
    const QStringList all = listedFamilies();
    std::optional<QString> like;
    if (choice.similarTo) {
        like = listed(*choice.similarTo, all);
        if (!like) {
            sayOnStderr(QCoreApplication::translate("FamilyChoice", "no installed font family is named \"%1\"")
                            .arg(*choice.similarTo));
            return std::nullopt;
        }
    }
    std::optional<QStringList> chosen = askedFor(choice, all);
    if (!chosen)
        return std::nullopt;
    if (choice.oneRowAFamily)
        *chosen = fonts::installedFamilyNames().oneRowAFamily(*chosen, all);
    if (choice.covers)
        *chosen = covering(*chosen, *choice.covers);
    if (!choice.kinds.narrows() && !like)
        return chosen;
    // Every listed family's kinds when shapes are compared: the spread of
    // each measure is theirs.
    const QHash<QString, font_kinds::FamilyKinds> measured = kindsOf(like ? all : *chosen, measure);
    *chosen = ofKinds(*chosen, choice.kinds, measured);
    if (like)
        *chosen = mostAlike(*like, *chosen, all, measured);
    return chosen;
}

} // namespace app
