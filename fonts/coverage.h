#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

// Which characters of a text a family's specimen can show, from the
// character sets that fontconfig keeps for every face it lists, without
// loading a font engine per family.
//
// Characters that draw nothing never count, so that no font lacks them:
// white space and line breaks (QChar::isSpace), control characters (Cc),
// format characters (Cf: the zero-width joiner and non-joiner, the
// bidirectional marks, embeddings and isolates, the soft hyphen, the tag
// characters), the variation selectors (U+FE00 to U+FE0F, U+E0100 to
// U+E01EF, Mongolian's U+180B to U+180F) and Unicode's other
// default-ignorable characters (the combining grapheme joiner, the Hangul
// fillers, Khmer's inherent vowels), which the shaper never draws; and half
// of a surrogate pair standing alone, which is no character at all.
//
// Call from the GUI thread only.
namespace fonts {

// Whether a code point draws nothing, by the rule above.
bool drawsNothing(char32_t character);

// The code points of a text that a font must have to show it: a surrogate
// pair is one, each comes once, in the order in which it first appears,
// and those that draw nothing are left out.
QList<char32_t> charactersToShow(const QString &text);

// Of these characters, those that the family lacks, in their order. The
// face asked is the one of the family that a specimen in `style` shows:
// upright before italic (italic first when style is italic), then the
// weight nearest style's, then the width nearest style's (the normal width
// when style asks for none). For a family that fontconfig lists, the
// answer is that face's character set; for any other name it is Qt's, for
// style in that family alone. The families are indexed on first use, and
// again whenever fontconfig's configuration or its font sets change.
QList<char32_t> lackingCharacters(const QString &family, const QFont &style, const QList<char32_t> &characters);

// The positions in `families` of those whose face for style has every one
// of these characters, in order.
QList<int> familiesShowing(const QStringList &families, const QFont &style, const QList<char32_t> &characters);

// Whether the answers for the family in style are fontconfig's: false for
// a name that no face gives as Qt registers it (a face's first family
// name, or a further one of the same language and another style name), for
// a name Qt reads as "Family [Foundry]" that is no family's own, and for a
// family whose faces that Qt might take for style differ in their
// characters (two versions installed side by side), which of them Qt takes
// depending on the order it registered them in.
bool answeredByFontconfig(const QString &family, const QFont &style);

} // namespace fonts
