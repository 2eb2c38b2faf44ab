#include "font_browser/specimen_tips.h"

#include "font_browser/specimen_label.h"
#include "fonts/coverage.h"
#include "fonts/specimen_face.h"
#include "toolkit/label.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QStringList>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

namespace specimen_tips {

namespace {

QString asItself(char32_t character)
{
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

// Characters that no glyph of the tooltip's stands for: unassigned ones,
// those for private use, whose glyph is whatever a font makes of them, and
// those that show nothing.
bool hasNoGlyphOfItsOwn(char32_t character)
{
    switch (QChar::category(character)) {
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
    case QChar::Other_Surrogate:
    case QChar::Other_Control:
    case QChar::Other_Format:
        return true;
    default:
        return false;
    }
}

QString shown(char32_t character)
{
    if (tipShowsInItsFont(character))
        return asItself(character);
    const QString codePoint =
        QStringLiteral("U+") + QString::number(uint(character), 16).toUpper().rightJustified(4, u'0');
    if (hasNoGlyphOfItsOwn(character))
        return codePoint;
    return QStringLiteral("%1 (%2)").arg(asItself(character), codePoint);
}

} // namespace

bool tipShowsInItsFont(char32_t character)
{
    if (hasNoGlyphOfItsOwn(character))
        return false;
    // Laid out as the tooltip lays it out, with Qt's fallback fonts: a glyph
    // that no font has comes out as glyph 0, the missing glyph's box. The
    // metrics' per-font answer would miss the fallbacks.
    QTextLayout layout(asItself(character), QToolTip::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return !runs.isEmpty() && std::all_of(runs.begin(), runs.end(), [](const QGlyphRun &run) {
        const QList<quint32> glyphs = run.glyphIndexes();
        return std::find(glyphs.begin(), glyphs.end(), 0u) == glyphs.end();
    });
}

QString describe(const QString &family, const QList<char32_t> &lacking)
{
    if (lacking.isEmpty())
        return family;
    QStringList named;
    for (qsizetype i = 0; i < lacking.size() && i < LackingNamed; ++i)
        named << shown(lacking.at(i));
    if (lacking.size() > LackingNamed)
        named << QStringLiteral("...");
    //: A specimen's tooltip, under the family's name: the characters of the sample that its font lacks, the
    //: first of them named after the colon.
    const QString line =
        QCoreApplication::translate("SpecimenTips", "Lacks %n characters: %1", nullptr, int(lacking.size()))
            .arg(named.join(u' '));
    return family + u'\n' + line;
}

QString lackingFeaturesLine(const QStringList &tags)
{
    if (tags.isEmpty())
        return {};
    //: The OpenType features chosen for the specimens that its face lacks, by their tags: "Lacks the features
    //: smcp, onum".
    return QCoreApplication::translate("SpecimenTips", "Lacks the features %1", nullptr, int(tags.size()))
        .arg(tags.join(QStringLiteral(", ")));
}

QString describeSpecimen(const toolkit::Label &specimen)
{
    const QString family = specimen.FontName();
    QString said = describe(
        family, fonts::lackingCharacters(family, specimen.font(), fonts::charactersToShow(specimen.Caption())));
    const auto *label = qobject_cast<const SpecimenLabel *>(&specimen);
    if (!label || label->style().features.empty())
        return said;
    // The face the specimen is drawn in, as the renderer chooses it.
    const std::optional<fonts::SpecimenFace> face = fonts::specimenFace(family, specimen.font().bold());
    if (!face)
        return said;
    QStringList tags;
    for (const std::string &tag : fonts::lackingFeatures(face->file, face->index, label->style()))
        tags << QString::fromStdString(tag);
    if (!tags.isEmpty())
        said += u'\n' + lackingFeaturesLine(tags);
    return said;
}

} // namespace specimen_tips
