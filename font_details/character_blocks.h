#pragma once

#include <QString>

#include <optional>
#include <vector>

typedef struct _FcCharSet FcCharSet;

// The characters of a face grouped by Unicode block, with ICU's names and
// counts: what the details window's character grid shows.
namespace font_details {

struct CharacterBlock {
    // ICU's long name of the block, its underscores as spaces ("Basic
    // Latin"); "No Block" for the characters outside every block.
    QString name;
    // The block's assigned characters (of any general category but Cn).
    int assigned = 0;
    // The face's characters in the block, in order.
    std::vector<char32_t> characters;
};

// Every character of the set, by block in the order of the code points.
std::vector<CharacterBlock> charactersByBlock(const FcCharSet *characters);

// "Cyrillic: 96 of 256".
QString blockHeading(const CharacterBlock &block);

// "U+0416".
QString codePointText(char32_t character);
// ICU's name of the character ("CYRILLIC CAPITAL LETTER ZHE"), or its
// extended name for one that has none ("<control-0009>").
QString characterName(char32_t character);
// "U+0416 CYRILLIC CAPITAL LETTER ZHE".
QString characterCaption(char32_t character);

// What a typed code point stands for: "U+0416", "0x416" (a code point and
// nothing else) or "416" (which may as well be part of a name).
struct TypedCodePoint {
    char32_t character = 0;
    // Written with "U+" or "0x": not to be taken as part of a name.
    bool only = false;
};
std::optional<TypedCodePoint> typedCodePoint(const QString &typed);

} // namespace font_details
