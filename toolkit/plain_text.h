#pragma once

#include <QString>

namespace toolkit {

// A text for a tooltip or a label that guesses its format, made to show just
// as it is written. Qt takes a text whose first line looks like markup for
// rich text; a font may be named "<b>Bold</b>", and a file's path or a
// sample text may hold anything, so such a text is escaped first.
QString shownAsWritten(const QString &text);

} // namespace toolkit
