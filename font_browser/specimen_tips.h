#pragma once

#include <QFont>
#include <QList>
#include <QString>

namespace toolkit {
class Label;
}

// What a specimen says of itself, in its tooltip and its accessible
// description: which font it is, and which characters of the sample text
// that font lacks.
namespace specimen_tips {

// Lacking characters named before the rest are left to "...".
inline constexpr int LackingNamed = 8;

// The family's name; when the family lacks characters of the sample, a
// second line "Lacks N characters: a b c ..." (or "Lacks 1 character: a")
// naming the first LackingNamed of them in their order in the sample, a
// mark on a dotted circle so that it shows.
QString describe(const QString &family, const QList<char32_t> &lacking);

// The same for a specimen as it stands: its font's family, its caption.
QString describeSpecimen(const toolkit::Label &specimen);

} // namespace specimen_tips
