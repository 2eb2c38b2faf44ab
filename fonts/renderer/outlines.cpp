/*
 * Turns laid-out text into one vector path and a list of placed images. drawingOf loads the glyphs
 * one after another into the face's single glyph slot; an outline there is emboldened, transformed
 * and appended through outlinePath, a bitmap is copied by pictureOf and given a rectangle. The
 * slot is overwritten by the next load, so whatever is kept has to be copied out first. Glyphs
 * that fail to load or have no pixels are left out without stopping the rest.
 */
#include "fonts/renderer/outlines.h"

#include "fonts/renderer/fixed_point.h"

#include FT_BITMAP_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include <cstdlib>

namespace fonts::renderer {

QPainterPath outlinePath(FT_Outline &outline, QPointF at)
{
    // FreeType's callbacks are plain function pointers, so the lambdas capture nothing and reach
    // the path and origin through the user pointer.
    struct Drawing {
        QPainterPath path;
        QPointF at;
        // FreeType's y grows upwards and the painter's downwards, hence the minus: the point (128,
        // 64) with its origin at (10, 20) lands at (12, 19).
        QPointF point(const FT_Vector *v) const { return at + QPointF(v->x / 64.0, -v->y / 64.0); }
    } drawing{QPainterPath(), at};
    // Zeroed so that shift and delta are 0 and the coordinates arrive unscaled. Each callback
    // returns 0, as any other value ends the decomposition.
    FT_Outline_Funcs funcs{};
    funcs.move_to = [](const FT_Vector *to, void *user) {
        auto &d = *static_cast<Drawing *>(user);
        d.path.moveTo(d.point(to));
        return 0;
    };
    funcs.line_to = [](const FT_Vector *to, void *user) {
        auto &d = *static_cast<Drawing *>(user);
        d.path.lineTo(d.point(to));
        return 0;
    };
    funcs.conic_to = [](const FT_Vector *control, const FT_Vector *to, void *user) {
        auto &d = *static_cast<Drawing *>(user);
        d.path.quadTo(d.point(control), d.point(to));
        return 0;
    };
    funcs.cubic_to = [](const FT_Vector *first, const FT_Vector *second, const FT_Vector *to, void *user) {
        auto &d = *static_cast<Drawing *>(user);
        d.path.cubicTo(d.point(first), d.point(second), d.point(to));
        return 0;
    };
    FT_Outline_Decompose(&outline, &funcs, &drawing);
    drawing.path.closeSubpath();
    return drawing.path;
}

namespace {

// A bitmap glyph as a picture: a colour one in its colours, premultiplied
// as FreeType gives them, any other as its coverage in grey levels.
QImage pictureOf(FT_Library library, const FT_Bitmap &bitmap)
{
    if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
        QImage image(int(bitmap.width), int(bitmap.rows), QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return image;
        // Copied row by row because the bitmap's pitch and the image's line length may differ.
        for (unsigned int row = 0; row < bitmap.rows; ++row)
            std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, bitmap.width * 4,
                        image.scanLine(int(row)));
        return image;
    }
    FT_Bitmap grey;
    // FT_Bitmap_Convert needs an initialised target, and FT_Bitmap_Done below frees it whether or
    // not the conversion worked.
    FT_Bitmap_Init(&grey);
    QImage image;
    if (FT_Bitmap_Convert(library, &bitmap, &grey, 1) == 0) {
        image = QImage(int(grey.width), int(grey.rows), QImage::Format_Alpha8);
        // A converted mono bitmap counts its levels 0 to 1.
        const int levels = std::max(1, grey.num_grays - 1);
        for (unsigned int row = 0; row < grey.rows && !image.isNull(); ++row) {
            uchar *line = image.scanLine(int(row));
            const unsigned char *from = grey.buffer + static_cast<std::ptrdiff_t>(row) * std::abs(grey.pitch);
            for (unsigned int x = 0; x < grey.width; ++x)
                line[x] = static_cast<uchar>(from[x] * 255 / levels);
        }
    }
    FT_Bitmap_Done(library, &grey);
    return image;
}

} // namespace

GlyphDrawing drawingOf(const SizedFace &sized, const Layout &layout)
{
    GlyphDrawing drawing;
    drawing.outlines.setFillRule(Qt::WindingFill);
    // A transform stays set on a face from one load to the next, so it is cleared before outlines
    // are read.
    FT_Face face = sized.face;
    if (FT_IS_SCALABLE(face))
        FT_Set_Transform(face, nullptr, nullptr);
    // Outlines unhinted, as the design has them: a page is printed at sizes
    // where hinting moves nothing. Bitmaps where the face has nothing else.
    const FT_Int32 outlineFlags = (sized.loadFlags & FT_LOAD_COLOR) | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    const double bitmapFactor = realFromFixed(sized.bitmapScale);
    for (const LaidOutLine &line : layout.lines) {
        for (const PlacedGlyph &glyph : line.shaped.glyphs) {
            const double x = realFromFixed(line.x + glyph.x);
            const double y = realFromFixed(line.baseline + glyph.y);
            // A face of colour bitmaps keeps its own flags, since outlineFlags asks FreeType not
            // to load bitmaps.
            if (loadGlyph(face, glyph.glyph, sized.open->colourBitmaps ? sized.loadFlags : outlineFlags) != 0)
                continue;
            FT_GlyphSlot slot = face->glyph;
            if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
                // Emboldened before the matrix, so that the added weight is slanted along with the
                // shape.
                if (sized.settings.embolden)
                    FT_GlyphSlot_Embolden(slot);
                if (sized.settings.matrix)
                    FT_Outline_Transform(&slot->outline, &*sized.settings.matrix);
                drawing.outlines.addPath(outlinePath(slot->outline, QPointF(x, y)));
                continue;
            }
            if (slot->format != FT_GLYPH_FORMAT_BITMAP || slot->bitmap.width == 0 || slot->bitmap.rows == 0)
                continue;
            // A colour strike is scaled to the size as the window scales it;
            // its own pixels are the most it has, so they go as they are.
            const double factor = slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA ? bitmapFactor : 1.0;
            GlyphPicture picture;
            picture.image = pictureOf(slot->library, slot->bitmap);
            if (picture.image.isNull())
                continue;
            // bitmap_top counts upwards from the baseline, so it is subtracted: with y 20, a top
            // of 10 and a factor of 0.5 the picture starts at 15.
            picture.place = QRectF(x + slot->bitmap_left * factor, y - slot->bitmap_top * factor,
                                   slot->bitmap.width * factor, slot->bitmap.rows * factor);
            drawing.pictures.push_back(std::move(picture));
        }
    }
    return drawing;
}

} // namespace fonts::renderer
