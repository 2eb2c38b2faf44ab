#include "sheets/specimen_sheet.h"

#include "fonts/font_file.h"
#include "fonts/renderer/holders.h"
#include "fonts/renderer/outlines.h"
#include "fonts/renderer/settings.h"
#include "fonts/renderer/sized_face.h"
#include "fonts/specimen_face.h"
#include "fonts/specimen_font.h"
#include "fonts/specimen_renderer.h"
#include "kept_files/whole_file.h"
#include "sheets/paper_size.h"
#include "sheets/sheet_flow.h"
#include "typorium_config.h"

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>

#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include <fontconfig/fontconfig.h>
#include <hb-ft.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace sheets {

namespace {

// The families' names, in points: small beside any sample.
constexpr double NamePoints = 8;
// The page's margins, and a picture's, in points (half an inch, a sixth).
constexpr double PageMarginPoints = 36;
constexpr double PictureMarginPoints = 12;
// Between specimens side by side, between rows, and under a name, points.
constexpr double ColumnGapPoints = 18;
constexpr double RowGapPoints = 14;
constexpr double NameGapPoints = 2;
// A picture's logical pixels per inch: a desktop's at a scale of 1, so that
// a size in points shows as it does on screen.
constexpr double PictureDpi = 96;
constexpr double MetresPerInch = 0.0254;
// Qt's raster painter places nothing beyond this many device pixels.
constexpr int MaxPictureSide = 32767;
// The names in dark grey ink, so that the specimens stand out on paper.
const QColor NameInk(0x55, 0x55, 0x55);
const QColor SampleInk(Qt::black);
const QColor Paper(Qt::white);
// The text laid over a PDF's drawn glyphs: written, never seen. Qt leaves
// out the text of a pen it does not draw with (Qt::NoPen), not of one it
// draws with no ink.
const QColor UnseenInk(0, 0, 0, 0);
// The family that the text over drawn glyphs falls back on: one that every
// system with this program's fonts has, whose outlines a PDF embeds.
const QString TextLayerFamily = QStringLiteral("DejaVu Sans");
// The size at which the text layer's font is measured, to be scaled to
// each word's box, device pixels.
constexpr double TextLayerMeasureSize = 1000;

constexpr int SampleFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextDontClip;
constexpr int NameFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;

struct Specimen {
    // The name as it is drawn: cut short to the page's width, and saying so
    // when the sample is scaled down to fit.
    QString name;
    QFont face;
    // For a family whose own name Qt cannot address: the sample's lines in
    // the family's own face, drawn in its place.
    QList<QGlyphRun> ownFace;
    // For a sample with axes set or emboldened: its glyphs' outlines so,
    // which no QRawFont can draw.
    QPainterPath varied;
    // In a PDF, for a sample that Qt's own text would not draw as the window
    // does (set with a style, in a colour font, with characters its face
    // lacks): the renderer's glyphs as vectors, with its words as text over
    // them in `textFace`.
    std::optional<fonts::SpecimenVectors> vectors;
    QFont textFace;
    SpecimenBlock block;
};

// As the main window shows a specimen: bold, in the family alone.
QFont sampleFace(const QString &family, double points)
{
    QFont face;
    face.setPointSizeF(points);
    face.setBold(true);
    return fonts::inFamilyOnly(face, family);
}

// The sample set line by line in the face a specimen of the family shows,
// read from its file, at `points` on the device, and its size there: for a
// family whose own name Qt reads as "Family [Foundry]", so that a QFont of
// that name would draw another family. QRawFont maps the characters to the
// face's glyphs and kerns them; it does not shape, so that ligatures and
// scripts that need shaping come out as their characters' own glyphs.
// Empty where the face cannot be loaded so (a face of a collection after
// its first, which QRawFont does not reach).
QList<QGlyphRun> inOwnFace(const QString &family, double points, const QPaintDevice &device, const QString &text,
                           QSizeF &size)
{
    const std::optional<fonts::SpecimenFace> face = fonts::specimenFace(family, true);
    if (!face || face->index != 0)
        return {};
    const QRawFont raw(QString::fromStdString(face->file), points * device.logicalDpiY() / 72.0);
    if (!raw.isValid())
        return {};
    QList<QGlyphRun> lines;
    const double lineHeight = raw.ascent() + raw.descent();
    double top = 0, width = 0;
    static const QRegularExpression lineBreak(QStringLiteral("\\n|\\x{2028}|\\x{2029}"));
    for (const QString &line : text.split(lineBreak)) {
        const QList<quint32> glyphs = raw.glyphIndexesForString(line);
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
        QList<QPointF> positions;
        positions.reserve(glyphs.size());
        QPointF pen(0, top + raw.ascent());
        for (const QPointF &advance : advances) {
            positions.append(pen);
            pen += advance;
        }
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        lines.append(run);
        width = std::max(width, pen.x());
        top += lineHeight + std::max(0.0, raw.leading());
    }
    size = QSizeF(width, top - std::max(0.0, raw.leading()));
    return lines;
}

// The sample shaped by HarfBuzz with the style's features, in the face a
// specimen of the family shows, line by line at `points` on the device, and
// its size there. Without axes its lines are glyph runs of that face's
// file, so that a PDF keeps them as text in an embedded font; with axes,
// which QRawFont cannot set, for a face that is emboldened, or for a face
// of a collection after its first, which QRawFont does not reach, the
// outlines so as one path. Nothing where the face cannot be opened or is
// not scalable: the sample is then drawn as without a style.
bool shapedInOwnFace(const QString &family, double points, const QPaintDevice &device, const QString &text,
                     const fonts::SpecimenStyle &style, Specimen &specimen)
{
    const std::optional<fonts::SpecimenFace> face = fonts::specimenFace(family, true);
    if (!face)
        return false;
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0)
        return false;
    const fonts::renderer::Library library(made);
    FT_Face opened = nullptr;
    if (fonts::openFontFile(library.get(), face->file, face->index, &opened) != 0)
        return false;
    const fonts::renderer::Face ftFace(opened);
    const double pixelSize = points * device.logicalDpiY() / 72.0;
    if (!FT_IS_SCALABLE(opened) || FT_Set_Char_Size(opened, 0, FT_F26Dot6(std::lround(pixelSize * 64)), 0, 0) != 0)
        return false;
    const bool axesSet = fonts::renderer::varyAxes(opened, style.variations);
    // A face lighter than bold is emboldened where fontconfig says to, as
    // Qt's engine and the renderer do; QRawFont would not, so its glyphs
    // are drawn as emboldened outlines.
    fonts::SpecimenLook look;
    look.family = family;
    look.bold = true;
    look.points = points;
    look.dpi = device.logicalDpiY();
    const bool embolden = fonts::renderer::renderSettings(nullptr, *face, look).embolden;
    // QRawFont reaches only a file's first face.
    const bool asOutlines = axesSet || embolden || face->index != 0;
    const fonts::renderer::Font font(hb_ft_font_create_referenced(opened));
    hb_ft_font_set_load_flags(font.get(), FT_LOAD_NO_HINTING);
    std::vector<hb_feature_t> features;
    for (const std::string &item : style.features) {
        hb_feature_t feature;
        if (hb_feature_from_string(item.data(), static_cast<int>(item.size()), &feature))
            features.push_back(feature);
    }
    QRawFont raw;
    if (!asOutlines) {
        // From the sample's own font where Qt takes the same face, so that a
        // PDF embeds it and holds the glyphs as text; from the file
        // otherwise, which a PDF holds as outlines.
        if (fonts::qtTakesSpecimenFace(family, true)) {
            raw = QRawFont::fromFont(specimen.face);
            raw.setPixelSize(pixelSize);
        } else {
            raw = QRawFont(QString::fromStdString(face->file), pixelSize);
        }
        if (!raw.isValid())
            return false;
    }
    const double ascent = opened->size->metrics.ascender / 64.0;
    const double lineHeight = ascent - opened->size->metrics.descender / 64.0;
    const double leading = std::max(0.0, opened->size->metrics.height / 64.0 - lineHeight);
    const fonts::renderer::Buffer buffer(hb_buffer_create());
    double top = 0, width = 0;
    static const QRegularExpression lineBreak(QStringLiteral("\\n|\\x{2028}|\\x{2029}"));
    for (const QString &line : text.split(lineBreak)) {
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t *>(line.utf16()), int(line.size()), 0,
                            int(line.size()));
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(font.get(), buffer.get(), features.data(), static_cast<unsigned>(features.size()));
        unsigned int count = 0;
        const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t *places = hb_buffer_get_glyph_positions(buffer.get(), &count);
        QList<quint32> glyphs;
        QList<QPointF> positions;
        QPointF pen(0, top + ascent);
        for (unsigned int i = 0; i < count; ++i) {
            const QPointF at = pen + QPointF(places[i].x_offset / 64.0, -places[i].y_offset / 64.0);
            if (asOutlines) {
                if (FT_Load_Glyph(opened, infos[i].codepoint, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
                    opened->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
                    if (embolden)
                        FT_GlyphSlot_Embolden(opened->glyph);
                    specimen.varied.addPath(fonts::renderer::outlinePath(opened->glyph->outline, at));
                }
            } else {
                glyphs.append(infos[i].codepoint);
                positions.append(at);
            }
            pen += QPointF(places[i].x_advance / 64.0, -places[i].y_advance / 64.0);
        }
        if (!asOutlines) {
            QGlyphRun run;
            run.setRawFont(raw);
            run.setGlyphIndexes(glyphs);
            run.setPositions(positions);
            specimen.ownFace.append(run);
        }
        width = std::max(width, pen.x());
        top += lineHeight + leading;
    }
    specimen.block.sample = QSizeF(width, top - leading);
    return true;
}

// Whether Qt's text of the sample shows each character in its own glyph,
// the one the face's character map gives it: only then does a PDF keep it
// as those characters, which Qt maps back from its glyphs by that map. A
// ligature's or an alternate's glyph maps from no character of the text,
// the missing glyph of a character the face lacks from none at all.
bool qtTextReadsBack(const QFont &font, const QString &text, const QPaintDevice &device)
{
    QString oneLine = text;
    static const QRegularExpression lineBreak(QStringLiteral("\\n|\\x{2028}|\\x{2029}"));
    oneLine.replace(lineBreak, QStringLiteral(" "));
    QTextLayout layout(oneLine, font, &device);
    layout.beginLayout();
    while (layout.createLine().isValid()) {}
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> own = run.rawFont().glyphIndexesForString(oneLine);
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0 || !own.contains(glyph))
                return false;
        }
    }
    return true;
}

bool isColourFace(const fonts::SpecimenFace &face)
{
    FcBool colour = FcFalse;
    return face.pattern && FcPatternGetBool(face.pattern.get(), FC_COLOR, 0, &colour) == FcResultMatch && colour;
}

// Whether a PDF's sample is drawn from the renderer's glyphs with its text
// laid over them, rather than written as Qt's text: where Qt's text would
// show other glyphs than the window (the style's, or another family's for
// a name Qt cannot address), none (a colour font's bitmaps, which Qt's PDF
// engine cannot embed), or glyphs that it cannot map back to the sample's
// characters.
bool drawnAsVectors(const fonts::SpecimenFace &face, const QString &family, const Sheet &sheet, const QFont &sampleFont,
                    const QPaintDevice &device)
{
    return !sheet.style.isPlain() || isColourFace(face) || !fonts::qtTakesSpecimenFace(family, true) ||
           !qtTextReadsBack(sampleFont, sheet.text, device);
}

// The font of the text over a sample's drawn glyphs: the sample's own where
// Qt takes the face the specimen shows and embeds its outlines, so that a
// word reads as the glyphs that show it; otherwise, and for characters the
// face lacks, the text layer's family, then Qt's fallbacks for the rest.
QFont textLayerFace(const fonts::SpecimenFace &face, const Specimen &specimen, const QString &family)
{
    QFont text =
        !isColourFace(face) && fonts::qtTakesSpecimenFace(family, true) ? specimen.face : QFont(TextLayerFamily);
    // Unshaped where the script allows, so that Qt joins no letters in a
    // ligature, whose glyph no character maps to and so no reader reads
    // back.
    text.setStyleStrategy(QFont::PreferNoShaping);
    text.setPixelSize(int(TextLayerMeasureSize));
    return text;
}

// The sample as the window's renderer sets it, at the device's dots per
// inch, as vectors where Qt's text would not draw or keep it so; false
// where it is written as Qt's text, or the face cannot be opened.
bool asVectors(const fonts::SpecimenFace &face, const QString &family, const Sheet &sheet, const QPaintDevice &device,
               Specimen &specimen)
{
    if (!drawnAsVectors(face, family, sheet, specimen.face, device))
        return false;
    fonts::SpecimenLook look;
    look.family = family;
    look.bold = true;
    look.points = sheet.points;
    look.text = sheet.text;
    look.dpi = device.logicalDpiY();
    look.foreground = SampleInk.rgba();
    // Shaped as on the window's opaque background.
    look.background = Paper.rgba();
    look.style = sheet.style;
    const std::shared_ptr<const fonts::MeasuredSpecimen> measured = fonts::measureSpecimen(face, look);
    if (!measured)
        return false;
    specimen.vectors = fonts::vectorsOf(*measured);
    specimen.textFace = textLayerFace(face, specimen, family);
    specimen.block.sample = fonts::extentOf(*measured);
    return true;
}

FlowMeasures flowMeasures(const QSizeF &area, double unitsPerPoint)
{
    return {area, ColumnGapPoints * unitsPerPoint, RowGapPoints * unitsPerPoint, NameGapPoints * unitsPerPoint};
}

QList<Specimen> measureSpecimens(const Sheet &sheet, const QPaintDevice &device, const FlowMeasures &measures,
                                 bool vectors)
{
    const QFontMetricsF names(nameFont(), &device);
    QList<Specimen> specimens;
    specimens.reserve(sheet.families.size());
    for (const QString &family : sheet.families) {
        Specimen specimen;
        specimen.face = sampleFace(family, sheet.points);
        const std::optional<fonts::SpecimenFace> face = vectors ? fonts::specimenFace(family, true) : std::nullopt;
        const bool drawn = face && asVectors(*face, family, sheet, device, specimen);
        const bool shaped = drawn || (!sheet.style.isPlain() &&
                                      shapedInOwnFace(family, sheet.points, device, sheet.text, sheet.style, specimen));
        if (!shaped && !fonts::qtTakesSpecimenFace(family, true))
            specimen.ownFace = inOwnFace(family, sheet.points, device, sheet.text, specimen.block.sample);
        if (!shaped && specimen.ownFace.isEmpty())
            specimen.block.sample = QFontMetricsF(specimen.face, &device).size(SampleFlags, sheet.text);
        specimen.block.name.setHeight(names.height());
        QString name = family;
        const double scale = fittingScale(specimen.block, measures);
        if (scale < 1)
            //: The caption over a sample drawn smaller than asked: %1 is the family's name, %2 the
            //: percentage of the size it is drawn at.
            name = QCoreApplication::translate("SpecimenSheet", "%1 (scaled to %2%)")
                       .arg(family)
                       .arg(std::max(1.0, std::floor(scale * 100)));
        specimen.name = names.elidedText(name, Qt::ElideRight, measures.area.width(), NameFlags);
        specimen.block.name.setWidth(names.horizontalAdvance(specimen.name));
        specimens.append(specimen);
    }
    return specimens;
}

Flow flowSpecimens(const QList<Specimen> &specimens, const FlowMeasures &measures)
{
    QList<SpecimenBlock> blocks;
    blocks.reserve(specimens.size());
    for (const Specimen &specimen : specimens)
        blocks.append(specimen.block);
    return flowBlocks(blocks, measures);
}

// The words over the glyphs that show them, each scaled to the box its
// glyphs span, so that a reader finds it where it is seen.
void drawTextLayer(QPainter &painter, const fonts::SpecimenVectors &vectors, const QFont &face)
{
    painter.setPen(UnseenInk);
    painter.setFont(face);
    const QFontMetricsF metrics(face, painter.device());
    const double height = metrics.ascent() + metrics.descent();
    if (height <= 0)
        return;
    for (const fonts::SpecimenVectors::Word &word : vectors.words) {
        const double width = metrics.horizontalAdvance(word.text);
        if (width <= 0)
            continue;
        painter.save();
        painter.translate(word.box.left(), word.baseline);
        painter.scale(word.box.width() / width, word.box.height() / height);
        painter.drawText(QPointF(0, 0), word.text);
        painter.restore();
    }
}

void drawVectors(QPainter &painter, const fonts::SpecimenVectors &vectors, const QFont &textFace)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillPath(vectors.outlines, SampleInk);
    for (const fonts::SpecimenVectors::Picture &picture : vectors.pictures) {
        if (picture.image.format() != QImage::Format_Alpha8) {
            painter.drawImage(picture.place, picture.image);
            continue;
        }
        // The coverage of a glyph of bitmaps in the ink.
        QImage inked(picture.image.size(), QImage::Format_ARGB32_Premultiplied);
        inked.fill(SampleInk);
        QPainter mask(&inked);
        mask.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        mask.drawImage(0, 0, picture.image);
        mask.end();
        painter.drawImage(picture.place, inked);
    }
    drawTextLayer(painter, vectors, textFace);
}

void drawSpecimen(QPainter &painter, const Specimen &specimen, const BlockPlace &place, const FlowMeasures &measures,
                  const QFont &names, const QString &text)
{
    painter.setPen(NameInk);
    painter.setFont(names);
    painter.drawText(QRectF(place.topLeft, specimen.block.name), NameFlags, specimen.name);
    painter.save();
    painter.translate(place.topLeft + QPointF(0, specimen.block.name.height() + measures.nameGap));
    painter.scale(place.sampleScale, place.sampleScale);
    painter.setPen(SampleInk);
    painter.setFont(specimen.face);
    if (specimen.vectors)
        drawVectors(painter, *specimen.vectors, specimen.textFace);
    else if (specimen.ownFace.isEmpty() && specimen.varied.isEmpty())
        painter.drawText(QRectF(QPointF(0, 0), specimen.block.sample), SampleFlags, text);
    for (const QGlyphRun &line : specimen.ownFace)
        painter.drawGlyphRun(QPointF(0, 0), line);
    if (!specimen.varied.isEmpty()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(specimen.varied, SampleInk);
    }
    painter.restore();
}

QString writePdf(const Sheet &sheet, QIODevice &file)
{
    QPdfWriter pdf(&file);
    //: The PDF's title, which its viewer shows; %1 is the samples' size in points.
    pdf.setTitle(QCoreApplication::translate("SpecimenSheet", "Specimens at %1 pt").arg(sheet.points));
    pdf.setCreator(QStringLiteral("%1 %2").arg(QLatin1String(config::Name), QLatin1String(config::Version)));
    const QMarginsF margins(PageMarginPoints, PageMarginPoints, PageMarginPoints, PageMarginPoints);
    if (!pdf.setPageLayout(QPageLayout(localePaperSize(), QPageLayout::Portrait, margins, QPageLayout::Point)))
        return QCoreApplication::translate("SpecimenSheet", "the page does not fit its margins");
    const double unitsPerPoint = pdf.resolution() / 72.0;
    const FlowMeasures measures =
        flowMeasures(pdf.pageLayout().paintRectPixels(pdf.resolution()).size(), unitsPerPoint);
    const QList<Specimen> specimens = measureSpecimens(sheet, pdf, measures, true);
    const Flow flow = flowSpecimens(specimens, measures);

    QPainter painter;
    if (!painter.begin(&pdf))
        return QCoreApplication::translate("SpecimenSheet", "the PDF could not be started");
    const QFont names = nameFont();
    int page = 0;
    for (qsizetype i = 0; i < specimens.size(); ++i) {
        const BlockPlace &place = flow.places.at(i);
        for (; page < place.page; ++page)
            pdf.newPage();
        drawSpecimen(painter, specimens.at(i), place, measures, names, sheet.text);
    }
    if (!painter.end())
        return QCoreApplication::translate("SpecimenSheet", "the PDF could not be finished");
    return {};
}

// A picture whose fonts take their size in points as a desktop at a scale
// of 1 does, drawn at `ratio` device pixels to a logical one.
QImage picture(QSize pixels, double ratio)
{
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const int dotsPerMetre = int(std::lround(PictureDpi / MetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.setDevicePixelRatio(ratio);
    return image;
}

QString writePng(const Sheet &sheet, QIODevice &file, double ratio)
{
    const double unitsPerPoint = PictureDpi / 72.0;
    const double margin = PictureMarginPoints * unitsPerPoint;
    const double width = localePaperSize().size(QPageSize::Point).width() * unitsPerPoint;
    const FlowMeasures measures =
        flowMeasures(QSizeF(width - 2 * margin, std::numeric_limits<double>::infinity()), unitsPerPoint);
    const QList<Specimen> specimens = measureSpecimens(sheet, picture(QSize(1, 1), ratio), measures, false);
    const Flow flow = flowSpecimens(specimens, measures);

    const QSizeF logical(width, flow.bottom + 2 * margin);
    const QSize pixels(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio)));
    if (logical.height() * ratio > MaxPictureSide)
        //: %n specimens at a size of %1 points; %2 and %3 are numbers of pixels.
        return QCoreApplication::translate(
                   "SpecimenSheet",
                   "%n specimens at %1 pt would make a picture %2 pixels high, more than the %3 one "
                   "can have; save them as a PDF",
                   nullptr, int(specimens.size()))
            .arg(sheet.points)
            .arg(std::ceil(logical.height() * ratio))
            .arg(MaxPictureSide);
    QImage image = picture(pixels, ratio);
    if (image.isNull())
        return QCoreApplication::translate("SpecimenSheet", "not enough memory for a picture of %1 x %2 pixels")
            .arg(pixels.width())
            .arg(pixels.height());
    image.fill(Paper);
    QPainter painter(&image);
    painter.translate(margin, margin);
    const QFont names = nameFont();
    for (qsizetype i = 0; i < specimens.size(); ++i)
        drawSpecimen(painter, specimens.at(i), flow.places.at(i), measures, names, sheet.text);
    painter.end();
    // The file says how large it is meant to show: its logical size.
    const int dotsPerMetre = int(std::lround(PictureDpi * ratio / MetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QImageWriter png(&file, "png");
    if (!png.write(image))
        return png.errorString();
    return {};
}

} // namespace

std::optional<SheetFormat> namedFormat(const QString &word)
{
    if (word.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return SheetFormat::Pdf;
    if (word.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return SheetFormat::Png;
    return std::nullopt;
}

std::optional<SheetFormat> formatOf(const QString &path)
{
    return namedFormat(QFileInfo(path).suffix());
}

QString unknownFormatReason()
{
    return QCoreApplication::translate("SpecimenSheet",
                                       "a sheet is a PDF or a PNG file, and its name ends in .pdf or .png");
}

QString writeSheet(const Sheet &sheet, const QString &path, SheetFormat format, double pixelRatio)
{
    if (sheet.families.isEmpty())
        return QCoreApplication::translate("SpecimenSheet", "there are no specimens to put on it");
    if (!fonts::isDrawableSize(sheet.points))
        return QCoreApplication::translate("SpecimenSheet", "specimens are drawn at up to %1 points, not at %2")
            .arg(fonts::MaxFontSize)
            .arg(sheet.points);
    return kept_files::writeWhole(
        path,
        [&](QIODevice &file) {
            return format == SheetFormat::Pdf ? writePdf(sheet, file) : writePng(sheet, file, pixelRatio);
        },
        true);
}

QString writeSheet(const Sheet &sheet, const QString &path, double pixelRatio)
{
    const std::optional<SheetFormat> format = formatOf(path);
    if (!format)
        return unknownFormatReason();
    return writeSheet(sheet, path, *format, pixelRatio);
}

QFont nameFont()
{
    // The desktop's own face: a name must be legible whatever its family
    // looks like, and may fall back on other fonts for its characters.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(NamePoints);
    font.setBold(false);
    return font;
}

} // namespace sheets
