#pragma once

#include <QList>
#include <QPair>
#include <QString>

// A family name written out for use elsewhere, free of any widget so that
// a table of cases can pin the escapes down.
namespace font_name_formats {

// The name as a CSS string: in double quotes, with '"' and '\' escaped by a
// backslash and every control character (line breaks and tabs among them)
// as a hex escape followed by a space ("\a "); a NUL, which CSS cannot
// hold, becomes U+FFFD. Everything else stands as it is.
QString cssString(const QString &text);

// The CSS declaration that sets this family: font-family: "Name";
QString cssFontFamily(const QString &family);

// The CSS declarations that set OpenType features and variable axes, each
// tag a CSS string: font-feature-settings: "smcp", "liga" 0; (a feature
// on is its tag alone, one off is followed by 0) and
// font-variation-settings: "wght" 300, "wdth" 87.5; in the order given;
// "normal" for none.
QString cssFontFeatureSettings(const QList<QPair<QString, bool>> &features);
QString cssFontVariationSettings(const QList<QPair<QString, double>> &axes);

} // namespace font_name_formats
