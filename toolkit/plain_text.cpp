/*
 * Escapes markup-like text into HTML that keeps runs of spaces; other text passes unchanged.
 */
#include "toolkit/plain_text.h"

#include <QTextDocument>

namespace toolkit {

QString shownAsWritten(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

} // namespace toolkit
