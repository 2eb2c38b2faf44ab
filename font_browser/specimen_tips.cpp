/*
 * Builds the text that tells which characters a specimen's font lacks. describeSpecimen takes
 * family, font and caption from the label, has the coverage code find the gaps, and describe words
 * them.
 */
#include "font_browser/specimen_tips.h"

#include "fonts/coverage.h"
#include "toolkit/label.h"

#include <QStringList>

namespace specimen_tips {

namespace {

QString shown(char32_t character)
{
    // A code point may need two UTF-16 units, hence a string.
    const QString text = QString::fromUcs4(&character, 1);
    switch (QChar::category(character)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        // A combining mark alone would sit on the space before it.
        return QChar(0x25CC) + text;
    default:
        return text;
    }
}

} // namespace

QString describe(const QString &family, const QList<char32_t> &lacking)
{
    if (lacking.isEmpty())
        return family;
    QStringList named;
    for (qsizetype i = 0; i < lacking.size() && i < LackingNamed; ++i)
        named << shown(lacking.at(i));
    // Nine lacking give eight names and "...", while the count still says 9.
    if (lacking.size() > LackingNamed)
        named << QStringLiteral("...");
    const QString count = lacking.size() == 1 ? QStringLiteral("Lacks 1 character")
                                              : QStringLiteral("Lacks %1 characters").arg(lacking.size());
    // One arg call fills all three places together, so a "%2" inside a family name stays as it is.
    return QStringLiteral("%1\n%2: %3").arg(family, count, named.join(u' '));
}

QString describeSpecimen(const toolkit::Label &specimen)
{
    const QString family = specimen.FontName();
    return describe(family,
                    fonts::lackingCharacters(family, specimen.font(), fonts::charactersToShow(specimen.Caption())));
}

} // namespace specimen_tips
