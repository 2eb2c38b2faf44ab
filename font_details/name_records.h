#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// A font's own name table: which of its records a reader is shown, and
// their text. Free of FreeType, so that a table of cases can pin it down.
namespace font_details {

// The name IDs that the details show, as the OpenType name table numbers them.
namespace name_id {
inline constexpr std::uint16_t Copyright = 0;
inline constexpr std::uint16_t Version = 5;
inline constexpr std::uint16_t Manufacturer = 8;
inline constexpr std::uint16_t Designer = 9;
inline constexpr std::uint16_t Licence = 13;
inline constexpr std::uint16_t LicenceUrl = 14;
} // namespace name_id

// One record of a name table, as the file holds it.
struct NameRecord {
    std::uint16_t platform = 0;
    std::uint16_t encoding = 0;
    std::uint16_t language = 0;
    std::uint16_t name = 0;
    QByteArray bytes;
};

// The record's text: UTF-16BE on the Unicode platform and in Windows'
// Symbol, Unicode BMP and full Unicode encodings, Mac Roman in the
// Macintosh's Roman encoding. Nothing for any other encoding, which this
// program does not read.
std::optional<QString> decodedName(const NameRecord &record);

// The text of name `id` that a reader of this English program is shown:
// Windows' US English, then Windows' other English, then the Unicode
// platform's, then the Macintosh's English, then Windows' other languages,
// then the Macintosh's; the first record of the best kind wins. White
// space and NULs around it are dropped; empty when no record of it can be
// read or it holds nothing else.
QString preferredName(const QList<NameRecord> &records, std::uint16_t id);

} // namespace font_details
