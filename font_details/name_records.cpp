#include "font_details/name_records.h"

#include <QStringDecoder>

#include <algorithm>

namespace font_details {

namespace {

// The platforms and encodings of the OpenType name table.
constexpr std::uint16_t UnicodePlatform = 0;
constexpr std::uint16_t MacintoshPlatform = 1;
constexpr std::uint16_t WindowsPlatform = 3;
constexpr std::uint16_t MacRomanEncoding = 0;
constexpr std::uint16_t MacEnglish = 0;
constexpr std::uint16_t WindowsSymbolEncoding = 0;
constexpr std::uint16_t WindowsUnicodeBmpEncoding = 1;
constexpr std::uint16_t WindowsUnicodeFullEncoding = 10;
constexpr std::uint16_t WindowsUsEnglish = 0x0409;
// A Windows language ID's low ten bits are its primary language.
constexpr std::uint16_t WindowsPrimaryLanguageMask = 0x03FF;
constexpr std::uint16_t WindowsEnglish = 0x09;

bool isWindowsUtf16(const NameRecord &record)
{
    return record.platform == WindowsPlatform &&
           (record.encoding == WindowsSymbolEncoding || record.encoding == WindowsUnicodeBmpEncoding ||
            record.encoding == WindowsUnicodeFullEncoding);
}

// Lower is better; nothing for a record that is not read.
std::optional<int> rank(const NameRecord &record)
{
    if (isWindowsUtf16(record)) {
        if (record.language == WindowsUsEnglish)
            return 0;
        if ((record.language & WindowsPrimaryLanguageMask) == WindowsEnglish)
            return 1;
        return 4;
    }
    if (record.platform == UnicodePlatform)
        return 2;
    if (record.platform == MacintoshPlatform && record.encoding == MacRomanEncoding)
        return record.language == MacEnglish ? 3 : 5;
    return std::nullopt;
}

QString withoutPadding(QString text)
{
    while (!text.isEmpty() && (text.back().isNull() || text.back().isSpace()))
        text.chop(1);
    qsizetype start = 0;
    while (start < text.size() && (text.at(start).isNull() || text.at(start).isSpace()))
        ++start;
    return text.mid(start);
}

} // namespace

std::optional<QString> decodedName(const NameRecord &record)
{
    if (record.platform == UnicodePlatform || isWindowsUtf16(record)) {
        // Stateless, so that half a unit at the end reads as a replacement.
        QStringDecoder utf16(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless);
        return QString(utf16(record.bytes));
    }
    if (record.platform == MacintoshPlatform && record.encoding == MacRomanEncoding) {
        // ICU's name for it; a Qt built without ICU knows no Mac Roman, and
        // then only the ASCII half, which Mac Roman shares, reads for sure.
        QStringDecoder macRoman("macintosh", QStringConverter::Flag::Stateless);
        if (macRoman.isValid())
            return QString(macRoman(record.bytes));
        if (std::all_of(record.bytes.cbegin(), record.bytes.cend(), [](char byte) { return byte >= 0; }))
            return QString::fromLatin1(record.bytes);
    }
    return std::nullopt;
}

QString preferredName(const QList<NameRecord> &records, std::uint16_t id)
{
    std::optional<int> bestRank;
    std::optional<QString> best;
    for (const NameRecord &record : records) {
        const std::optional<int> recordRank = rank(record);
        if (record.name != id || !recordRank || (bestRank && *bestRank <= *recordRank))
            continue;
        if (std::optional<QString> text = decodedName(record)) {
            bestRank = recordRank;
            best = std::move(text);
        }
    }
    return best ? withoutPadding(*best) : QString();
}

} // namespace font_details
