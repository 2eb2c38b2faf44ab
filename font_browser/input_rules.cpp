/*
 * Turns what is typed into the size and sample-text boxes into usable values. A size goes through
 * acceptedSize, which parses it with leadingNumber, prints the number with decimalText and accepts
 * it only when that matches what was typed. The functions keep no state.
 */
#include "font_browser/input_rules.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace input_rules {

QString defaultSampleText()
{
    return QStringLiteral("Font Text");
}

QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    // Stopping at first leaves a text of nothing but spaces empty.
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QString decimalText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (value == 0)
        return QStringLiteral("0"); // no "-0": zero is not negative
    // Fixed notation of the largest double has 309 digits.
    char buffer[400];
    // Tiny fractions come out longest, under 330 characters with sign and zeros, so they fit too.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        return QStringLiteral("NaN");
    return QString::fromLatin1(buffer, end - buffer);
}

double leadingNumber(QStringView text)
{
    const auto digitsFrom = [&](qsizetype from) {
        qsizetype end = from;
        while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
            ++end;
        return text.sliced(from, end - from);
    };
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    const QStringView whole = digitsFrom(i);
    i += whole.size();
    QStringView fraction;
    if (i < text.size() && text[i] == u'.')
        fraction = digitsFrom(i + 1);
    // A lone sign or point is no number, while "5." and ".5" are.
    if (whole.isEmpty() && fraction.isEmpty())
        return 0;
    // Digits are Latin-1, and from_chars reads nothing else.
    QByteArray number = whole.isEmpty() ? QByteArray("0") : whole.toLatin1();
    if (!fraction.isEmpty())
        number += '.' + fraction.toLatin1();
    double value = 0;
    const auto result =
        std::from_chars(number.constData(), number.constData() + number.size(), value, std::chars_format::fixed);
    // from_chars leaves value alone here and reports overflow and underflow alike, so the whole
    // part tells them apart: 400 nines give infinity, "0." with 400 zeros and a 1 gives 0.
    if (result.ec == std::errc::result_out_of_range) {
        const bool nonZeroWhole = std::any_of(whole.begin(), whole.end(), [](QChar c) { return c != u'0'; });
        value = nonZeroWhole ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

std::optional<toolkit::Int16> acceptedSize(const QString &text)
{
    const double value = leadingNumber(text);
    // Printing the number back rejects "12.0", ".5", "+5" and "12pt", and also empty text, which
    // reads as 0 but prints as "0".
    if (decimalText(value) != text)
        return std::nullopt;
    const toolkit::Int16 size = toolkit::roundWrap16(value);
    return size < 1 ? toolkit::Int16(1) : size;
}

} // namespace input_rules
