#pragma once

#include "font_kinds/face_kinds.h"

#include <QString>

#include <array>
#include <string>

// The kinds in the words a user reads them in, in the Font Kinds panel and
// the window's title.
namespace font_kinds {

// The classes a user chooses among, in the order shown.
inline constexpr std::array<FontClass, 6> ChosenClasses{FontClass::Serif,  FontClass::SansSerif, FontClass::SlabSerif,
                                                        FontClass::Script, FontClass::Display,   FontClass::Symbol};

// "Serif", "Script and Handwriting", ...; empty for none.
QString classWords(FontClass fontClass);

// A script's English name as ICU gives it ("Cyrillic", "Old Italic") from
// its ISO 15924 code; the code itself for one that ICU does not know.
QString scriptWords(const std::string &code);

// An OpenType feature's name by its tag (FaceKinds::features), as the
// Features section offers it ("Small Capitals", "Old-Style Figures",
// "Standard Ligatures"); the tag itself, its spaces after left out, for one
// without a name here.
QString featureWords(const std::string &tag);

} // namespace font_kinds
