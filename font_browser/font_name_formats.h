#pragma once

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

} // namespace font_name_formats
