#include "font_kinds/face_kinds.h"

#include "font_kinds/glyph_shapes.h"
#include "font_kinds/script_letters.h"
#include "fonts/font_file.h"
#include "fonts/renderer/holders.h"
#include "fonts/specimen_style.h"

#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <optional>

namespace font_kinds {

namespace {

using fonts::fc::patternBool;
using fonts::fc::patternCharSet;
using fonts::fc::patternInteger;

// Pixels an em for the 'H' test: a hairline serif is still some pixels
// thick, and an H costs a fraction of a millisecond.
constexpr int ShapePixels = 200;
// Pixels an em for the stroke contrast of letters other than Latin, which
// needs strokes some pixels thick and no more.
constexpr int ContrastPixels = 128;
constexpr int ContrastLetters = 6;
// Serifs reach at least this share of the stem's width beyond its edges:
// of the bench set's families, those named Sans reach at most 0.05 (0.14
// the hand-drawn Humor Sans), those named Serif at least 0.44.
constexpr double SerifReach = 0.25;
// A slab's serifs are this thick half way out, of the stem's width, and its
// 'o' of nearly even stroke.
constexpr double SlabTip = 0.55;
constexpr double SlabContrast = 0.45;
// Letters other than Latin: a serif design's stroke contrast, less its
// typical stroke's share of the em (bold strokes crowd their joins, which
// reads as contrast), is at least this. Over the bench set's 1,860 Noto
// Serif and Sans faces without Latin it tells 1,688 apart (91 %), contrast
// alone at its best threshold 1,625; the wedges of cuneiform scripts read
// as serifs.
constexpr double SerifStrokeContrast = 0.28;
// An upright face leaning more than this (the tangent, about 7 degrees)
// with an 'n' reaching beyond its advance is a script. Leaning alone is not
// enough: fontconfig calls a "Slanted" text face upright.
constexpr double ScriptLean = 0.12;
// An 'H' whose stems lean back by more than this (the tangent, about one
// degree) is drawn by hand: of the bench set's text faces none leans back
// by more than 0.007, its hands and chancery italics by 0.02 to 0.12 (the
// blackletters' 0.2 have told display already).
constexpr double Backhand = -0.015;
// An 'n' of an upright face reaching this share of the em beyond its
// advance on either side joins its neighbours (no upright text face of the
// bench set does; handwriting faces reach 0.015 to 0.22). An italic text
// face's 'n' overhangs on the right, so an italic joins where both sides do.
constexpr double JoiningBearing = 0.01;
// Ink reaching this share of the em beyond an 'H's stems is a frame or an
// ornament around it (a key cap, a decorated initial), not a serif: the
// longest serifs of the bench set reach 0.13 (a blackletter's; TeX Gyre
// Schola Italic's 0.12), Linux Libertine's initials 0.21 and the key caps
// of Linux Biolinum Keyboard 0.77.
constexpr double Framed = 0.15;
// Letters enclosing this many times their ink are drawn in outline, a
// display design (of the bench set's faces without Latin, KacstTitleL's
// 4.9); letters' own holes enclose at most three times (Anatolian
// Hieroglyphs' pictures 3.1, Sinhala's loops 2.4, most scripts under 1.5).
constexpr double Outlined = 4;
// Fewer printable ASCII characters than this mapped say nothing of a
// face's spacing: many faces of other scripts map a few punctuation marks.
constexpr int FewestAscii = 47;
// An x-height this close to the cap height is a face of capitals.
constexpr double CapitalsOnly = 0.92;
// Under this share of letters among the mapped characters, a face is of
// symbols (icons, dingbats, size variants).
constexpr double SymbolLetters = 0.2;
// Over this share of signs, a face is of symbols though it has letters to
// write text in: over the bench set, Symbola's signs are 55 % of what it
// maps, those of text fonts with the most signs at most 44 % (a face of
// mathematics, DejaVu's symbols and box drawing).
constexpr double SymbolSigns = 0.5;

// OS/2's sFamilyClass and PANOSE's family type as the rare fonts that set
// them say a class no shape shows reliably.
constexpr int OrnamentalClass = 9;
constexpr int ScriptClass = 10;
constexpr int SymbolicClass = 12;
constexpr int PanoseHandWritten = 3;
constexpr int PanoseDecorative = 4;
constexpr int PanoseSymbol = 5;

FaceKinds fromPattern(const FcPattern *pattern)
{
    FaceKinds kinds;
    if (!pattern)
        return kinds;
    kinds.italic = patternInteger(pattern, FC_SLANT, FC_SLANT_ROMAN) > FC_SLANT_ROMAN;
    kinds.variable = patternBool(pattern, FC_VARIABLE, false);
    kinds.colour = patternBool(pattern, FC_COLOR, false);
    kinds.weight = patternInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    kinds.width = patternInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    const int spacing = patternInteger(pattern, FC_SPACING, FC_PROPORTIONAL);
    kinds.monospace = spacing == FC_MONO || spacing == FC_CHARCELL;
    kinds.scripts = scriptsOf(patternCharSet(pattern));
    return kinds;
}

// Whether every printable ASCII character the face maps has the same
// advance; nothing where it maps too few to tell.
std::optional<bool> equalAsciiAdvances(FT_Face face)
{
    std::optional<FT_Fixed> first;
    bool equal = true;
    int mapped = 0;
    for (FT_ULong c = 0x21; c <= 0x7E; ++c) {
        const FT_UInt glyph = FT_Get_Char_Index(face, c);
        FT_Fixed advance = 0;
        if (glyph == 0 || FT_Get_Advances(face, glyph, 1, FT_LOAD_NO_SCALE, &advance) != 0)
            continue;
        ++mapped;
        if (!first)
            first = advance;
        else if (advance != *first)
            equal = false;
    }
    if (mapped < FewestAscii)
        return std::nullopt;
    return equal;
}

struct Glyph {
    Ink ink;
    // Of the em.
    double top = 0;
    double advance = 0;
    double leftBearing = 0;
    double rightBearing = 0;
};

// The glyph unhinted at the face's current size, as the design draws it.
std::optional<Glyph> render(FT_Face face, FT_UInt index, int pixels)
{
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0)
        return std::nullopt;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap &bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.rows == 0 || bitmap.width == 0)
        return std::nullopt;
    Glyph glyph;
    glyph.ink.width = static_cast<int>(bitmap.width);
    glyph.ink.height = static_cast<int>(bitmap.rows);
    glyph.ink.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.rows);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const unsigned char *line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(line, line + bitmap.width,
                  glyph.ink.coverage.begin() + static_cast<std::ptrdiff_t>(row * bitmap.width));
    }
    const double em = pixels;
    glyph.top = slot->bitmap_top / em;
    glyph.advance = static_cast<double>(slot->advance.x) / 64 / em;
    glyph.leftBearing = static_cast<double>(slot->metrics.horiBearingX) / 64 / em;
    glyph.rightBearing =
        static_cast<double>(slot->advance.x - slot->metrics.horiBearingX - slot->metrics.width) / 64 / em;
    return glyph;
}

std::optional<Glyph> render(FT_Face face, FT_ULong character)
{
    return render(face, FT_Get_Char_Index(face, character), ShapePixels);
}

bool unusualPieces(const Ink &ink, int holes)
{
    const Pieces pieces = countPieces(ink);
    return pieces.pieces != 1 || pieces.holes != holes;
}

std::optional<FontClass> statedClass(FT_Face face)
{
    const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (!os2 || os2->version == 0xFFFF)
        return std::nullopt;
    switch (os2->sFamilyClass >> 8) {
    case OrnamentalClass:
        return FontClass::Display;
    case ScriptClass:
        return FontClass::Script;
    case SymbolicClass:
        return FontClass::Symbol;
    default:
        break;
    }
    switch (os2->panose[0]) {
    case PanoseHandWritten:
        return FontClass::Script;
    case PanoseDecorative:
        return FontClass::Display;
    case PanoseSymbol:
        return FontClass::Symbol;
    default:
        return std::nullopt;
    }
}

// The class and shape from a Latin 'H' and 'o', where the face has them.
bool measureLatin(FT_Face face, FaceKinds &kinds)
{
    const std::optional<Glyph> h = render(face, 'H');
    if (!h)
        return false;
    const Stems stems = measureStems(h->ink);
    const std::optional<Glyph> o = render(face, 'o');
    const std::optional<Glyph> x = render(face, 'x');
    const std::optional<Glyph> n = render(face, 'n');
    Shape &shape = kinds.shape;
    shape[CapHeight] = static_cast<float>(h->top);
    shape[XHeight] = x ? static_cast<float>(x->top) : 0;
    shape[Serifs] = static_cast<float>(stems.serifs);
    shape[Slant] = static_cast<float>(stems.slant);
    // Across the stem, as a slanted stem's horizontal section is wider.
    shape[StemWeight] = static_cast<float>(stems.stemWidth / std::sqrt(1 + stems.slant * stems.slant) / ShapePixels);
    shape[Contrast] = o ? static_cast<float>(roundContrast(o->ink)) : 0;
    shape[Roundness] = o ? static_cast<float>(fullness(o->ink)) : 0;
    double advances = h->advance;
    int counted = 1;
    for (const std::optional<Glyph> *glyph : {&o, &n})
        if (*glyph) {
            advances += (*glyph)->advance;
            ++counted;
        }
    shape[Width] = static_cast<float>(advances / counted);
    if (n)
        shape[Spacing] = static_cast<float>((n->leftBearing + n->rightBearing) / 2);

    const bool capitalsOnly =
        FT_Get_Char_Index(face, 'o') == FT_Get_Char_Index(face, 'O') || (x && x->top >= CapitalsOnly * h->top);
    const bool pieces = unusualPieces(h->ink, 0) || (o && unusualPieces(o->ink, 1));
    const bool overhanging = n && std::min(n->leftBearing, n->rightBearing) < 0;
    const bool leaning = !kinds.italic && stems.found && stems.slant > ScriptLean && overhanging;
    const bool backhand = stems.found && stems.slant < Backhand;
    const bool joining = n && (kinds.italic ? n->leftBearing < -JoiningBearing && n->rightBearing < -JoiningBearing
                                            : n->leftBearing < -JoiningBearing || n->rightBearing < -JoiningBearing);
    const bool framed = stems.found && stems.serifs * stems.stemWidth / ShapePixels >= Framed;
    if (joining || leaning)
        kinds.fontClass = FontClass::Script;
    else if (framed && equalAsciiAdvances(face).value_or(false))
        // Letters in frames of one width are signs: the keys of a keyboard.
        kinds.fontClass = FontClass::Symbol;
    else if (pieces || framed || !stems.found)
        // An 'H' without two stems standing apart is a design of its own.
        kinds.fontClass = FontClass::Display;
    else if (backhand)
        // Stems leaning back are a pen's, upright or italic, as a text
        // face's italic leans forward; a hand of capitals is a hand still.
        kinds.fontClass = FontClass::Script;
    else if (capitalsOnly)
        kinds.fontClass = FontClass::Display;
    else if (stems.serifs < SerifReach)
        kinds.fontClass = FontClass::SansSerif;
    else if (stems.tips >= SlabTip && shape[Contrast] < SlabContrast)
        kinds.fontClass = FontClass::SlabSerif;
    else
        kinds.fontClass = FontClass::Serif;
    return true;
}

// Serif or sans by the foot of a Latin '1', else by the stroke contrast of
// the main script's letters, for a face without Latin letters.
void measureOtherScript(FT_Face face, FaceKinds &kinds)
{
    // Most faces of the Indic scripts map the Latin digits, drawn as the
    // design's Latin would be: a serif design's '1' stands on a foot. Over
    // the bench set's faces without a Latin 'H', the feet of those named
    // Sans reach nothing beyond the stem, those named Serif at least 0.66
    // of it, where contrast tells a tenth of them wrongly.
    std::string main;
    for (const std::string &code : kinds.scripts)
        if (code != "Latn") {
            main = code;
            break;
        }
    if (main.empty() || FT_Set_Pixel_Sizes(face, 0, ContrastPixels) != 0)
        return;
    // At the letters' size: a foot reaches some pixels there already.
    double foot = -1;
    if (const std::optional<Glyph> one = render(face, FT_Get_Char_Index(face, '1'), ContrastPixels))
        foot = footReach(one->ink);
    std::vector<Ink> letters;
    double advances = 0;
    double enclosed = 0;
    for (const FcChar32 letter : sampleLetters(main, ContrastLetters)) {
        std::optional<Glyph> glyph = render(face, FT_Get_Char_Index(face, letter), ContrastPixels);
        if (!glyph)
            continue;
        advances += glyph->advance;
        enclosed += enclosure(glyph->ink);
        letters.push_back(std::move(glyph->ink));
    }
    if (letters.empty())
        return;
    const Strokes strokes = measureStrokes(letters);
    const double contrast = strokes.contrast;
    kinds.shape[Contrast] = static_cast<float>(contrast);
    kinds.shape[StemWeight] = static_cast<float>(strokes.thickness / ContrastPixels);
    kinds.shape[Width] = static_cast<float>(advances / static_cast<double>(letters.size()));
    if (foot >= 0) {
        kinds.shape[Serifs] = static_cast<float>(foot);
        kinds.fontClass = foot >= SerifReach ? FontClass::Serif : FontClass::SansSerif;
    } else {
        kinds.fontClass = contrast - strokes.thickness / ContrastPixels >= SerifStrokeContrast ? FontClass::Serif
                                                                                               : FontClass::SansSerif;
    }
    if (enclosed / static_cast<double>(letters.size()) >= Outlined)
        kinds.fontClass = FontClass::Display;
}

// One FreeType library a thread, as faces are never shared between threads.
FT_Library threadLibrary()
{
    thread_local const fonts::renderer::Library library = [] {
        FT_Library made = nullptr;
        return fonts::renderer::Library(FT_Init_FreeType(&made) == 0 ? made : nullptr);
    }();
    return library.get();
}

} // namespace

FaceKinds measureFace(const std::string &file, int index, const FcPattern *pattern)
{
    FaceKinds kinds = fromPattern(pattern);
    FT_Library library = threadLibrary();
    FT_Face opened = nullptr;
    if (!library || fonts::openFontFile(library, file, index, &opened) != 0)
        return kinds;
    const fonts::renderer::Face face(opened);
    // fontconfig marks one pattern of a variable font variable, not the
    // default and the named instances it lists as faces beside it.
    kinds.variable = kinds.variable || FT_HAS_MULTIPLE_MASTERS(face.get());
    kinds.features = fonts::featureTags(face.get());
    const std::optional<FontClass> stated = statedClass(face.get());
    const FcCharSet *characters = pattern ? patternCharSet(pattern) : nullptr;
    const bool symbols = characters && (letterShare(characters) < SymbolLetters || signShare(characters) > SymbolSigns);
    const std::optional<bool> equal = equalAsciiAdvances(face.get());
    if (equal)
        kinds.monospace = *equal;
    if (FT_IS_SCALABLE(face.get()) && FT_Set_Pixel_Sizes(face.get(), 0, ShapePixels) == 0 &&
        !measureLatin(face.get(), kinds))
        measureOtherScript(face.get(), kinds);
    if (stated)
        kinds.fontClass = *stated;
    else if (symbols || (characters && kinds.fontClass == FontClass::None && kinds.scripts.empty()))
        // Letters that write no script, and no 'H' drawn to tell otherwise,
        // are signs: a Type 1 font of symbols maps Greek and signs alike.
        kinds.fontClass = FontClass::Symbol;
    // Monospace tells a code font; a font of symbols of one width is no
    // font to write code in.
    if (kinds.fontClass == FontClass::Symbol)
        kinds.monospace = false;
    return kinds;
}

} // namespace font_kinds
