/*
 * Asks fontconfig for a family's faces, opens each face's file with FreeType and gathers what both
 * say into plain Qt values. For each listed pattern, faceOf first works out the names Qt uses,
 * then the words for weight, width and slant, then what the file holds. readFamily sorts the
 * results and only then marks shared style names, as that needs the whole list. The FreeType and
 * fontconfig objects are gone when it returns. faceFont and howDrawn later work from the kept
 * names and tables: the first builds a font from them, the second checks which face Qt loaded for
 * it.
 */
#include "font_details/face_facts.h"

#include "font_details/fact_words.h"
#include "font_details/name_records.h"
#include "fonts/specimen_font.h"

#include <QFile>
#include <QRawFont>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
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
        // FreeType may put a module number in an error's high bits; the table holds bare codes, so
        // those bits are stripped before comparing.
        if (known.message && known.code == FT_ERROR_BASE(error))
            return QString::fromLatin1(known.message);
    }
    return QStringLiteral("FreeType error %1").arg(error);
}

// Each FreeType and fontconfig object is held by one of these, which hands
// it to the library's own function for its end.
template <auto destroy>
struct Destroyed {
    // The function is part of the type, so the deleter holds no state; unique_ptr does not call it
    // for a null pointer.
    template <class Object>
    void operator()(Object *object) const
    {
        destroy(object);
    }
};
using Library = std::unique_ptr<FT_LibraryRec_, Destroyed<FT_Done_FreeType>>;
using Face = std::unique_ptr<FT_FaceRec_, Destroyed<FT_Done_Face>>;
using Pattern = std::unique_ptr<FcPattern, Destroyed<FcPatternDestroy>>;
using ObjectSet = std::unique_ptr<FcObjectSet, Destroyed<FcObjectSetDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Destroyed<FcFontSetDestroy>>;
using LangSet = std::unique_ptr<FcLangSet, Destroyed<FcLangSetDestroy>>;
using StrSet = std::unique_ptr<FcStrSet, Destroyed<FcStrSetDestroy>>;
using StrList = std::unique_ptr<FcStrList, Destroyed<FcStrListDone>>;

// The n-th string of an object of a pattern, as the pattern keeps it.
const char *nthString(FcPattern *pattern, const char *object, int n)
{
    // The string belongs to the pattern and must be copied before the pattern goes. Null means
    // that the object is missing or has no n-th value.
    FcChar8 *value = nullptr;
    if (FcPatternGetString(pattern, object, n, &value) != FcResultMatch)
        return nullptr;
    return reinterpret_cast<const char *>(value);
}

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

// The family and style under which Qt's font database registers the face
// for this name: a further family name of the face's first language with a
// style of its own is a sub-family that Qt keeps the face in under that
// style; any other name (or none) is an alias, and Qt keeps the face under
// its first family and style only.
void nameAsQtDoes(FcPattern *pattern, const QString &family, FaceFacts &face)
{
    QString qtFamily = utf8(nthString(pattern, FC_FAMILY, 0));
    const QString firstStyle = utf8(nthString(pattern, FC_STYLE, 0));
    const char *firstLanguage = nthString(pattern, FC_FAMILYLANG, 0);
    face.styleName = firstStyle;
    const auto isTheFamily = [&](const QString &name) { return name.compare(family, Qt::CaseInsensitive) == 0; };
    // The first further name that is the family's decides.
    for (int k = 1; !isTheFamily(qtFamily); ++k) {
        // With families "Foo" and "Foo Light" and styles "Light" and "Regular" in one language,
        // asking for "Foo Light" yields "Foo Light" with "Regular". Were the second style missing
        // or also "Light", "Foo" with "Light" would stay. Running out of names keeps the first
        // pair too.
        const char *further = nthString(pattern, FC_FAMILY, k);
        if (!further)
            break;
        if (!isTheFamily(QString::fromUtf8(further)))
            continue;
        const char *language = nthString(pattern, FC_FAMILYLANG, k);
        const char *style = nthString(pattern, FC_STYLE, k);
        // A further name without a language counts as being in the first one's; without a style it
        // is an alias.
        if (qstrcmp(language ? language : firstLanguage, firstLanguage) == 0 && style && utf8(style) != firstStyle) {
            qtFamily = QString::fromUtf8(further);
            face.styleName = utf8(style);
        }
        break;
    }
    // Qt reads a foundry as Latin-1, spaces and all (an OpenType vendor ID is
    // four characters, padded), and "Family [Foundry]" as that foundry's.
    const QString foundry = QString::fromLatin1(nthString(pattern, FC_FOUNDRY, 0));
    // The padding must stay in the Qt family, since that is the name Qt is asked for; the foundry
    // kept for display loses it.
    face.qtFamily = foundry.isEmpty() ? qtFamily : QStringLiteral("%1 [%2]").arg(qtFamily, foundry);
    face.foundry = foundry.trimmed();
}

QByteArray sfntTable(FT_Face face, FT_ULong tag)
{
    // A length of 0 with no buffer asks FreeType for the table's size; the second call then fills
    // a buffer of that size. Failure of either gives an empty array, the same as having no such
    // table.
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0)
        return {};
    QByteArray table(qsizetype(length), Qt::Uninitialized);
    if (FT_Load_Sfnt_Table(face, tag, 0, reinterpret_cast<FT_Byte *>(table.data()), &length) != 0)
        return {};
    return table;
}

QList<NameRecord> nameRecords(FT_Face face)
{
    QList<NameRecord> records;
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    records.reserve(count);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, i, &name) != 0)
            continue;
        // The name's bytes belong to the FreeType face and have no terminating NUL, so they are
        // copied by length before the face is closed.
        records.append({name.platform_id, name.encoding_id, name.language_id, name.name_id,
                        QByteArray(reinterpret_cast<const char *>(name.string), qsizetype(name.string_len))});
    }
    return records;
}

// What the file itself says of the face.
void readFile(FT_Library library, const char *file, int index, FaceFacts &face)
{
    FT_Face opened = nullptr;
    if (const FT_Error error = FT_New_Face(library, file, index, &opened)) {
        face.openFailure = freeTypeMessage(error);
        return;
    }
    // Held from here on, so that the return for a font without sfnt tables closes the face as
    // well. Such a font has no openFailure, just empty names and tables. The library must outlive
    // this handle, which readFamily sees to.
    const Face held(opened);
    if (!FT_IS_SFNT(opened))
        return;
    const QList<NameRecord> records = nameRecords(opened);
    face.version = preferredName(records, name_id::Version);
    face.designer = preferredName(records, name_id::Designer);
    face.manufacturer = preferredName(records, name_id::Manufacturer);
    face.copyright = preferredName(records, name_id::Copyright);
    face.licence = preferredName(records, name_id::Licence);
    face.licenceUrl = preferredName(records, name_id::LicenceUrl);
    // Kept as raw bytes because howDrawn compares them with Qt's font long after this file is
    // closed.
    face.headTable = sfntTable(opened, TTAG_head);
    face.nameTable = sfntTable(opened, TTAG_name);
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
    face.format = utf8(nthString(pattern, FC_FONTFORMAT, 0));
    FcBool variable = FcFalse;
    // An unknown format stays empty instead of becoming a stray ", variable".
    if (FcPatternGetBool(pattern, FC_VARIABLE, 0, &variable) == FcResultMatch && variable && !face.format.isEmpty())
        face.format += QStringLiteral(", variable");
    // The set belongs to the pattern and is not freed here. Without one the count stays -1, which
    // differs from an empty set's 0.
    FcCharSet *characters = nullptr;
    if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &characters) == FcResultMatch)
        face.characters = int(FcCharSetCount(characters));
    const char *file = nthString(pattern, FC_FILE, 0);
    if (!file) {
        // What the pattern gave so far is kept: a face without a file is still listed, with this
        // as its reason.
        face.openFailure = QStringLiteral("fontconfig names no file");
        return face;
    }
    // The file's name as Qt reads it, from the system's 8-bit encoding.
    face.file = QFile::decodeName(file);
    // Stays 0, the file's first face, when the pattern has no index.
    int index = 0;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    // FreeType gets the path's own bytes, not the decoded name, so a path that does not survive
    // decoding can still be opened.
    readFile(library, file, index, face);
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
    // Each union is a new set, made before reset frees the old one; the patterns keep their own
    // sets. A language shared by several faces thus appears once.
    LangSet all(FcLangSetCreate());
    for (int i = 0; i < fonts.nfont; ++i) {
        FcLangSet *languages = nullptr;
        if (FcPatternGetLangSet(fonts.fonts[i], FC_LANG, 0, &languages) == FcResultMatch)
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
    const QByteArray name = family.toUtf8();
    const Pattern pattern(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.constData(), nullptr));
    // The listed patterns hold just these objects. One that a helper here reads but that is not
    // named would look missing from each face, so a new fact needs its object added.
    const ObjectSet objects(FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_STYLE, FC_FOUNDRY, FC_WEIGHT, FC_WIDTH,
                                             FC_SLANT, FC_FONTFORMAT, FC_VARIABLE, FC_FILE, FC_INDEX, FC_CHARSET,
                                             FC_LANG, nullptr));
    if (!pattern || !objects)
        return facts;
    const FontSet fonts(FcFontList(nullptr, pattern.get(), objects.get()));
    FT_Library opened = nullptr;
    if (!fonts || FT_Init_FreeType(&opened) != 0)
        return facts;
    const Library library(opened);

    using Order = decltype(orderOf(nullptr, FaceFacts()));
    // The sort key travels beside its face, because the facts keep weight, width and slant as
    // words, which would not sort by value.
    std::vector<std::pair<Order, FaceFacts>> faces;
    faces.reserve(size_t(fonts->nfont));
    for (int i = 0; i < fonts->nfont; ++i) {
        FaceFacts face = faceOf(library.get(), fonts->fonts[i], family);
        // Made before the face is moved away, since the key copies its names from it.
        Order order = orderOf(fonts->fonts[i], face);
        faces.emplace_back(std::move(order), std::move(face));
    }
    // Compares the keys alone; faces with equal keys stay in fontconfig's order.
    std::stable_sort(faces.begin(), faces.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (auto &[order, face] : faces)
        facts.faces.append(std::move(face));
    for (FaceFacts &face : facts.faces) {
        // The count includes the face itself, hence more than 1: two "Bold" faces in one Qt family
        // count 2 and both are marked, a lone one counts 1.
        face.sharesStyleName = std::count_if(facts.faces.cbegin(), facts.faces.cend(), [&](const FaceFacts &other) {
                                   return other.styleName == face.styleName &&
                                          other.qtFamily.compare(face.qtFamily, Qt::CaseInsensitive) == 0;
                               }) > 1;
    }
    facts.languages = languageTags(*fonts);
    return facts;
}

QFont faceFont(const QFont &base, const FaceFacts &face, double points)
{
    QFont font = fonts::inFamilyOnly(base, face.qtFamily);
    // The style name picks the face within the family, so it must be the one nameAsQtDoes chose to
    // go with qtFamily.
    font.setStyleName(face.styleName);
    font.setPointSizeF(points);
    return font;
}

Drawn howDrawn(const QFont &font, const FaceFacts &face)
{
    // Makes Qt resolve the font and load its engine, which reading the facts avoids.
    const QRawFont drawn = QRawFont::fromFont(font);
    if (!drawn.isValid())
        return Drawn::NotAtAll;
    if (!face.headTable.isEmpty()) {
        // Both tables must match byte for byte: faces with the same family and style name can
        // still differ in revision, dates or checksum in head, or in their name records.
        const bool same = drawn.fontTable("head") == face.headTable && drawn.fontTable("name") == face.nameTable;
        return same ? Drawn::FromThisFace : Drawn::FromAnotherFace;
    }
    // Also reached when FreeType could not open the file or load its head table; the names are
    // then the one clue left.
    return face.sharesStyleName ? Drawn::PerhapsFromAnotherFace : Drawn::FromThisFace;
}

} // namespace font_details
