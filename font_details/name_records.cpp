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

// Whether decodedName reads the record, found without decoding it.
bool readable(const NameRecord &record)
{
    if (record.platform != MacintoshPlatform)
        return true;
    static const bool macRomanKnown = QStringDecoder("macintosh").isValid();
    return macRomanKnown ||
           std::all_of(record.bytes.cbegin(), record.bytes.cend(), [](char byte) { return byte >= 0; });
}

// The record that preferredName shows for a name, chosen before any text is
// decoded.
const NameRecord *preferredRecord(const QList<NameRecord> &records, std::uint16_t id)
{
    std::optional<int> bestRank;
    const NameRecord *best = nullptr;
    for (const NameRecord &record : records) {
        if (record.name != id)
            continue;
        const std::optional<int> recordRank = rank(record);
        if (!recordRank || (bestRank && *bestRank <= *recordRank) || !readable(record))
            continue;
        bestRank = recordRank;
        best = &record;
    }
    return best;
}

// Big-endian fields of the table, 0 beyond its end.
std::uint16_t uint16At(const QByteArray &table, qsizetype offset)
{
    if (offset < 0 || offset + 2 > table.size())
        return 0;
    return std::uint16_t(std::uint8_t(table.at(offset)) << 8 | std::uint8_t(table.at(offset + 1)));
}

// The name table's header and each record's size, as OpenType lays them out.
constexpr qsizetype NameHeaderSize = 6;
constexpr qsizetype NameRecordSize = 12;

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

QList<NameRecord> nameRecords(const QByteArray &table)
{
    const int count = uint16At(table, 2);
    const qsizetype strings = uint16At(table, 4);
    QList<NameRecord> records;
    records.reserve(std::min<qsizetype>(count, (table.size() - NameHeaderSize) / NameRecordSize));
    for (int i = 0; i < count; ++i) {
        const qsizetype at = NameHeaderSize + i * NameRecordSize;
        if (at + NameRecordSize > table.size())
            break;
        NameRecord record{
            uint16At(table, at), uint16At(table, at + 2), uint16At(table, at + 4), uint16At(table, at + 6), {}};
        const qsizetype length = uint16At(table, at + 8);
        const qsizetype start = strings + uint16At(table, at + 10);
        if (start + length <= table.size()) {
            record.bytes = QByteArray::fromRawData(table.constData() + start, std::min(length, MostNameBytes));
            record.cut = length > MostNameBytes;
        }
        records.append(record);
    }
    return records;
}

qsizetype nameTableReach(const QByteArray &header, qsizetype tableLength)
{
    const qsizetype records = NameHeaderSize + uint16At(header, 2) * NameRecordSize;
    const qsizetype strings = uint16At(header, 4) + 2 * qsizetype(0xFFFF);
    return std::min(tableLength, std::max(records, strings));
}

namespace {

// The record's text as the details show it.
QString shownText(const NameRecord &record)
{
    const std::optional<QString> text = decodedName(record);
    if (!text)
        return QString();
    const QString shown = withoutPadding(*text);
    return record.cut && !shown.isEmpty() ? shown + QStringLiteral("\u2026") : shown;
}

} // namespace

QString preferredName(const QList<NameRecord> &records, std::uint16_t id)
{
    const NameRecord *best = preferredRecord(records, id);
    return best ? shownText(*best) : QString();
}

ShownNames shownNames(const QByteArray &table)
{
    const QList<NameRecord> records = nameRecords(table);
    ShownNames names;
    const auto read = [&](std::uint16_t id) {
        const NameRecord *best = preferredRecord(records, id);
        if (!best)
            return QString();
        ++names.recordsDecoded;
        names.bytesDecoded += best->bytes.size();
        return shownText(*best);
    };
    names.version = read(name_id::Version);
    names.designer = read(name_id::Designer);
    names.manufacturer = read(name_id::Manufacturer);
    names.copyright = read(name_id::Copyright);
    names.licence = read(name_id::Licence);
    names.licenceUrl = read(name_id::LicenceUrl);
    return names;
}

} // namespace font_details
