#include "font_details/face_facts.h"

#include "font_details/fact_words.h"
#include "font_details/name_records.h"
#include "fonts/face_index.h"
#include "fonts/font_file.h"
#include "fonts/fontconfig_objects.h"
#include "fonts/renderer/holders.h"

#include <QCoreApplication>
#include <QFile>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H
#include FT_TYPE1_TABLES_H

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace font_details {

namespace {

// FreeType's own message for each of its error codes: fterrors.h makes
// this table when it is included with these three macros defined.
struct FreeTypeError {
    int code;
    const char *message;
};
// clang-format off
#undef FTERRORS_H_
// These make the included list one array initialiser. Its closing entry has a null message, which
// the lookup passes over.
#define FT_ERRORDEF(e, v, s) {e, s},
#define FT_ERROR_START_LIST {
#define FT_ERROR_END_LIST {0, nullptr}}
const FreeTypeError FreeTypeErrors[] =
#include FT_ERRORS_H
;
// clang-format on

QString freeTypeMessage(FT_Error error)
{
    for (const FreeTypeError &known : FreeTypeErrors) {
        if (known.message && known.code == FT_ERROR_BASE(error))
            return QString::fromLatin1(known.message);
    }
    return QCoreApplication::translate("FaceFacts", "FreeType error %1").arg(error);
}

using fonts::fc::FontSet;
using fonts::fc::LangSet;
using fonts::fc::ObjectSet;
using fonts::fc::patternBool;
using fonts::fc::patternCharSet;
using fonts::fc::patternInteger;
using fonts::fc::patternLangSet;
using fonts::fc::patternString;
using fonts::fc::StrList;
using fonts::fc::StrSet;
using fonts::renderer::Face;
using fonts::renderer::Library;

QString utf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// A single number becomes a span with equal ends, so weight 80 gives {80, 80}; a variable font's
// range keeps both its ends. A missing object or another type gives nothing, which faceOf turns
// into an empty fact and orderOf into a default.
std::optional<Span> spanOf(FcPattern *pattern, const char *object)
{
    FcValue value;
    if (FcPatternGet(pattern, object, 0, &value) != FcResultMatch)
        return std::nullopt;
    switch (value.type) {
    case FcTypeInteger:
        return Span{double(value.u.i), double(value.u.i)};
    case FcTypeDouble:
        return Span{value.u.d, value.u.d};
    case FcTypeRange: {
        double low = 0, high = 0;
        if (FcRangeGetDouble(value.u.r, &low, &high))
            return Span{low, high};
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// The style under which Qt's font database keeps the face for this name
// (fonts::qtNameOf), with its foundry as Qt names it.
void nameAsQtDoes(FcPattern *pattern, const QString &family, FaceFacts &face)
{
    face.styleName = fonts::qtNameOf(pattern, family).style;
    face.foundry = fonts::qtFoundryOf(pattern).trimmed();
}

// Part of the face's file (`tag` 0) or of one of its tables, at most
// `length` bytes of it from `offset` on; empty where it cannot be read.
QByteArray sfntBytes(FT_Face face, FT_ULong tag, FT_Long offset, FT_ULong length)
{
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    if (length == 0 || FT_Load_Sfnt_Table(face, tag, offset, reinterpret_cast<FT_Byte *>(bytes.data()), &length) != 0)
        return {};
    return bytes;
}

FT_ULong sfntLength(FT_Face face, FT_ULong tag)
{
    FT_ULong length = 0;
    return FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) == 0 ? length : 0;
}

std::uint32_t uint32At(const QByteArray &bytes, qsizetype offset)
{
    if (offset < 0 || offset + 4 > bytes.size())
        return 0;
    const auto byte = [&](qsizetype i) { return std::uint32_t(std::uint8_t(bytes.at(offset + i))); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The table of the face inside which its file ends, as a file cut
// short or still being written does; empty when the file holds them all.
// FreeType leaves such tables out of the face it opens, and Qt, which
// maps the file, would read past its end.
QString tableCutShort(FT_Face face, int index)
{
    // The offset table: the sfnt version, the count of tables, three fields
    // for a binary search; then 16 bytes a table: tag, checksum, offset and
    // length. A collection lists where each face's offset table is.
    constexpr FT_ULong OffsetTableSize = 12;
    constexpr FT_ULong TableRecordSize = 16;
    constexpr std::uint32_t Collection = FT_MAKE_TAG('t', 't', 'c', 'f');
    const FT_ULong fileLength = sfntLength(face, 0);
    const QByteArray start = sfntBytes(face, 0, 0, std::min<FT_ULong>(fileLength, OffsetTableSize));
    FT_ULong directory = 0;
    if (uint32At(start, 0) == Collection) {
        const FT_Long entry = FT_Long(OffsetTableSize + 4 * FT_ULong(index & 0xFFFF));
        directory = uint32At(sfntBytes(face, 0, entry, 4), 0);
    }
    const QByteArray header = sfntBytes(face, 0, FT_Long(directory), OffsetTableSize);
    const FT_ULong tables = header.size() == qsizetype(OffsetTableSize)
                                ? FT_ULong(header.at(4) & 0xFF) << 8 | FT_ULong(header.at(5) & 0xFF)
                                : 0;
    const QByteArray records = sfntBytes(face, 0, FT_Long(directory + OffsetTableSize), tables * TableRecordSize);
    // The one cut, of those past the end: the first in the file.
    QString cut;
    std::uint32_t cutAt = 0;
    for (FT_ULong i = 0; i < tables && records.size() == qsizetype(tables * TableRecordSize); ++i) {
        const qsizetype at = qsizetype(i * TableRecordSize);
        const std::uint32_t offset = uint32At(records, at + 8);
        const std::uint64_t end = std::uint64_t(offset) + uint32At(records, at + 12);
        if (end > fileLength && (cut.isEmpty() || offset < cutAt)) {
            cut = QString::fromLatin1(records.mid(at, 4));
            cutAt = offset;
        }
    }
    return cut;
}

// What the file itself says of the face.
void readFile(FT_Library library, const char *file, int index, FaceFacts &face)
{
    FT_Face opened = nullptr;
    if (const FT_Error error = fonts::openFontFile(library, std::string(file), index, &opened)) {
        face.openFailure = freeTypeMessage(error);
        return;
    }
    const Face held(opened);
    face.ownStyle = utf8(opened->style_name).trimmed();
    if (!FT_IS_SFNT(opened)) {
        // A Type 1 face's font dictionary, or a bare CFF's top one.
        PS_FontInfoRec info;
        if (FT_Get_PS_Font_Info(opened, &info) == 0) {
            face.version = utf8(info.version).trimmed();
            face.copyright = utf8(info.notice).trimmed();
        }
        return;
    }
    if (const QString cut = tableCutShort(opened, index); !cut.isEmpty()) {
        //: %1 is a table's tag, as the file names it: "glyf".
        face.openFailure =
            QCoreApplication::translate("FaceFacts", "the file ends before its %1 table does").arg(cut.trimmed());
        return;
    }
    // The name table, no further than its records can reach.
    const FT_ULong length = sfntLength(opened, TTAG_name);
    const QByteArray header = sfntBytes(opened, TTAG_name, 0, std::min<FT_ULong>(length, 6));
    const QByteArray table = sfntBytes(opened, TTAG_name, 0, FT_ULong(nameTableReach(header, qsizetype(length))));
    const ShownNames names = shownNames(table);
    face.version = names.version;
    face.designer = names.designer;
    face.manufacturer = names.manufacturer;
    face.copyright = names.copyright;
    face.licence = names.licence;
    face.licenceUrl = names.licenceUrl;
}

FaceFacts faceOf(FT_Library library, FcPattern *pattern, const QString &family)
{
    FaceFacts face;
    nameAsQtDoes(pattern, family, face);
    if (const auto weight = spanOf(pattern, FC_WEIGHT))
        face.weight = weightInWords(*weight);
    if (const auto width = spanOf(pattern, FC_WIDTH))
        face.width = widthInWords(*width);
    if (const auto slant = spanOf(pattern, FC_SLANT))
        face.slant = slantInWords(*slant);
    face.format = utf8(patternString(pattern, FC_FONTFORMAT, 0));
    face.variable = patternBool(pattern, FC_VARIABLE, false);
    if (face.variable && !face.format.isEmpty())
        //: fontconfig's name of the file's format ("TrueType"), then that the face is variable.
        face.format = QCoreApplication::translate("FaceFacts", "%1, variable").arg(face.format);
    if (const FcCharSet *characters = patternCharSet(pattern))
        face.characters = int(FcCharSetCount(characters));
    const char *file = patternString(pattern, FC_FILE, 0);
    if (!file) {
        face.openFailure = QCoreApplication::translate("FaceFacts", "fontconfig names no file");
        return face;
    }
    // The file's name as Qt reads it, from the system's 8-bit encoding.
    face.file = QFile::decodeName(file);
    face.drawn = fonts::listedFaceOf(pattern);
    readFile(library, file, patternInteger(pattern, FC_INDEX, 0), face);
    return face;
}

// The order in which the faces are shown: normal width first, then by
// width, weight and slant, then by name and file.
auto orderOf(FcPattern *pattern, const FaceFacts &face)
{
    // A range counts by its low end, so a variable face from Thin to Black sorts among the Thin
    // ones. A missing value counts as normal, regular or upright.
    const double width = spanOf(pattern, FC_WIDTH).value_or(Span{FC_WIDTH_NORMAL, FC_WIDTH_NORMAL}).low;
    const double weight = spanOf(pattern, FC_WEIGHT).value_or(Span{FC_WEIGHT_REGULAR, FC_WEIGHT_REGULAR}).low;
    const double slant = spanOf(pattern, FC_SLANT).value_or(Span{FC_SLANT_ROMAN, FC_SLANT_ROMAN}).low;
    // False sorts before true, so the first element brings normal width to the front: widths 75,
    // 100 and 125 come out as 100, 75, 125.
    return std::make_tuple(width != FC_WIDTH_NORMAL, width, weight, slant, face.styleName, face.foundry, face.file);
}

QStringList languageTags(const FcFontSet &fonts)
{
    LangSet all(FcLangSetCreate());
    for (int i = 0; i < fonts.nfont; ++i) {
        if (const FcLangSet *languages = patternLangSet(fonts.fonts[i]))
            all.reset(FcLangSetUnion(all.get(), languages));
    }
    QStringList tags;
    const StrSet set(FcLangSetGetLangs(all.get()));
    const StrList list(FcStrListCreate(set.get()));
    while (const FcChar8 *tag = FcStrListNext(list.get()))
        tags << QString::fromUtf8(reinterpret_cast<const char *>(tag));
    return tags;
}

} // namespace

FamilyFacts readFamily(const QString &family)
{
    FamilyFacts facts;
    const ObjectSet objects(FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_STYLE, FC_FOUNDRY, FC_WEIGHT, FC_WIDTH,
                                             FC_SLANT, FC_FONTFORMAT, FC_VARIABLE, FC_FILE, FC_INDEX, FC_CHARSET,
                                             FC_LANG, nullptr));
    const FontSet fonts = fonts::fc::facesOfFamily(nullptr, family.toUtf8().constData(), objects.get());
    FT_Library opened = nullptr;
    if (!fonts || FT_Init_FreeType(&opened) != 0)
        return facts;
    const Library library(opened);

    using Order = decltype(orderOf(nullptr, FaceFacts()));
    std::vector<std::pair<Order, FaceFacts>> faces;
    faces.reserve(size_t(fonts->nfont));
    for (int i = 0; i < fonts->nfont; ++i) {
        FaceFacts face = faceOf(library.get(), fonts->fonts[i], family);
        Order order = orderOf(fonts->fonts[i], face);
        faces.emplace_back(std::move(order), std::move(face));
    }
    std::stable_sort(faces.begin(), faces.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (auto &[order, face] : faces)
        facts.faces.append(std::move(face));
    facts.languages = languageTags(*fonts);
    return facts;
}

QString faceName(const FaceFacts &face)
{
    const QString own = face.ownStyle.isEmpty() ? face.styleName : face.ownStyle;
    if (!face.variable)
        return own;
    return own.isEmpty() ? QCoreApplication::translate("FaceFacts", "Variable")
                         : QCoreApplication::translate("FaceFacts", "%1 (variable)").arg(own);
}

} // namespace font_details
