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

// The most bytes of one name that are read: a name table may point
// thousands of records at one string of 64 KB. Half as many UTF-16 units,
// generous for a real font's longest name, its licence: the SIL Open Font
// License is some 4,400 characters, the Apache License 2.0 some 11,400.
inline constexpr qsizetype MostNameBytes = 32 * 1024;

// One record of a name table, as the file holds it.
struct NameRecord {
    std::uint16_t platform = 0;
    std::uint16_t encoding = 0;
    std::uint16_t language = 0;
    std::uint16_t name = 0;
    // At most MostNameBytes.
    QByteArray bytes;
    // The name is longer than its bytes.
    bool cut = false;
};

// The records of a name table (the bytes of an OpenType font's "name"), as
// views into it: none of their text is copied, so `table` must outlive
// them. A record whose text lies outside the table has none.
QList<NameRecord> nameRecords(const QByteArray &table);

// How many bytes of a font's name table say all that nameRecords reads:
// no more than a record's offset and length can reach, whatever the
// table's length says. `header` is its first bytes (six of them or fewer).
qsizetype nameTableReach(const QByteArray &header, qsizetype tableLength);

// The record's text: UTF-16BE on the Unicode platform and in Windows'
// Symbol, Unicode BMP and full Unicode encodings, Mac Roman in the
// Macintosh's Roman encoding. Nothing for any other encoding, which this
// program does not read.
std::optional<QString> decodedName(const NameRecord &record);

// The text of name `id` that a reader of this English program is shown:
// Windows' US English, then Windows' other English, then the Unicode
// platform's, then the Macintosh's English, then Windows' other languages,
// then the Macintosh's; the first record of the best kind wins, and only
// its text is decoded. White space and NULs around it are dropped, and a
// cut name ends in an ellipsis; empty when no record of it can be read or
// it holds nothing else.
QString preferredName(const QList<NameRecord> &records, std::uint16_t id);

// The names that the details window shows, from a name table, and what
// reading them cost.
struct ShownNames {
    QString version;
    QString designer;
    QString manufacturer;
    QString copyright;
    QString licence;
    QString licenceUrl;
    // The records whose text was decoded, and their bytes.
    int recordsDecoded = 0;
    qsizetype bytesDecoded = 0;
};
ShownNames shownNames(const QByteArray &table);

} // namespace font_details
