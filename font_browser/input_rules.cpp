#include "font_browser/input_rules.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace input_rules {

QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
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
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        return QStringLiteral("NaN");
    return QString::fromLatin1(buffer, end - buffer);
}

double leadingNumber(QStringView text)
{
    auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::string number;
    bool nonZeroWhole = false;
    bool anyDigit = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        number += static_cast<char>(text[i].unicode());
        nonZeroWhole = nonZeroWhole || text[i] != u'0';
        anyDigit = true;
    }
    if (number.empty())
        number = "0";
    if (i < text.size() && text[i] == u'.') {
        std::string fraction;
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            fraction += static_cast<char>(text[i].unicode());
        if (!fraction.empty()) {
            number += '.';
            number += fraction;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0;
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range)
        value = nonZeroWhole ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

std::optional<toolkit::Int16> acceptedSize(const QString &text)
{
    const double value = leadingNumber(text);
    if (decimalText(value) != text)
        return std::nullopt;
    const toolkit::Int16 size = toolkit::roundWrap16(value);
    return size < 1 ? toolkit::Int16(1) : size;
}

} // namespace input_rules
