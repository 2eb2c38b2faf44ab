/*
 * Measures and draws specimens in separate steps joined by a record that holds no open face.
 * Measuring finds the face's settings, lays the text out and returns the record; its extent, its
 * picture and its vectors are then each taken from that record alone. Each step that needs the
 * face gets it from the calling thread's own open faces, so the steps may run on different
 * threads. A face that cannot be opened gives null or an empty result, never a half-filled one.
 */
#include "fonts/specimen_renderer.h"

#include "fonts/renderer/label_layout.h"
#include "fonts/renderer/open_faces.h"
#include "fonts/renderer/outlines.h"
#include "fonts/renderer/raster.h"
#include "fonts/renderer/settings.h"
#include "fonts/renderer/sized_face.h"
#include "fonts/specimen_face.h"

#include <QChar>
#include <QHash>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

// The pipeline, each stage a file of fonts/renderer/: the settings that
// fontconfig gives the face (settings.h), the face opened by this thread
// (open_faces.h) and sized (sized_face.h), the text ordered (bidi.h),
// shaped (shaping.h) and laid out as a label lays it out (label_layout.h),
// then drawn (raster.h) and composited (compositing.h). Qt's image is made
// only here, at the end.
namespace fonts {

using namespace renderer;

namespace {

size_t hashOf(const std::vector<std::string> &items, size_t seed)
{
    // Each item is hashed apart with the running seed, so the order of the items and where one
    // ends both count.
    for (const std::string &item : items)
        seed = qHash(QByteArrayView(item.data(), qsizetype(item.size())), seed) ^ (seed << 1);
    return seed;
}

} // namespace

size_t qHash(const SpecimenLook &look, size_t seed)
{
    // Equality compares each member, so a member added to the look belongs here too, or looks that
    // differ by it alone all collide.
    seed = qHashMulti(seed, look.family, look.bold, look.points, look.text, look.dpi, look.pixelRatio, look.foreground,
                      look.background, look.clip.width(), look.clip.height());
    if (look.style.isPlain())
        return seed;
    // The 1 added between the lists keeps them apart: without it, a string as the only feature
    // would hash the same as that string as the only variation.
    return hashOf(look.style.variations, hashOf(look.style.features, seed) + 1);
}

// Keeps the settings along with the layout, so that drawing sizes the face just as measuring did,
// even if fontconfig's rules have changed since.
class MeasuredSpecimen {
public:
    SpecimenFace face;
    SpecimenLook look;
    RenderSettings settings;
    Layout layout;
};

namespace {

// The canvas handed to Qt as it is, its pixels owned by the image.
QImage pictureOf(Canvas canvas, const SpecimenLook &look)
{
    // From here the image's cleanup function frees the pixels, with delete[], once the last copy
    // of the image is gone.
    std::uint32_t *pixels = canvas.pixels.release();
    QImage picture(
        reinterpret_cast<uchar *>(pixels), canvas.width, canvas.height, canvas.width * 4,
        canvas.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied,
        [](void *data) { delete[] static_cast<std::uint32_t *>(data); }, pixels);
    picture.setDevicePixelRatio(look.pixelRatio);
    return picture;
}

// The sized face rests on a face this thread has open, so it is used on this thread and not stored
// in the record.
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

std::shared_ptr<const MeasuredSpecimen> remeasureSpecimen(const MeasuredSpecimen &like, const QString &text)
{
    auto measured = std::make_shared<MeasuredSpecimen>();
    measured->face = like.face;
    measured->look = like.look;
    // The look's text has to match the layout, since drawing takes both from the record.
    measured->look.text = text;
    measured->settings = like.settings;
    const std::optional<SizedFace> sized = sizedFaceFor(measured->face, measured->settings, measured->look);
    if (!sized)
        return nullptr;
    measured->layout = layOut(*sized, text);
    return measured;
}

// The whole layout in logical pixels; the look's clip bounds the picture, not this.
QSize extentOf(const MeasuredSpecimen &measured)
{
    return QSize(measured.layout.width, measured.layout.height);
}

QImage drawSpecimen(const MeasuredSpecimen &measured)
{
    const SpecimenLook &look = measured.look;
    QSize shown(measured.layout.width, measured.layout.height);
    if (!look.clip.isEmpty())
        shown = shown.boundedTo(look.clip);
    // Rounded up so that a partly covered pixel is kept: an extent of 33 by 20 at ratio 1.25 gives
    // 42 by 25. A clip of 20 by 50 would first cut it to 20 by 20, giving 25 by 25.
    const QSize pixels(static_cast<int>(std::ceil(shown.width() * look.pixelRatio)),
                       static_cast<int>(std::ceil(shown.height() * look.pixelRatio)));
    if (pixels.isEmpty())
        return QImage();
    // Opening can fail here even though measuring succeeded; the extent then stands while the
    // picture is null.
    const std::optional<SizedFace> sized = sizedFaceFor(measured.face, measured.settings, look);
    if (!sized)
        return QImage();
    return pictureOf(paint(*sized, measured.layout, look, pixels.width(), pixels.height()), look);
}

namespace {

// The words of the layout, each a run of characters between spaces, and
// the horizontal span of the glyphs that show it: from the leftmost
// glyph's place to the end of the rightmost one's advance.
QList<SpecimenVectors::Word> wordsOf(const SizedFace &sized, const Layout &layout)
{
    QList<SpecimenVectors::Word> words;
    const std::u32string &text = layout.text;
    const double ascent = realFromFixed(sized.ascent);
    const double descent = realFromFixed(sized.descent);
    for (const LaidOutLine &line : layout.lines) {
        if (line.shaped.glyphs.empty())
            continue;
        // Clusters are indices into the layout's text. Glyphs set right to left need not have them
        // ascending, so the lowest and the highest are sought over the whole line.
        std::uint32_t first = line.shaped.glyphs.front().cluster;
        std::uint32_t last = first;
        for (const PlacedGlyph &glyph : line.shaped.glyphs) {
            first = std::min(first, glyph.cluster);
            last = std::max(last, glyph.cluster);
        }
        // The line's characters run to its break or the text's end.
        std::uint32_t end = last;
        // The last cluster may stand for several characters: where "fi" is one glyph at cluster 0,
        // the end must still move on to 2.
        while (end < text.size() && text[end] != U'\n')
            ++end;
        const double baseline = realFromFixed(line.baseline);
        for (std::uint32_t from = first; from < end;) {
            if (QChar::isSpace(char32_t(text[from]))) {
                ++from;
                continue;
            }
            std::uint32_t to = from;
            while (to < end && !QChar::isSpace(char32_t(text[to])))
                ++to;
            double left = 0, right = 0;
            bool placed = false;
            for (const PlacedGlyph &glyph : line.shaped.glyphs) {
                // A glyph counts for the word that holds its cluster, wherever it stands on the
                // line.
                if (glyph.cluster < from || glyph.cluster >= to)
                    continue;
                const double x = realFromFixed(line.x + glyph.x);
                const double reach = x + realFromFixed(glyph.advance);
                // An advance may be negative, so either end of it can be the left one.
                left = placed ? std::min(left, std::min(x, reach)) : std::min(x, reach);
                right = placed ? std::max(right, std::max(x, reach)) : std::max(x, reach);
                placed = true;
            }
            // A word with no glyph of its own, or none with any width, is left out.
            if (placed && right > left) {
                SpecimenVectors::Word word;
                word.text = QString::fromUcs4(text.data() + from, qsizetype(to - from));
                word.box = QRectF(left, baseline - ascent, right - left, ascent + descent);
                word.baseline = baseline;
                words.append(word);
            }
            from = to;
        }
    }
    return words;
}

} // namespace

// Covers the whole layout, whatever the look's clip, and is empty where the face cannot be opened.
SpecimenVectors vectorsOf(const MeasuredSpecimen &measured)
{
    SpecimenVectors vectors;
    const std::optional<SizedFace> sized = sizedFaceFor(measured.face, measured.settings, measured.look);
    if (!sized)
        return vectors;
    GlyphDrawing drawing = drawingOf(*sized, measured.layout);
    vectors.outlines = std::move(drawing.outlines);
    for (GlyphPicture &picture : drawing.pictures)
        vectors.pictures.append({picture.place, std::move(picture.image)});
    vectors.words = wordsOf(*sized, measured.layout);
    return vectors;
}

Specimen renderSpecimen(const SpecimenLook &look, FcConfig *settings)
{
    const std::optional<SpecimenFace> face = specimenFace(look.family, look.bold);
    const std::shared_ptr<const MeasuredSpecimen> measured = face ? measureSpecimen(*face, look, settings) : nullptr;
    if (!measured)
        return Specimen{};
    return Specimen{extentOf(*measured), drawSpecimen(*measured)};
}

// Reaches only the calling thread's faces, so each worker has to call it for its own.
int closeFacesBeyond(int kept)
{
    return threadFaces().closeBeyond(kept);
}

} // namespace fonts
