#include "fonts/specimen_renderer.h"

#include "fonts/font_file.h"
#include "fonts/specimen_face.h"

#include <QChar>
#include <QHash>
#include <QThread>

#include <fontconfig/fontconfig.h>
#include <fribidi.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H
#include FT_GLYPH_H
#include FT_LCD_FILTER_H
#include FT_MODULE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H
#include FT_TYPE1_TABLES_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace fonts {

size_t qHash(const SpecimenLook &look, size_t seed)
{
    return qHashMulti(seed, look.family, look.bold, look.points, look.text, look.dpi, look.pixelRatio, look.foreground,
                      look.background, look.clip.width(), look.clip.height());
}

namespace {

// Glyphs larger than this, device pixels, are drawn by Qt as outlines filled
// at their exact place, unhinted; smaller ones from its glyph cache.
constexpr int LargestCachedGlyph = 64;

// Positions within a device pixel at which Qt draws glyphs apart, where
// glyphs are placed at fractions of pixels.
constexpr int SubpixelPositions = 4;

// The most faces that the workers keep open at once, all together.
constexpr int OpenFileBudget = 512;

// Qt's ratio of tab stops to the width of an "x".
constexpr int TabStopInXs = 8;

// The gamma of the blending of glyphs drawn by a font driver that darkens
// their stems (CFF), as Qt blends them.
constexpr double TextGamma = 1.7;

// 26.6 fixed point, FreeType's and Qt's unit for positions.
using Fixed = std::int64_t;
constexpr Fixed fixedFromReal(double value)
{
    return static_cast<Fixed>(value * 64.0);
}
constexpr double realFromFixed(Fixed value)
{
    return static_cast<double>(value) / 64.0;
}
constexpr Fixed roundFixed(Fixed value)
{
    return (value + 32) & -64;
}
constexpr Fixed floorFixed(Fixed value)
{
    return value & -64;
}
// The product of two, rounded.
constexpr Fixed multiplied(Fixed a, Fixed b)
{
    return (a * b + 32) >> 6;
}

// ---- Holders: every FreeType, HarfBuzz and fontconfig object has
// exactly one owner.

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;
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
struct PatternDeleter {
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// ---- Stage 1: the rendering settings, as fontconfig gives them for the
// face, with Qt's own rules where fontconfig has no say.

// Qt's hint styles; medium hints as full does.
enum class Hinting { None, Light, Medium, Full };

struct RenderSettings {
    double pixelSize = 0;
    bool antialias = true;
    Hinting hinting = Hinting::Full;
    bool autohint = false;
    int rgba = FC_RGBA_UNKNOWN;
    int lcdFilter = FC_LCD_DEFAULT;
    bool embolden = false;
    bool embeddedBitmap = false;
    // fontconfig's matrix, when it gives one other than the identity.
    std::optional<FT_Matrix> matrix;
};

// Qt's pixel size for a point size: rounded to hundredths, then to a whole
// pixel.
double pixelSizeFor(double points, int dpi)
{
    const double exact = std::floor(points * dpi / 72.0 * 100.0 + 0.5) / 100.0;
    return std::max(1.0, std::round(exact));
}

bool patternBool(FcPattern *pattern, const char *object, bool otherwise)
{
    FcBool value = FcFalse;
    return FcPatternGetBool(pattern, object, 0, &value) == FcResultMatch ? value != FcFalse : otherwise;
}

int patternInteger(FcPattern *pattern, const char *object, int otherwise)
{
    int value = 0;
    return FcPatternGetInteger(pattern, object, 0, &value) == FcResultMatch ? value : otherwise;
}

RenderSettings renderSettings(FcConfig *config, const SpecimenFace &face, const SpecimenLook &look)
{
    RenderSettings settings;
    settings.pixelSize = pixelSizeFor(look.points, look.dpi);

    // What a toolkit asks fontconfig for the face: its family, file, style
    // and size, through the configuration's rules and defaults.
    const Pattern request(FcPatternCreate());
    const QByteArray family = look.family.toUtf8();
    FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.constData()));
    FcPatternAddString(request.get(), FC_FILE, reinterpret_cast<const FcChar8 *>(face.file.c_str()));
    FcPatternAddInteger(request.get(), FC_INDEX, face.index);
    FcPatternAddInteger(request.get(), FC_WEIGHT, look.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(request.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddDouble(request.get(), FC_PIXEL_SIZE, settings.pixelSize);
    FcPatternAddDouble(request.get(), FC_DPI, look.dpi);
    FcConfigSubstitute(config, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    const Pattern prepared(FcFontRenderPrepare(config, request.get(), face.pattern.get()));
    FcPattern *answer = prepared ? prepared.get() : request.get();

    settings.antialias = patternBool(answer, FC_ANTIALIAS, true);
    const bool hinting = patternBool(answer, FC_HINTING, true);
    switch (patternInteger(answer, FC_HINT_STYLE, FC_HINT_FULL)) {
    case FC_HINT_NONE:
        settings.hinting = Hinting::None;
        break;
    case FC_HINT_SLIGHT:
        settings.hinting = Hinting::Light;
        break;
    case FC_HINT_MEDIUM:
        settings.hinting = Hinting::Medium;
        break;
    default:
        settings.hinting = Hinting::Full;
        break;
    }
    if (!hinting)
        settings.hinting = Hinting::None;
    // Qt hints nothing on a screen that it scales: hinted at one size and
    // drawn at another, the hinting would only blur.
    if (look.pixelRatio != 1.0)
        settings.hinting = Hinting::None;
    settings.autohint = patternBool(answer, FC_AUTOHINT, false);
    settings.rgba = patternInteger(answer, FC_RGBA, FC_RGBA_UNKNOWN);
    settings.lcdFilter = patternInteger(answer, FC_LCD_FILTER, FC_LCD_DEFAULT);
    settings.embolden = patternBool(answer, FC_EMBOLDEN, false);
    settings.embeddedBitmap = patternBool(answer, FC_EMBEDDED_BITMAP, false);
    FcMatrix *matrix = nullptr;
    if (FcPatternGetMatrix(answer, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix &&
        (matrix->xx != 1 || matrix->xy != 0 || matrix->yx != 0 || matrix->yy != 1)) {
        settings.matrix =
            FT_Matrix{static_cast<FT_Fixed>(matrix->xx * 0x10000), static_cast<FT_Fixed>(matrix->xy * 0x10000),
                      static_cast<FT_Fixed>(matrix->yx * 0x10000), static_cast<FT_Fixed>(matrix->yy * 0x10000)};
    }
    return settings;
}

// How glyphs are drawn with the settings, as Qt's FreeType engine draws
// them.
enum class Coverage { Mono, Grey, Lcd, LcdV };

struct Drawing {
    Coverage coverage = Coverage::Grey;
    // Subpixel orders with blue first.
    bool bgr = false;
    // Glyphs placed at fractions of pixels; otherwise in whole pixels.
    bool fractions = false;
    // Advances of the outline as designed; otherwise of the hinted glyphs.
    bool designMetrics = false;
    FT_Int32 loadTarget = FT_LOAD_TARGET_NORMAL;
    FT_Render_Mode renderMode = FT_RENDER_MODE_NORMAL;
};

Drawing drawingFor(const RenderSettings &settings, bool opaqueBackground)
{
    Drawing drawing;
    drawing.fractions = settings.hinting == Hinting::None || settings.hinting == Hinting::Light;
    drawing.designMetrics = drawing.fractions;
    drawing.loadTarget = settings.hinting == Hinting::Light ? FT_LOAD_TARGET_LIGHT : FT_LOAD_TARGET_NORMAL;
    drawing.renderMode = settings.hinting == Hinting::Light ? FT_RENDER_MODE_LIGHT : FT_RENDER_MODE_NORMAL;
    if (!settings.antialias) {
        drawing.coverage = Coverage::Mono;
        drawing.loadTarget = FT_LOAD_TARGET_MONO;
        drawing.renderMode = FT_RENDER_MODE_MONO;
    } else if (opaqueBackground && (settings.rgba == FC_RGBA_RGB || settings.rgba == FC_RGBA_BGR)) {
        drawing.coverage = Coverage::Lcd;
        drawing.bgr = settings.rgba == FC_RGBA_BGR;
        drawing.renderMode = FT_RENDER_MODE_LCD;
    } else if (opaqueBackground && (settings.rgba == FC_RGBA_VRGB || settings.rgba == FC_RGBA_VBGR)) {
        drawing.coverage = Coverage::LcdV;
        drawing.bgr = settings.rgba == FC_RGBA_VBGR;
        drawing.renderMode = FT_RENDER_MODE_LCD_V;
    }
    return drawing;
}

// ---- Stage 2: the face, opened by this thread alone.

struct ThreadLibrary {
    Library library;
    ThreadLibrary()
    {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) == 0) {
            library.reset(made);
            // FreeType leaves CFF's stems as drawn; Qt has them darkened,
            // and blends such glyphs with gamma to match.
            FT_Bool noDarkening = false;
            FT_Property_Set(made, "cff", "no-stem-darkening", &noDarkening);
        }
    }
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
};

bool hasTable(FT_Face face, const char *tag)
{
    FT_ULong length = 0;
    const FT_ULong name = FT_MAKE_TAG(tag[0], tag[1], tag[2], tag[3]);
    return FT_Load_Sfnt_Table(face, name, 0, nullptr, &length) == 0 && length > 0;
}

// Qt's choice of character maps: Unicode, else a Latin one; and a symbol
// map where the face has one.
void chooseCharacterMaps(OpenFace &open)
{
    FT_Face face = open.face.get();
    for (int i = 0; i < face->num_charmaps; ++i) {
        FT_CharMap map = face->charmaps[i];
        switch (map->encoding) {
        case FT_ENCODING_UNICODE:
            open.unicodeMap = map;
            break;
        case FT_ENCODING_APPLE_ROMAN:
        case FT_ENCODING_ADOBE_LATIN_1:
            if (!open.unicodeMap || open.unicodeMap->encoding != FT_ENCODING_UNICODE)
                open.unicodeMap = map;
            break;
        case FT_ENCODING_ADOBE_CUSTOM:
        case FT_ENCODING_MS_SYMBOL:
            if (!open.symbolMap)
                open.symbolMap = map;
            break;
        default:
            break;
        }
    }
    FT_Set_Charmap(face, open.unicodeMap);
    PS_FontInfoRec info;
    if (FT_Get_PS_Font_Info(face, &info) == 0 && face->family_name)
        open.symbolFont = QString::fromUtf8(face->family_name).contains(QLatin1String("symbol"), Qt::CaseInsensitive);
    else
        open.symbolFont = open.symbolMap != nullptr;
}

std::unique_ptr<OpenFace> openFace(FT_Library library, const std::string &file, int index)
{
    FT_Face made = nullptr;
    if (!library || openFontFile(library, file, index, &made) != 0)
        return nullptr;
    auto open = std::make_unique<OpenFace>();
    open->file = file;
    open->index = index;
    open->face.reset(made);
    chooseCharacterMaps(*open);
    const char *format = FT_Get_Font_Format(made);
    open->darkenedStems = format && std::strcmp(format, "CFF") == 0;
    open->colourBitmaps = !FT_IS_SCALABLE(made) && FT_HAS_COLOR(made);
    open->embeddedBitmaps = hasTable(made, "EBLC") || hasTable(made, "CBLC") || hasTable(made, "bdat");
    open->shaper.reset(hb_ft_font_create_referenced(made));
    return open;
}

// The faces this thread opened, the one used last first.
class ThreadFaces {
public:
    OpenFace *get(const std::string &file, int index)
    {
        for (auto open = m_faces.begin(); open != m_faces.end(); ++open) {
            if ((*open)->file == file && (*open)->index == index) {
                m_faces.splice(m_faces.begin(), m_faces, open);
                return m_faces.front().get();
            }
        }
        std::unique_ptr<OpenFace> opened = openFace(m_library.library.get(), file, index);
        if (!opened)
            return nullptr;
        m_faces.push_front(std::move(opened));
        closeBeyond(mostOpen());
        return m_faces.front().get();
    }

    int closeBeyond(int kept)
    {
        int closed = 0;
        while (static_cast<int>(m_faces.size()) > std::max(kept, 1)) {
            m_faces.pop_back();
            ++closed;
        }
        return closed;
    }

private:
    // The families of some screens of specimens, each worker's share; a
    // layout of thousands of fonts keeps only these open at a time. Each
    // face holds its file's descriptor while open (font_file.h): the faces of
    // every worker together hold at most OpenFileBudget, whatever the
    // number of cores, half the 1,024 a process may usually hold, the rest
    // being for the user's stars, fontconfig and Qt.
    static int mostOpen()
    {
        static const int most = std::clamp(OpenFileBudget / std::max(1, QThread::idealThreadCount()), 1, 32);
        return most;
    }
    // Outlives the faces it opened.
    ThreadLibrary m_library;
    std::list<std::unique_ptr<OpenFace>> m_faces;
};

ThreadFaces &threadFaces()
{
    thread_local ThreadFaces faces;
    return faces;
}

// ---- Stage 3: the face at the size, and the measures Qt takes from it.

struct SizedFace {
    OpenFace *open = nullptr;
    FT_Face face = nullptr;
    RenderSettings settings;
    Drawing drawing;
    // The load flags of Qt's glyph cache for the settings.
    FT_Int32 loadFlags = 0;
    // A colour bitmap strike's scale to the size asked for, 26.6 fixed point
    // as Qt keeps it.
    Fixed bitmapScale = 64;
    Fixed ascent = 0;
    Fixed descent = 0;
    Fixed leading = 0;
    // Whether glyphs are filled as outlines rather than taken from a cache
    // of drawn glyphs, at this size on this screen.
    bool outlines = false;
};

// Qt's choice of strike for a colour bitmap font: the smallest at least as
// tall as asked, or the tallest.
int bitmapStrike(FT_Face face, FT_Pos height)
{
    int best = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i) {
        const FT_Pos candidate = face->available_sizes[i].y_ppem;
        const FT_Pos current = face->available_sizes[best].y_ppem;
        if (candidate < height) {
            if (candidate > current)
                best = i;
        } else if (current < height || candidate < current) {
            best = i;
        }
    }
    return best;
}

// Qt's line measures: the hhea table's, then the OS/2 table's (its
// typographic ones where the face says to use them, else its Windows ascent
// and descent with the hhea table's leading), scaled to the size; the
// size's own where the face has bitmaps of its own.
void takeLineMeasures(SizedFace &sized)
{
    FT_Face face = sized.face;
    const FT_Size_Metrics &metrics = face->size->metrics;
    sized.ascent = metrics.ascender;
    sized.descent = -metrics.descender;
    sized.leading = metrics.height - metrics.ascender + metrics.descender;
    if (sized.open->colourBitmaps) {
        sized.ascent = multiplied(sized.ascent, sized.bitmapScale);
        sized.descent = multiplied(sized.descent, sized.bitmapScale);
        sized.leading = multiplied(sized.leading, sized.bitmapScale);
    }
    if (sized.open->embeddedBitmaps || !FT_IS_SFNT(face))
        return;
    const double pixels = sized.settings.pixelSize;
    const double unitsPerEm = FT_IS_SCALABLE(face) ? face->units_per_EM : face->size->metrics.y_ppem;
    const auto scaled = [&](double units) { return fixedFromReal(units * pixels / unitsPerEm); };
    if (const auto *hhea = static_cast<const TT_HoriHeader *>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA))) {
        if (hhea->Ascender != 0 || hhea->Descender != 0) {
            sized.ascent = scaled(hhea->Ascender);
            sized.descent = -scaled(hhea->Descender);
            sized.leading = scaled(hhea->Line_Gap);
        }
    }
    const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (!os2 || os2->version == 0xFFFF)
        return;
    constexpr FT_UShort UseTypoMetrics = 0x80;
    if (os2->fsSelection & UseTypoMetrics) {
        if (os2->sTypoAscender == 0 && os2->sTypoDescender == 0)
            return;
        sized.ascent = scaled(os2->sTypoAscender);
        sized.descent = -scaled(os2->sTypoDescender);
        sized.leading = scaled(os2->sTypoLineGap);
    } else if (os2->usWinAscent != 0 || os2->usWinDescent != 0) {
        // The leading stays the hhea table's.
        sized.ascent = scaled(os2->usWinAscent);
        sized.descent = scaled(os2->usWinDescent);
    }
}

std::optional<SizedFace> sizeFace(OpenFace *open, const RenderSettings &settings, const SpecimenLook &look,
                                  bool opaqueBackground)
{
    SizedFace sized;
    sized.open = open;
    sized.face = open->face.get();
    sized.settings = settings;
    sized.drawing = drawingFor(settings, opaqueBackground);
    FT_Face face = sized.face;
    const FT_Pos size = static_cast<FT_Pos>(std::lround(settings.pixelSize * 64));
    if (FT_IS_SCALABLE(face)) {
        if (FT_Set_Char_Size(face, size, size, 0, 0) != 0)
            return std::nullopt;
    } else {
        // A face of bitmaps only: the nearest strike, scaled if in colour.
        int strike = 0;
        if (open->colourBitmaps) {
            strike = bitmapStrike(face, size);
        } else {
            for (int i = 1; i < face->num_fixed_sizes; ++i) {
                if (std::abs(face->available_sizes[i].y_ppem - size) <
                    std::abs(face->available_sizes[strike].y_ppem - size))
                    strike = i;
            }
        }
        if (face->num_fixed_sizes == 0 || FT_Select_Size(face, strike) != 0)
            return std::nullopt;
        // A broken font may give a strike no height.
        if (open->colourBitmaps && face->available_sizes[strike].height > 0)
            sized.bitmapScale = fixedFromReal(settings.pixelSize / face->available_sizes[strike].height);
        sized.drawing.designMetrics = false;
    }
    const double devicePixels = settings.pixelSize * look.pixelRatio;
    sized.outlines = FT_IS_SCALABLE(face) && devicePixels * devicePixels > LargestCachedGlyph * LargestCachedGlyph;

    FT_Int32 flags = FT_LOAD_DEFAULT | FT_LOAD_IGNORE_GLOBAL_ADVANCE_WIDTH;
    if (settings.hinting == Hinting::None || sized.outlines)
        flags |= FT_LOAD_NO_HINTING;
    else
        flags |= sized.drawing.loadTarget;
    if (settings.autohint)
        flags |= FT_LOAD_FORCE_AUTOHINT;
    // Bitmaps of a scalable face only where fontconfig allows them and
    // nothing transforms the glyphs.
    if (FT_IS_SCALABLE(face) &&
        (!settings.embeddedBitmap || sized.outlines || look.pixelRatio != 1.0 || settings.matrix))
        flags |= FT_LOAD_NO_BITMAP;
    if (FT_HAS_COLOR(face))
        flags |= FT_LOAD_COLOR;
    sized.loadFlags = flags;
    takeLineMeasures(sized);
    return sized;
}

// The glyph loaded as Qt's engine loads it, falling back as it does when
// the font's own bitmaps or hinting fail.
FT_Error loadGlyph(FT_Face face, FT_UInt glyph, FT_Int32 flags)
{
    FT_Error error = FT_Load_Glyph(face, glyph, flags);
    if (error && (flags & FT_LOAD_NO_BITMAP))
        error = FT_Load_Glyph(face, glyph, flags & ~FT_LOAD_NO_BITMAP);
    if (error == FT_Err_Too_Few_Arguments || error == FT_Err_Execution_Too_Long)
        error = FT_Load_Glyph(face, glyph, flags | FT_LOAD_FORCE_AUTOHINT);
    return error;
}

// ---- Stage 4: the text shaped by HarfBuzz, in visual order by FriBidi.

struct PlacedGlyph {
    FT_UInt glyph = 0;
    // From the line's start and its baseline, y down.
    Fixed x = 0;
    Fixed y = 0;
};

struct ShapedLine {
    std::vector<PlacedGlyph> glyphs;
    // The advance of everything on the line, spaces at either end too.
    Fixed advance = 0;
    // The advance, and as much again as the line's last glyph reaches
    // beyond its own advance, as Qt measures a line's natural width.
    Fixed width = 0;
};

// Qt's advance for a glyph, which HarfBuzz then adjusts by the font's
// positioning: the outline's advance as designed where glyphs are placed at
// fractions of pixels, the hinted glyph's in whole pixels otherwise.
struct AdvanceRule {
    const OpenFace *open = nullptr;
    FT_Face face = nullptr;
    FT_Int32 flags = 0;
    bool design = false;
    bool embolden = false;
    Fixed bitmapScale = 64;
    // The advances found so far: a text repeats its glyphs.
    std::unordered_map<hb_codepoint_t, hb_position_t> known;

    // Qt's glyph for a character: from the Unicode map, a space for a
    // no-break space or a tab the face lacks, else from a symbol map.
    FT_UInt glyphFor(hb_codepoint_t character) const
    {
        FT_UInt glyph = FT_Get_Char_Index(face, character);
        if (!glyph && (character == 0xA0 || character == 0x09))
            glyph = FT_Get_Char_Index(face, 0x20);
        if (!glyph && open->symbolMap) {
            FT_Set_Charmap(face, open->symbolMap);
            glyph = FT_Get_Char_Index(face, character);
            FT_Set_Charmap(face, open->unicodeMap);
            if (!glyph && open->symbolFont && character < 0x100)
                glyph = FT_Get_Char_Index(face, character + 0xF000);
        }
        return glyph;
    }

    hb_position_t advance(hb_codepoint_t glyph)
    {
        const auto found = known.find(glyph);
        if (found != known.end())
            return found->second;
        const hb_position_t measured = measure(glyph);
        known.emplace(glyph, measured);
        return measured;
    }

private:
    hb_position_t measure(hb_codepoint_t glyph) const
    {
        if (loadGlyph(face, glyph, flags) != 0)
            return 0;
        FT_GlyphSlot slot = face->glyph;
        Fixed advance = 0;
        if (slot->format == FT_GLYPH_FORMAT_BITMAP && slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
            advance = Fixed(slot->bitmap.width) * 64;
        } else if (design) {
            advance = slot->linearHoriAdvance >> 10;
        } else {
            if (embolden)
                FT_GlyphSlot_Embolden(slot);
            advance = roundFixed(slot->advance.x);
        }
        return static_cast<hb_position_t>(multiplied(advance, bitmapScale));
    }
};

void qtAdvances(hb_font_t *, void *data, unsigned int count, const hb_codepoint_t *glyph, unsigned int glyphStride,
                hb_position_t *advance, unsigned int advanceStride, void *)
{
    auto &rule = *static_cast<AdvanceRule *>(data);
    for (unsigned int i = 0; i < count; ++i) {
        *advance = rule.advance(*glyph);
        glyph = reinterpret_cast<const hb_codepoint_t *>(reinterpret_cast<const char *>(glyph) + glyphStride);
        advance = reinterpret_cast<hb_position_t *>(reinterpret_cast<char *>(advance) + advanceStride);
    }
}

hb_bool_t qtGlyph(hb_font_t *, void *data, hb_codepoint_t character, hb_codepoint_t *glyph, void *)
{
    *glyph = static_cast<const AdvanceRule *>(data)->glyphFor(character);
    return *glyph != 0;
}

unsigned int qtGlyphs(hb_font_t *, void *data, unsigned int count, const hb_codepoint_t *character,
                      unsigned int characterStride, hb_codepoint_t *glyph, unsigned int glyphStride, void *)
{
    const auto &rule = *static_cast<const AdvanceRule *>(data);
    for (unsigned int i = 0; i < count; ++i) {
        *glyph = rule.glyphFor(*character);
        if (*glyph == 0)
            return i;
        character =
            reinterpret_cast<const hb_codepoint_t *>(reinterpret_cast<const char *>(character) + characterStride);
        glyph = reinterpret_cast<hb_codepoint_t *>(reinterpret_cast<char *>(glyph) + glyphStride);
    }
    return count;
}

// HarfBuzz's font functions with Qt's glyphs for characters and Qt's
// advances; the rest are FreeType's through HarfBuzz.
hb_font_funcs_t *qtAdvanceFuncs()
{
    static const FontFuncs funcs = [] {
        hb_font_funcs_t *made = hb_font_funcs_create();
        hb_font_funcs_set_nominal_glyph_func(made, qtGlyph, nullptr, nullptr);
        hb_font_funcs_set_nominal_glyphs_func(made, qtGlyphs, nullptr, nullptr);
        hb_font_funcs_set_glyph_h_advances_func(made, qtAdvances, nullptr, nullptr);
        hb_font_funcs_make_immutable(made);
        return FontFuncs(made);
    }();
    return funcs.get();
}

// A run of text of one direction and one script, in logical order.
struct Run {
    int start = 0;
    int length = 0;
    FriBidiLevel level = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
};

bool inheritsScript(hb_script_t script)
{
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// The runs of one line (`from` to `to` of the text), by the embedding
// levels of the whole paragraph and the scripts of its characters; white
// space at the line's end takes the paragraph's level, as the bidirectional
// algorithm's rule L1 says.
std::vector<Run> runsOf(const std::u32string &text, const std::vector<FriBidiLevel> &levels, int from, int to,
                        FriBidiLevel paragraphLevel)
{
    std::vector<FriBidiLevel> lineLevels(levels.begin() + from, levels.begin() + to);
    for (int i = to - 1; i >= from; --i) {
        const FriBidiCharType type = fribidi_get_bidi_type(text[i]);
        if (!FRIBIDI_IS_EXPLICIT_OR_BN_OR_WS(type) && type != FRIBIDI_TYPE_WS)
            break;
        lineLevels[i - from] = paragraphLevel;
    }
    // Characters of no script of their own (spaces, digits, marks) take
    // that of the character before them, or at the start the first one's.
    hb_unicode_funcs_t *unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(to - from);
    hb_script_t last = HB_SCRIPT_COMMON;
    for (int i = from; i < to; ++i) {
        const hb_script_t script = hb_unicode_script(unicode, text[i]);
        if (!inheritsScript(script))
            last = script;
        scripts[i - from] = last;
    }
    const auto first = std::find_if(scripts.begin(), scripts.end(), [](hb_script_t s) { return !inheritsScript(s); });
    if (first != scripts.end())
        std::fill(scripts.begin(), first, *first);

    std::vector<Run> runs;
    for (int i = from; i < to; ++i) {
        const FriBidiLevel level = lineLevels[i - from];
        const hb_script_t script = scripts[i - from];
        if (!runs.empty() && runs.back().level == level && runs.back().script == script) {
            ++runs.back().length;
            continue;
        }
        runs.push_back(Run{i, 1, level, script});
    }
    return runs;
}

// The runs in visual order: rule L2, every sequence at each level from the
// highest down to the lowest odd one reversed.
std::vector<Run> visualOrder(std::vector<Run> runs)
{
    if (runs.empty())
        return runs;
    int highest = 0;
    int lowestOdd = FRIBIDI_BIDI_MAX_EXPLICIT_LEVEL + 2;
    for (const Run &run : runs) {
        highest = std::max<int>(highest, run.level);
        if (run.level % 2)
            lowestOdd = std::min<int>(lowestOdd, run.level);
    }
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (size_t i = 0; i < runs.size();) {
            if (runs[i].level < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < runs.size() && runs[end].level >= level)
                ++end;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i),
                         runs.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
    }
    return runs;
}

struct Paragraph {
    std::u32string text;
    std::vector<FriBidiLevel> levels;
    FriBidiLevel level = 0;
    bool rightToLeft = false;
};

// Qt's direction for a plain-text label: that of the first character with
// a strong direction outside an isolate (an isolate that is not closed
// runs to the end).
bool startsRightToLeft(const std::u32string &text)
{
    int isolates = 0;
    for (const char32_t c : text) {
        const FriBidiCharType type = fribidi_get_bidi_type(c);
        if (type == FRIBIDI_TYPE_LRI || type == FRIBIDI_TYPE_RLI || type == FRIBIDI_TYPE_FSI)
            ++isolates;
        else if (type == FRIBIDI_TYPE_PDI)
            isolates = std::max(0, isolates - 1);
        else if (isolates == 0 && type == FRIBIDI_TYPE_LTR)
            return false;
        else if (isolates == 0 && (type == FRIBIDI_TYPE_RTL || type == FRIBIDI_TYPE_AL))
            return true;
    }
    return false;
}

Paragraph paragraphOf(std::u32string text)
{
    Paragraph paragraph;
    paragraph.rightToLeft = startsRightToLeft(text);
    paragraph.text = std::move(text);
    const auto length = static_cast<FriBidiStrIndex>(paragraph.text.size());
    std::vector<FriBidiCharType> types(paragraph.text.size());
    std::vector<FriBidiBracketType> brackets(paragraph.text.size());
    paragraph.levels.assign(paragraph.text.size(), paragraph.rightToLeft ? 1 : 0);
    const auto *characters = reinterpret_cast<const FriBidiChar *>(paragraph.text.data());
    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    FriBidiParType direction = paragraph.rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    const FriBidiLevel highest =
        fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, paragraph.levels.data());
    if (highest == 0)
        paragraph.levels.assign(paragraph.text.size(), paragraph.rightToLeft ? 1 : 0);
    paragraph.level = paragraph.rightToLeft ? 1 : 0;
    return paragraph;
}

// How far a glyph's box in whole pixels reaches right of its advance, as
// Qt's engine measures the hinted glyph; none when it stays within.
Fixed reachBeyondAdvance(const SizedFace &sized, FT_UInt glyph)
{
    if (loadGlyph(sized.face, glyph, sized.loadFlags) != 0)
        return 0;
    FT_GlyphSlot slot = sized.face->glyph;
    if (sized.settings.embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_GlyphSlot_Embolden(slot);
    const Fixed right = (slot->metrics.horiBearingX + slot->metrics.width + 63) & -64;
    return std::max<Fixed>(0, right - roundFixed(slot->advance.x));
}

ShapedLine shapeLine(const SizedFace &sized, AdvanceRule &rule, const Paragraph &paragraph, int from, int to,
                     Fixed tabStop)
{
    // A line that a line break ends has no width of the spaces before it;
    // the last line counts all of its own.
    int trailing = to;
    if (to < static_cast<int>(paragraph.text.size())) {
        while (trailing > from && QChar::isSpace(paragraph.text[trailing - 1]))
            --trailing;
    }
    Fixed trailingAdvance = 0;
    ShapedLine line;
    hb_ft_font_changed(sized.open->shaper.get());
    hb_ft_font_set_load_flags(sized.open->shaper.get(), sized.loadFlags & ~FT_LOAD_COLOR);
    const Font font(hb_font_create_sub_font(sized.open->shaper.get()));
    hb_font_set_funcs(font.get(), qtAdvanceFuncs(), &rule, nullptr);
    const Buffer buffer(hb_buffer_create());
    const auto *characters = reinterpret_cast<const uint32_t *>(paragraph.text.data());
    const int length = static_cast<int>(paragraph.text.size());

    Fixed pen = 0;
    // The first glyph of the line's logically last character.
    std::optional<FT_UInt> lastGlyph;
    std::uint32_t lastCluster = 0;
    for (const Run &run : visualOrder(runsOf(paragraph.text, paragraph.levels, from, to, paragraph.level))) {
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_add_utf32(buffer.get(), characters, length, static_cast<unsigned>(run.start), run.length);
        hb_buffer_set_direction(buffer.get(), run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), run.script);
        hb_buffer_set_language(buffer.get(), hb_language_get_default());
        hb_buffer_set_flags(buffer.get(),
                            hb_buffer_flags_t((run.start == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                              (run.start + run.length == length ? HB_BUFFER_FLAG_EOT : 0)));
        hb_shape(font.get(), buffer.get(), nullptr, 0);
        unsigned int count = 0;
        const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        const bool reversed = run.level % 2;
        for (unsigned int i = 0; i < count; ++i) {
            Fixed advance = positions[i].x_advance;
            // Qt places glyphs in whole pixels where it does not at
            // fractions.
            if (!sized.drawing.fractions)
                advance = roundFixed(advance);
            if (paragraph.text[infos[i].cluster] == U'\t' && tabStop > 0) {
                // To the next tab stop from the line's start.
                advance = (pen / tabStop + 1) * tabStop - pen;
            }
            line.glyphs.push_back(PlacedGlyph{infos[i].codepoint, pen + positions[i].x_offset, -positions[i].y_offset});
            pen += advance;
            if (static_cast<int>(infos[i].cluster) >= trailing)
                trailingAdvance += advance;
            const bool later =
                !lastGlyph || infos[i].cluster > lastCluster || (infos[i].cluster == lastCluster && reversed);
            if (later) {
                lastGlyph = infos[i].codepoint;
                lastCluster = infos[i].cluster;
            }
        }
    }
    line.advance = pen;
    line.width = pen - trailingAdvance;
    if (lastGlyph && from < to && !QChar::isSpace(paragraph.text[to - 1]))
        line.width += reachBeyondAdvance(sized, *lastGlyph);
    return line;
}

// ---- Stage 5: the lines laid out as QLabel lays out plain text.

struct LaidOutLine {
    ShapedLine shaped;
    // Of the line's left end and its baseline, from the extent's top left.
    Fixed x = 0;
    Fixed baseline = 0;
};

struct Layout {
    QSize extent;
    std::vector<LaidOutLine> lines;
};

// The text as Qt's text layout for labels takes it: a carriage return is a
// space, a tab a space unless tabs are expanded, and of text with length
// variants the first.
std::u32string labelText(const QString &text, bool expandTabs)
{
    std::u32string characters;
    const QList<uint> ucs4 = text.toUcs4();
    characters.reserve(ucs4.size());
    for (const uint c : ucs4) {
        if (c == 0x9C)
            break;
        if (c == U'\r' || (c == U'\t' && !expandTabs))
            characters.push_back(U' ');
        else
            characters.push_back(c);
    }
    return characters;
}

Layout layOut(const SizedFace &sized, const QString &text)
{
    Layout layout;
    std::u32string characters = labelText(text, true);
    Paragraph paragraph = paragraphOf(std::move(characters));
    // Tabs expand only in text laid out left to right.
    if (paragraph.rightToLeft)
        std::replace(paragraph.text.begin(), paragraph.text.end(), U'\t', U' ');
    AdvanceRule rule{
        sized.open,        sized.face, sized.loadFlags, sized.drawing.designMetrics, sized.settings.embolden,
        sized.bitmapScale, {}};
    Fixed tabStop = 0;
    if (paragraph.text.find(U'\t') != std::u32string::npos) {
        const double x = realFromFixed(rule.advance(rule.glyphFor('x')));
        tabStop = fixedFromReal(std::round(x * TabStopInXs));
    }

    const double lineHeight = realFromFixed(sized.ascent + sized.descent);
    const double leading = realFromFixed(sized.leading);
    double height = 0;
    double width = 0;
    if (paragraph.text.empty()) {
        height = lineHeight;
    } else {
        height = -leading;
        const int length = static_cast<int>(paragraph.text.size());
        for (int from = 0; from <= length;) {
            int to = from;
            while (to < length && paragraph.text[to] != U'\n')
                ++to;
            LaidOutLine line;
            line.shaped = shapeLine(sized, rule, paragraph, from, to, tabStop);
            height += leading;
            // Lines start at whole pixels.
            height = std::ceil(height);
            line.baseline = fixedFromReal(height);
            height += lineHeight;
            width = std::max(width, realFromFixed(line.shaped.width));
            layout.lines.push_back(std::move(line));
            from = to + 1;
            if (to == length)
                break;
        }
    }
    layout.extent = QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
    // Centred vertically in the extent; right-to-left lines end at its
    // right edge.
    const double top = (layout.extent.height() - height) / 2;
    for (LaidOutLine &line : layout.lines) {
        const double left = paragraph.rightToLeft ? layout.extent.width() - realFromFixed(line.shaped.advance) : 0.0;
        line.x = fixedFromReal(left);
        line.baseline = fixedFromReal(top + realFromFixed(line.baseline)) + sized.ascent;
    }
    return layout;
}

// ---- Stage 6: the glyphs drawn by FreeType and composited onto the
// background, as Qt's raster engine blends text.

struct Canvas {
    int width = 0;
    int height = 0;
    // 0xAARRGGBB, premultiplied where the background is transparent.
    std::unique_ptr<std::uint32_t[]> pixels;
    bool opaque = true;
    bool gamma = false;
};

constexpr std::uint32_t channel(std::uint32_t pixel, int shift)
{
    return (pixel >> shift) & 0xFF;
}

// (a * x + (255 - a) * y) / 255, rounded as Qt rounds it.
constexpr std::uint32_t mix(std::uint32_t x, std::uint32_t y, std::uint32_t a)
{
    std::uint32_t t = x * a + y * (255 - a);
    return (t + (t >> 8) + 0x80) >> 8;
}

struct GammaTables {
    std::array<double, 256> toLinear{};
    GammaTables()
    {
        for (int i = 0; i < 256; ++i)
            toLinear[i] = std::pow(i / 255.0, TextGamma);
    }
    std::uint32_t fromLinear(double value) const
    {
        return static_cast<std::uint32_t>(std::lround(std::pow(std::clamp(value, 0.0, 1.0), 1.0 / TextGamma) * 255.0));
    }
};

const GammaTables &gammaTables()
{
    static const GammaTables tables;
    return tables;
}

// One channel of the colour over the background by `coverage`.
std::uint32_t blendChannel(const Canvas &canvas, std::uint32_t source, std::uint32_t destination,
                           std::uint32_t coverage)
{
    if (!canvas.gamma || coverage == 0 || coverage == 255)
        return mix(source, destination, coverage);
    const GammaTables &tables = gammaTables();
    const double a = coverage / 255.0;
    return tables.fromLinear(tables.toLinear[source] * a + tables.toLinear[destination] * (1 - a));
}

// The colour over a pixel by a coverage for each of red, green and blue.
void blendPixel(Canvas &canvas, int x, int y, QRgb colour, std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height || (red | green | blue) == 0)
        return;
    std::uint32_t &pixel = canvas.pixels[static_cast<size_t>(y) * canvas.width + x];
    if (!canvas.opaque) {
        // Premultiplied colour over what is there, by the mean coverage.
        const std::uint32_t a = (red + green + blue) / 3;
        const std::uint32_t sourceAlpha = mix(qAlpha(colour), 0, a);
        std::uint32_t out = 0;
        for (const int shift : {0, 8, 16}) {
            const std::uint32_t s = mix(channel(colour, shift), 0, sourceAlpha);
            out |= (s + mix(channel(pixel, shift), 0, 255 - sourceAlpha)) << shift;
        }
        out |= (sourceAlpha + mix(channel(pixel, 24), 0, 255 - sourceAlpha)) << 24;
        pixel = out;
        return;
    }
    pixel = 0xFF000000u | blendChannel(canvas, channel(colour, 16), channel(pixel, 16), red) << 16 |
            blendChannel(canvas, channel(colour, 8), channel(pixel, 8), green) << 8 |
            blendChannel(canvas, channel(colour, 0), channel(pixel, 0), blue);
}

// A premultiplied colour pixel over the canvas.
void composePixel(Canvas &canvas, int x, int y, std::uint32_t premultiplied)
{
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height)
        return;
    const std::uint32_t a = channel(premultiplied, 24);
    if (a == 0)
        return;
    std::uint32_t &pixel = canvas.pixels[static_cast<size_t>(y) * canvas.width + x];
    std::uint32_t out = 0;
    for (const int shift : {0, 8, 16, 24})
        out |= std::min<std::uint32_t>(255, channel(premultiplied, shift) + mix(channel(pixel, shift), 0, 255 - a))
               << shift;
    pixel = canvas.opaque ? out | 0xFF000000u : out;
}

// A colour bitmap (BGRA, premultiplied) scaled by `scale` with its top left
// at (left, top), each target pixel the mean of the source pixels it covers.
void composeBitmap(Canvas &canvas, const FT_Bitmap &bitmap, double left, double top, double scale)
{
    const int width = static_cast<int>(std::ceil(bitmap.width * scale));
    const int height = static_cast<int>(std::ceil(bitmap.rows * scale));
    const int x0 = static_cast<int>(std::floor(left));
    const int y0 = static_cast<int>(std::floor(top));
    for (int ty = 0; ty < height; ++ty) {
        const int sy0 = static_cast<int>(ty / scale);
        const int sy1 = std::max(sy0 + 1, std::min<int>(bitmap.rows, static_cast<int>((ty + 1) / scale)));
        for (int tx = 0; tx < width; ++tx) {
            const int sx0 = static_cast<int>(tx / scale);
            const int sx1 = std::max(sx0 + 1, std::min<int>(bitmap.width, static_cast<int>((tx + 1) / scale)));
            std::uint64_t sums[4] = {};
            int samples = 0;
            for (int sy = sy0; sy < sy1 && sy < static_cast<int>(bitmap.rows); ++sy) {
                const unsigned char *row = bitmap.buffer + static_cast<std::ptrdiff_t>(sy) * bitmap.pitch;
                for (int sx = sx0; sx < sx1 && sx < static_cast<int>(bitmap.width); ++sx) {
                    for (int c = 0; c < 4; ++c)
                        sums[c] += row[sx * 4 + c];
                    ++samples;
                }
            }
            if (samples == 0)
                continue;
            const auto mean = [&](int c) { return static_cast<std::uint32_t>(sums[c] / samples); };
            // BGRA in memory.
            composePixel(canvas, x0 + tx, y0 + ty, mean(3) << 24 | mean(2) << 16 | mean(1) << 8 | mean(0));
        }
    }
}

// A drawn glyph's coverage over the canvas with its top left at (x, y).
void blendGlyph(Canvas &canvas, const FT_Bitmap &bitmap, int x, int y, QRgb colour, const Drawing &drawing)
{
    const auto *buffer = bitmap.buffer;
    for (unsigned int row = 0; row < bitmap.rows; ++row) {
        const unsigned char *line = buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        switch (bitmap.pixel_mode) {
        case FT_PIXEL_MODE_MONO:
            for (unsigned int column = 0; column < bitmap.width; ++column) {
                if (line[column >> 3] & (0x80 >> (column & 7)))
                    blendPixel(canvas, x + static_cast<int>(column), y + static_cast<int>(row), colour, 255, 255, 255);
            }
            break;
        case FT_PIXEL_MODE_GRAY:
            for (unsigned int column = 0; column < bitmap.width; ++column) {
                const std::uint32_t c = line[column];
                blendPixel(canvas, x + static_cast<int>(column), y + static_cast<int>(row), colour, c, c, c);
            }
            break;
        case FT_PIXEL_MODE_LCD:
            for (unsigned int column = 0; column + 2 < bitmap.width; column += 3) {
                const std::uint32_t first = line[column], second = line[column + 1], third = line[column + 2];
                blendPixel(canvas, x + static_cast<int>(column / 3), y + static_cast<int>(row), colour,
                           drawing.bgr ? third : first, second, drawing.bgr ? first : third);
            }
            break;
        case FT_PIXEL_MODE_LCD_V:
            if (row % 3 != 0 || row + 2 >= bitmap.rows)
                break;
            for (unsigned int column = 0; column < bitmap.width; ++column) {
                const std::uint32_t first = line[column], second = line[column + bitmap.pitch],
                                    third = line[column + 2 * bitmap.pitch];
                blendPixel(canvas, x + static_cast<int>(column), y + static_cast<int>(row / 3), colour,
                           drawing.bgr ? third : first, second, drawing.bgr ? first : third);
            }
            break;
        case FT_PIXEL_MODE_BGRA:
            for (unsigned int column = 0; column < bitmap.width; ++column) {
                const unsigned char *p = line + column * 4;
                composePixel(canvas, x + static_cast<int>(column), y + static_cast<int>(row),
                             std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]);
            }
            break;
        default:
            break;
        }
    }
}

// Where Qt places glyphs at fractions of pixels, it draws each at one of a
// few positions within its pixel (the fraction rounded down, a 64th of a
// pixel nudged up); elsewhere at its pixel.
Fixed subpixelPosition(Fixed position, bool fractions)
{
    if (!fractions || position == 0)
        return 0;
    const Fixed fraction = position - floorFixed(position) + 1;
    return (fraction * SubpixelPositions / 64) * 64 / SubpixelPositions;
}

// A glyph drawn by FreeType, kept while a specimen is painted: a text
// repeats its glyphs, at the same few positions within a pixel.
struct DrawnGlyph {
    FT_Bitmap bitmap{};
    int left = 0;
    int top = 0;
    std::vector<unsigned char> pixels;
};
using DrawnGlyphs = std::unordered_map<std::uint64_t, std::optional<DrawnGlyph>>;

DrawnGlyph keptCopy(const FT_GlyphSlot slot)
{
    DrawnGlyph drawn;
    drawn.bitmap = slot->bitmap;
    drawn.left = slot->bitmap_left;
    drawn.top = slot->bitmap_top;
    const int pitch = std::abs(slot->bitmap.pitch);
    drawn.pixels.resize(static_cast<size_t>(pitch) * slot->bitmap.rows);
    for (unsigned int row = 0; row < slot->bitmap.rows; ++row) {
        const unsigned char *from = slot->bitmap.pitch >= 0
                                        ? slot->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * pitch
                                        : slot->bitmap.buffer - static_cast<std::ptrdiff_t>(row) * pitch;
        std::copy_n(from, pitch, drawn.pixels.begin() + static_cast<std::ptrdiff_t>(row) * pitch);
    }
    drawn.bitmap.pitch = pitch;
    drawn.bitmap.buffer = drawn.pixels.data();
    return drawn;
}

void drawGlyph(Canvas &canvas, DrawnGlyphs &drawnGlyphs, const SizedFace &sized, FT_UInt glyph, Fixed x, Fixed y,
               double ratio, QRgb colour)
{
    FT_Face face = sized.face;
    FT_Matrix scale{static_cast<FT_Fixed>(std::lround(ratio * 0x10000)), 0, 0,
                    static_cast<FT_Fixed>(std::lround(ratio * 0x10000))};
    if (sized.settings.matrix)
        FT_Matrix_Multiply(&*sized.settings.matrix, &scale);
    FT_Int32 flags = sized.loadFlags;
    const Drawing &drawing = sized.drawing;
    // Glyphs taken from Qt's cache are drawn at a few positions within a
    // pixel and unhinted when scaled; outlines at their very place.
    Fixed offset = 0;
    int left = static_cast<int>(floorFixed(x) / 64);
    if (sized.outlines) {
        offset = x - floorFixed(x);
    } else {
        offset = subpixelPosition(x, drawing.fractions && drawing.coverage != Coverage::Mono);
        if (ratio != 1.0)
            flags = (flags & ~FT_LOAD_TARGET_(FT_LOAD_TARGET_MODE(flags))) | FT_LOAD_NO_HINTING;
    }
    const int baseline = sized.outlines ? static_cast<int>(floorFixed(y) / 64) : static_cast<int>(roundFixed(y) / 64);
    FT_Vector delta{static_cast<FT_Pos>(offset), sized.outlines ? static_cast<FT_Pos>(-(y - floorFixed(y))) : 0};
    const std::uint64_t key =
        std::uint64_t(glyph) << 16 | std::uint64_t(offset & 0xFF) << 8 | std::uint64_t(-delta.y & 0xFF);
    if (const auto kept = drawnGlyphs.find(key); kept != drawnGlyphs.end()) {
        if (kept->second)
            blendGlyph(canvas, kept->second->bitmap, left + kept->second->left, baseline - kept->second->top, colour,
                       drawing);
        return;
    }
    if (FT_IS_SCALABLE(face))
        FT_Set_Transform(face, &scale, &delta);
    if (loadGlyph(face, glyph, flags) != 0) {
        drawnGlyphs.emplace(key, std::nullopt);
        return;
    }
    FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_BITMAP && slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA &&
        sized.open->colourBitmaps) {
        const double factor = realFromFixed(sized.bitmapScale) * ratio;
        composeBitmap(canvas, slot->bitmap, realFromFixed(x) + slot->bitmap_left * factor,
                      realFromFixed(y) - slot->bitmap_top * factor, factor);
        return;
    }
    if (sized.settings.embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_GlyphSlot_Embolden(slot);
    if (slot->format != FT_GLYPH_FORMAT_BITMAP) {
        // Qt fills outlines with antialiasing in grey, whatever the glyphs'
        // settings.
        const FT_Render_Mode mode = sized.outlines ? FT_RENDER_MODE_NORMAL : drawing.renderMode;
        if (mode == FT_RENDER_MODE_LCD || mode == FT_RENDER_MODE_LCD_V)
            FT_Library_SetLcdFilter(slot->library, static_cast<FT_LcdFilter>(sized.settings.lcdFilter));
        const FT_Error error = FT_Render_Glyph(slot, mode);
        FT_Library_SetLcdFilter(slot->library, FT_LCD_FILTER_NONE);
        if (error != 0) {
            drawnGlyphs.emplace(key, std::nullopt);
            return;
        }
    }
    const DrawnGlyph &drawn = *drawnGlyphs.emplace(key, keptCopy(slot)).first->second;
    blendGlyph(canvas, drawn.bitmap, left + drawn.left, baseline - drawn.top, colour, drawing);
}

Canvas paint(const SizedFace &sized, const Layout &layout, const SpecimenLook &look, QSize pixels)
{
    Canvas canvas;
    canvas.width = pixels.width();
    canvas.height = pixels.height();
    canvas.opaque = qAlpha(look.background) == 255;
    canvas.gamma = canvas.opaque && sized.open->darkenedStems && !sized.outlines;
    const size_t count = static_cast<size_t>(canvas.width) * canvas.height;
    canvas.pixels.reset(new std::uint32_t[count]);
    std::fill_n(canvas.pixels.get(), count, canvas.opaque ? look.background : 0u);
    const double ratio = look.pixelRatio;
    constexpr int EmsReached = 4;
    const Fixed reach = fixedFromReal(EmsReached * sized.settings.pixelSize * ratio);
    DrawnGlyphs drawnGlyphs;
    for (const LaidOutLine &line : layout.lines) {
        for (const PlacedGlyph &glyph : line.shaped.glyphs) {
            // As Qt positions glyphs: in logical 26.6 fixed point, then
            // scaled to the device.
            const Fixed x = fixedFromReal(realFromFixed(line.x + glyph.x) * ratio);
            const Fixed y = fixedFromReal(realFromFixed(line.baseline + glyph.y) * ratio);
            // A glyph reaches a few ems from its origin at most: those
            // further off the picture are not drawn.
            if (x < -reach || x > canvas.width * Fixed(64) + reach || y < -reach ||
                y > canvas.height * Fixed(64) + reach)
                continue;
            drawGlyph(canvas, drawnGlyphs, sized, glyph.glyph, x, y, ratio, look.foreground);
        }
    }
    FT_Set_Transform(sized.face, nullptr, nullptr);
    return canvas;
}

QImage pictureOf(Canvas canvas, const SpecimenLook &look)
{
    std::uint32_t *pixels = canvas.pixels.release();
    QImage picture(
        reinterpret_cast<uchar *>(pixels), canvas.width, canvas.height, canvas.width * 4,
        canvas.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied,
        [](void *data) { delete[] static_cast<std::uint32_t *>(data); }, pixels);
    picture.setDevicePixelRatio(look.pixelRatio);
    return picture;
}

} // namespace

class MeasuredSpecimen {
public:
    SpecimenFace face;
    SpecimenLook look;
    RenderSettings settings;
    Layout layout;
};

namespace {

std::optional<SizedFace> sizedFaceFor(const SpecimenFace &face, const RenderSettings &settings,
                                      const SpecimenLook &look)
{
    OpenFace *open = threadFaces().get(face.file, face.index);
    if (!open)
        return std::nullopt;
    return sizeFace(open, settings, look, qAlpha(look.background) == 255);
}

} // namespace

std::shared_ptr<const MeasuredSpecimen> measureSpecimen(const SpecimenFace &face, const SpecimenLook &look,
                                                        FcConfig *settings)
{
    auto measured = std::make_shared<MeasuredSpecimen>();
    measured->face = face;
    measured->look = look;
    measured->settings = renderSettings(settings, face, look);
    const std::optional<SizedFace> sized = sizedFaceFor(face, measured->settings, look);
    if (!sized)
        return nullptr;
    measured->layout = layOut(*sized, look.text);
    return measured;
}

QSize extentOf(const MeasuredSpecimen &measured)
{
    return measured.layout.extent;
}

QImage drawSpecimen(const MeasuredSpecimen &measured)
{
    const SpecimenLook &look = measured.look;
    QSize shown = measured.layout.extent;
    if (!look.clip.isEmpty())
        shown = shown.boundedTo(look.clip);
    const QSize pixels(static_cast<int>(std::ceil(shown.width() * look.pixelRatio)),
                       static_cast<int>(std::ceil(shown.height() * look.pixelRatio)));
    if (pixels.isEmpty())
        return QImage();
    const std::optional<SizedFace> sized = sizedFaceFor(measured.face, measured.settings, look);
    if (!sized)
        return QImage();
    return pictureOf(paint(*sized, measured.layout, look, pixels), look);
}

Specimen renderSpecimen(const SpecimenLook &look, FcConfig *settings)
{
    const std::optional<SpecimenFace> face = specimenFace(look.family, look.bold);
    const std::shared_ptr<const MeasuredSpecimen> measured = face ? measureSpecimen(*face, look, settings) : nullptr;
    if (!measured)
        return Specimen{};
    return Specimen{extentOf(*measured), drawSpecimen(*measured)};
}

int closeFacesBeyond(int kept)
{
    return threadFaces().closeBeyond(kept);
}

} // namespace fonts
