#include "font_browser/font_name_formats.h"

#include <QStringList>

namespace font_name_formats {

namespace {

// C0, DEL and the C1 controls: not one of them may stand raw in a CSS
// string (a line break ends it), and an editor shows none of them.
bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

} // namespace

QString cssString(const QString &text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += u'"';
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == 0) {
            quoted += QChar(QChar::ReplacementCharacter);
        } else if (isControl(unit)) {
            // The space ends the escape, so that a hex digit after it is
            // read as itself.
            quoted += u'\\' + QString::number(unit, 16) + u' ';
        } else if (unit == u'"' || unit == u'\\') {
            quoted += u'\\';
            quoted += c;
        } else {
            // Surrogate halves pass in order, so characters beyond the
            // basic plane stay whole.
            quoted += c;
        }
    }
    quoted += u'"';
    return quoted;
}

QString cssFontFamily(const QString &family)
{
    return QStringLiteral("font-family: ") + cssString(family) + u';';
}

QString cssFontFeatureSettings(const QList<QPair<QString, bool>> &features)
{
    QStringList settings;
    for (const auto &[tag, on] : features)
        settings << (on ? cssString(tag) : cssString(tag) + QStringLiteral(" 0"));
    return QStringLiteral("font-feature-settings: %1;")
        .arg(settings.isEmpty() ? QStringLiteral("normal") : settings.join(QStringLiteral(", ")));
}

QString cssFontVariationSettings(const QList<QPair<QString, double>> &axes)
{
    QStringList settings;
    // CSS numbers are written as C writes them, whatever the locale.
    for (const auto &[tag, value] : axes)
        settings << cssString(tag) + u' ' + QString::number(value);
    return QStringLiteral("font-variation-settings: %1;")
        .arg(settings.isEmpty() ? QStringLiteral("normal") : settings.join(QStringLiteral(", ")));
}

} // namespace font_name_formats
