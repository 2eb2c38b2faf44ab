#pragma once

#include <fontconfig/fontconfig.h>

#include <string>
#include <vector>

// Which scripts a character set writes, by the basic letters ICU's locale
// data gives for each script, never by a table of our own.
namespace font_kinds {

// A share of a script's basic letters that a face must map for the script
// to count as the face's: "most of them". Over the bench set's 3,448 faces
// and ICU's 159 scripts with letters, the shares a face has of a script
// split cleanly: 5,697 whole, 53 between 90 and 100 % (a dedicated font
// lacking a letter or two, the Noto Looped Thai UI faces at 97 %), 13
// between 80 and 90 % and 120 between 60 and 80 % (Greek without its
// accented vowels at 71 %, a CJK font's few kana), where the faces do not
// write the script.
constexpr double ScriptLetterShare = 0.9;

// The ISO 15924 codes of the scripts of which the set has most basic
// letters, in code order.
std::vector<std::string> scriptsOf(const FcCharSet *characters);

// The share of the script's basic letters that the set maps, 0 for a code
// that names no script with letters.
double scriptShare(const FcCharSet *characters, const std::string &code);

// The ISO 15924 codes of every script with basic letters, in code order.
std::vector<std::string> scriptCodes();

// Up to `count` of the script's basic letters, spread over its set, for
// measuring the shapes of a script without Latin.
std::vector<FcChar32> sampleLetters(const std::string &code, int count);

// The share of letters (Unicode's general category L) among the set's
// characters; 0 for an empty set.
double letterShare(const FcCharSet *characters);
// The share of signs (Unicode's general category S: symbols of mathematics,
// currency, modifiers and every other) among the set's characters.
double signShare(const FcCharSet *characters);

} // namespace font_kinds
