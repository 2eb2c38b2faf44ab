#pragma once

#include "fonts/renderer/holders.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace fonts::renderer {

// The faces, each opened by one thread alone: one FreeType library a
// thread, and faces never shared between threads.

struct ThreadLibrary {
    Library library;
    ThreadLibrary();
};

struct OpenFace {
    std::string file;
    int index = 0;
    Face face;
    // HarfBuzz's view of the face, for shaping, with tables copied from the
    // file (font_file.h); the advances are replaced by Qt's for each
    // specimen.
    Font shaper;
    // A driver that darkens stems, whose glyphs Qt blends with gamma.
    bool darkenedStems = false;
    // Colour bitmaps at fixed sizes, scaled to the size asked for.
    bool colourBitmaps = false;
    // Qt's measures come from the hhea and OS/2 tables unless the face has
    // bitmaps of its own.
    bool embeddedBitmaps = false;
    // The character maps Qt looks characters up in: Unicode's (or a Latin
    // one), then a symbol font's own.
    FT_CharMap unicodeMap = nullptr;
    FT_CharMap symbolMap = nullptr;
    // A Type 1 symbol font, whose symbols Qt also finds at U+F000 on.
    bool symbolFont = false;
    // Axes set away from the face's own coordinates by a specimen's
    // style, to be set back for the next specimen without one.
    bool varied = false;
    // The style's axis settings the face was last set to, so that the
    // specimens of one style in turn leave it as it is.
    std::vector<std::string> variations;
};

// The faces this thread opened, the one used last first.
class ThreadFaces {
public:
    OpenFace *get(const std::string &file, int index);
    // Closes all but the `kept` used last; says how many it closed.
    int closeBeyond(int kept);

private:
    static int mostOpen();
    // Outlives the faces it opened.
    ThreadLibrary m_library;
    std::list<std::unique_ptr<OpenFace>> m_faces;
};

ThreadFaces &threadFaces();

} // namespace fonts::renderer
