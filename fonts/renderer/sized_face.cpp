#include "fonts/renderer/sized_face.h"

#include FT_MULTIPLE_MASTERS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>

#include <cmath>
#include <cstdlib>

namespace fonts::renderer {

namespace {

// Glyphs larger than this, device pixels, are drawn by Qt as outlines filled
// at their exact place, unhinted; smaller ones from its glyph cache.
constexpr int LargestCachedGlyph = 64;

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

// The faces are kept open between specimens, so a face that one style
// varied is set back before the next specimen. The HarfBuzz font follows
// the FreeType face's coordinates when shaping tells it the face changed
// (hb_ft_font_changed), so both draw the same instance.
void setAxes(OpenFace &open, const std::vector<std::string> &variations)
{
    FT_Face face = open.face.get();
    if (!FT_HAS_MULTIPLE_MASTERS(face) || variations == open.variations)
        return;
    if (open.varied) {
        FT_Set_Named_Instance(face, static_cast<FT_UInt>(face->face_index >> 16));
        open.varied = false;
    }
    open.variations = variations;
    open.varied = varyAxes(face, variations);
}

} // namespace

bool varyAxes(FT_Face face, const std::vector<std::string> &variations)
{
    if (!FT_HAS_MULTIPLE_MASTERS(face) || variations.empty())
        return false;
    FT_MM_Var *axes = nullptr;
    if (FT_Get_MM_Var(face, &axes) != 0)
        return false;
    std::vector<FT_Fixed> coordinates(axes->num_axis);
    bool set = false;
    if (FT_Get_Var_Design_Coordinates(face, axes->num_axis, coordinates.data()) == 0) {
        for (const std::string &item : variations) {
            hb_variation_t variation;
            if (!hb_variation_from_string(item.data(), static_cast<int>(item.size()), &variation))
                continue;
            for (FT_UInt i = 0; i < axes->num_axis; ++i) {
                const FT_Var_Axis &axis = axes->axis[i];
                if (axis.tag != variation.tag)
                    continue;
                const auto value = static_cast<FT_Fixed>(std::lround(double(variation.value) * 65536));
                coordinates[i] = std::clamp(value, axis.minimum, axis.maximum);
                set = true;
            }
        }
    }
    FT_Done_MM_Var(face->glyph->library, axes);
    return set &&
           FT_Set_Var_Design_Coordinates(face, static_cast<FT_UInt>(coordinates.size()), coordinates.data()) == 0;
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
    setAxes(*open, look.style.variations);
    for (const std::string &item : look.style.features) {
        hb_feature_t feature;
        if (hb_feature_from_string(item.data(), static_cast<int>(item.size()), &feature))
            sized.features.push_back(feature);
    }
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

FT_Error loadGlyph(FT_Face face, FT_UInt glyph, FT_Int32 flags)
{
    FT_Error error = FT_Load_Glyph(face, glyph, flags);
    if (error && (flags & FT_LOAD_NO_BITMAP))
        error = FT_Load_Glyph(face, glyph, flags & ~FT_LOAD_NO_BITMAP);
    if (error == FT_Err_Too_Few_Arguments || error == FT_Err_Execution_Too_Long)
        error = FT_Load_Glyph(face, glyph, flags | FT_LOAD_FORCE_AUTOHINT);
    return error;
}

} // namespace fonts::renderer
