#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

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
// mark on a dotted circle so that it shows. A character that the tooltip
// cannot show as itself (tipShowsInItsFont) has its code point beside it,
// as "ก (U+0E01)", or in its place where no glyph stands for it
// (unassigned, for private use, a control or a format character), as
// "U+E000".
QString describe(const QString &family, const QList<char32_t> &lacking);

// Whether a tooltip shows the character as itself: an assigned character
// that is not for private use, which Qt's tooltip draws from
// QToolTip::font() or from a font that Qt falls back on for it, not as the
// missing glyph. Unassigned and private-use characters mean nothing that a
// glyph of the tooltip's could show, and controls and format characters
// show nothing.
bool tipShowsInItsFont(char32_t character);

// "Lacks the feature smcp" or "Lacks the features smcp, onum": the
// features chosen that a face lacks, by their tags; empty for none.
QString lackingFeaturesLine(const QStringList &tags);

// The same for a specimen as it stands: its font's family, its caption;
// and, where the specimen's style turns on features its face has in
// neither its GSUB nor its GPOS table, a further line naming them.
QString describeSpecimen(const toolkit::Label &specimen);

} // namespace specimen_tips
