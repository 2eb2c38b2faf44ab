/*
 * Turns fontconfig's set of a face's characters into lists grouped by Unicode block, and puts
 * blocks and characters into words with ICU's data. charactersByBlock walks the set in code point
 * order and starts a group at each change of block, with its name and size from blockName and
 * assignedIn. The other functions work on one value each: a heading, a character's code point and
 * name, or a typed code point read back.
 */
#include "font_details/character_blocks.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>
#include <unicode/uset.h>

#include <array>
#include <bit>
#include <memory>

namespace font_details {

namespace {

// The most a character name of ICU's takes, its terminator included: the
// longest name in Unicode is under 90 characters.
constexpr int NameCapacity = 128;

struct SetCloser {
    void operator()(USet *set) const { uset_close(set); }
};
using Set = std::unique_ptr<USet, SetCloser>;

// The code points of general category Cn, which no block counts as its.
const USet *unassigned()
{
    // Built at the first call and kept, since every count subtracts the same set; frozen because
    // it is only read from then on.
    static const Set set = [] {
        Set made(uset_openEmpty());
        UErrorCode status = U_ZERO_ERROR;
        uset_applyIntPropertyValue(made.get(), UCHAR_GENERAL_CATEGORY_MASK, U_GC_CN_MASK, &status);
        uset_freeze(made.get());
        return made;
    }();
    return set.get();
}

int assignedIn(UBlockCode block)
{
    // Characters outside every block have no total to compare with; blockHeading takes 0 as the
    // sign to leave the total out.
    if (block == UBLOCK_NO_BLOCK)
        return 0;
    Set set(uset_openEmpty());
    UErrorCode status = U_ZERO_ERROR;
    uset_applyIntPropertyValue(set.get(), UCHAR_BLOCK, block, &status);
    if (U_FAILURE(status))
        return 0;
    // A block's range also holds code points that no character is assigned to, which would inflate
    // the count.
    uset_removeAll(set.get(), unassigned());
    return uset_size(set.get());
}

QString blockName(UBlockCode block)
{
    const char *name =
        block == UBLOCK_NO_BLOCK ? nullptr : u_getPropertyValueName(UCHAR_BLOCK, block, U_LONG_PROPERTY_NAME);
    if (!name)
        return QCoreApplication::translate("CharacterBlocks", "No Block");
    return QString::fromLatin1(name).replace(u'_', u' ');
}

} // namespace

std::vector<CharacterBlock> charactersByBlock(const FcCharSet *characters)
{
    std::vector<CharacterBlock> blocks;
    if (!characters)
        return blocks;
    std::array<FcChar32, FC_CHARSET_MAP_SIZE> map{};
    FcChar32 next = 0;
    UBlockCode current = UBLOCK_INVALID_CODE;
    for (FcChar32 base = FcCharSetFirstPage(characters, map.data(), &next); base != FC_CHARSET_DONE;
         base = FcCharSetNextPage(characters, map.data(), &next)) {
        for (unsigned word = 0; word < FC_CHARSET_MAP_SIZE; ++word) {
            // Each word maps 32 code points, lowest bit first, and bits & (bits - 1) drops the
            // lowest set bit, so the loop runs once per character. Base 0x400, word 0 and bit 22
            // give 0x416.
            for (FcChar32 bits = map[word]; bits != 0; bits &= bits - 1) {
                const auto character = char32_t(base + 32 * word + unsigned(std::countr_zero(bits)));
                const UBlockCode block = ublock_getCode(UChar32(character));
                // A block is one unbroken range, so its characters arrive together. Those of no
                // block may lie in several gaps, and each such run becomes a group of its own.
                if (block != current || blocks.empty()) {
                    current = block;
                    blocks.push_back({blockName(block), assignedIn(block), {}});
                }
                blocks.back().characters.push_back(character);
            }
        }
    }
    return blocks;
}

QString blockHeading(const CharacterBlock &block)
{
    //: A Unicode block's name, then how many of its characters the face has.
    if (block.assigned == 0)
        return QCoreApplication::translate("CharacterBlocks", "%1: %2").arg(block.name).arg(block.characters.size());
    //: A Unicode block's name, how many of its characters the face has, and how many the block assigns.
    return QCoreApplication::translate("CharacterBlocks", "%1: %2 of %3")
        .arg(block.name)
        .arg(block.characters.size())
        .arg(block.assigned);
}

QString codePointText(char32_t character)
{
    // At least four digits, more when needed: 9 gives U+0009, 0x1F600 gives U+1F600.
    return QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
}

QString characterName(char32_t character)
{
    std::array<char, NameCapacity> name{};
    UErrorCode status = U_ZERO_ERROR;
    int length = u_charName(UChar32(character), U_UNICODE_CHAR_NAME, name.data(), NameCapacity, &status);
    // Control characters, for one, have no standard name. The status is reset because ICU
    // functions return at once when handed a failure.
    if (U_FAILURE(status) || length == 0) {
        status = U_ZERO_ERROR;
        length = u_charName(UChar32(character), U_EXTENDED_CHAR_NAME, name.data(), NameCapacity, &status);
    }
    if (U_FAILURE(status))
        return {};
    // A name that exactly fills the buffer is only a warning to ICU, so the length is held below
    // the capacity here.
    return QString::fromLatin1(name.data(), std::min(length, NameCapacity - 1));
}

QString characterCaption(char32_t character)
{
    return codePointText(character) + u' ' + characterName(character);
}

std::optional<TypedCodePoint> typedCodePoint(const QString &typed)
{
    static const QRegularExpression form(QStringLiteral("^(U\\+|0x)?([0-9A-F]{1,6})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(typed.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const uint value = match.captured(2).toUInt(nullptr, 16);
    // Six hexadecimal digits reach past the last code point: 110000 fits the form but is refused
    // here.
    if (value > 0x10FFFF)
        return std::nullopt;
    return TypedCodePoint{char32_t(value), !match.captured(1).isEmpty()};
}

} // namespace font_details
