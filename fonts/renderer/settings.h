#pragma once

#include "fonts/specimen_face.h"
#include "fonts/specimen_renderer.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <optional>

namespace fonts::renderer {

// The rendering settings, as fontconfig gives them for the face, with
// Qt's own rules where fontconfig has no say.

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
double pixelSizeFor(double points, int dpi);

// fontconfig's answer (FcFontRenderPrepare) for the face at the look's
// size, by the rules of `config`, or the current configuration's when null.
RenderSettings renderSettings(FcConfig *config, const SpecimenFace &face, const SpecimenLook &look);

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

Drawing drawingFor(const RenderSettings &settings, bool opaqueBackground);

} // namespace fonts::renderer
