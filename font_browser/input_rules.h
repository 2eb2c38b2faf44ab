#pragma once

#include "toolkit/units.h"

#include <QString>
#include <QStringView>

#include <optional>

// The rules for what the size box and the sample-text box accept, free of
// any widget so that a table of cases can pin them down.
namespace input_rules {

// What the sample-text box holds at first, and is given back when it is
// left blank.
QString defaultSampleText();

// Removes leading and trailing spaces (U+0020) only; tabs and other white
// space stay.
QString trimSpaces(const QString &text);

// The number's own text: "-" for negatives, no "+", no leading zeros, a
// "." and a fraction only when there is one, no trailing zeros, never an
// exponent. The shortest digits that read back as the same number.
QString decimalText(double value);

// The number that the text begins with ("." as the decimal point, an
// optional sign), 0 when it begins with none. Too large a number gives
// infinity.
double leadingNumber(QStringView text);

// The size a non-empty size-box text stands for, or nothing when the text
// is not in its number's own form and must be rejected. Rounds ties to
// even, wraps like the 16-bit size it becomes, and lifts anything under 1
// to 1.
std::optional<toolkit::Int16> acceptedSize(const QString &text);

} // namespace input_rules
