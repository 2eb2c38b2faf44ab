/*
 * Ties each FreeType and HarfBuzz handle to the library call that releases it, so that a
 * unique_ptr frees it on every way out of a scope.
 */
#pragma once

#include "fonts/fontconfig_objects.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <memory>
#include <type_traits>

namespace fonts::renderer {

// Every FreeType and HarfBuzz object has exactly one owner.

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;
// A face has to be closed before its library, since FT_Done_FreeType also destroys the faces still
// open in it. An owner of both therefore declares the library first, as members are destroyed in
// reverse order.
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;
struct FontDeleter {
    void operator()(hb_font_t *font) const { hb_font_destroy(font); }
};
using Font = std::unique_ptr<hb_font_t, FontDeleter>;
struct BufferDeleter {
    void operator()(hb_buffer_t *buffer) const { hb_buffer_destroy(buffer); }
};
using Buffer = std::unique_ptr<hb_buffer_t, BufferDeleter>;
struct FontFuncsDeleter {
    void operator()(hb_font_funcs_t *funcs) const { hb_font_funcs_destroy(funcs); }
};
using FontFuncs = std::unique_ptr<hb_font_funcs_t, FontFuncsDeleter>;
// fontconfig's are held as everywhere else (fonts/fontconfig_objects.h).
using fc::Pattern;

} // namespace fonts::renderer
