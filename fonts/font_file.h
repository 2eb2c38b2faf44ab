#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

// A font file opened by FreeType through a stream of our own, never mapped:
// a file rewritten or cut short while a face of it is open (as copying a
// new build over an installed font does) makes FreeType's next read of it
// fail as any read error does, rather than touch a page that is gone and
// stop the program with SIGBUS. HarfBuzz, made from such a face, copies the
// tables it reads (hb-ft loads them with FT_Load_Sfnt_Table).
//
// The face holds the file's descriptor until it is done.
namespace fonts {

// FreeType's error, 0 with `face` set on success.
FT_Error openFontFile(FT_Library library, const std::string &path, int index, FT_Face *face);

} // namespace fonts
