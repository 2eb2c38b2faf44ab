/*
 * Turns a face and a look into the choices glyphs are drawn by, in two steps. renderSettings sends
 * a request through fontconfig's rules and reads antialiasing, hinting, subpixel order and the
 * like from the answer, with a default for what it lacks. drawingFor then maps those settings to
 * FreeType's load target and render mode and to how glyphs are placed. Neither keeps state between
 * calls.
 */
#include "fonts/renderer/settings.h"

#include "fonts/renderer/holders.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>

namespace fonts::renderer {

double pixelSizeFor(double points, int dpi)
{
    // Rounding twice can differ from rounding once: 10.122 points at 96 dpi is 13.496 pixels,
    // which becomes 13.50 and then 14, not 13.
    const double exact = std::floor(points * dpi / 72.0 * 100.0 + 0.5) / 100.0;
    return std::max(1.0, std::round(exact));
}

using fc::patternBool;
using fc::patternInteger;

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
    // The rules run before the defaults: FcDefaultSubstitute fills in what is still unset, and run
    // first it would hide from the rules that a value was missing.
    FcConfigSubstitute(config, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    const Pattern prepared(FcFontRenderPrepare(config, request.get(), face.pattern.get()));
    // If the preparation fails, the request itself is read. `answer` owns nothing, so both holders
    // must outlive the reads below, the matrix included.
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
    // Hinting switched off outweighs the hint style, so this follows the switch.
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
        // Real numbers become FreeType's 16.16 fixed point, cut towards zero: 0.2 in xy becomes
        // 13107. The identity stays unset, since sizeFace refuses a scalable face's bitmaps once a
        // matrix is present.
        settings.matrix =
            FT_Matrix{static_cast<FT_Fixed>(matrix->xx * 0x10000), static_cast<FT_Fixed>(matrix->xy * 0x10000),
                      static_cast<FT_Fixed>(matrix->yx * 0x10000), static_cast<FT_Fixed>(matrix->yy * 0x10000)};
    }
    return settings;
}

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
        // The load target stays normal or light, so hinting matches that of grey drawing. Without
        // an opaque background neither subpixel branch is taken and coverage stays grey.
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

} // namespace fonts::renderer
