#include "font_browser/specimen_drawing.h"

#include "font_browser/specimen_label.h"
#include "fonts/specimen_workers.h"
#include "sheets/specimen_sheet.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace specimen_drawing {

namespace {

// Empty space between the name and its sample, pixels.
constexpr int NameGap = 1;
constexpr int NameFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;

int bandOf(const QFontMetricsF &metrics)
{
    return int(std::ceil(metrics.height())) + NameGap;
}

} // namespace

int nameBandHeight(const QWidget &label)
{
    return bandOf(QFontMetricsF(sheets::nameFont(), &label));
}

toolkit::DrawnCaption withNameAbove(const toolkit::Label &label, const toolkit::DrawnCaption &sample, bool picture)
{
    const QFont font = sheets::nameFont();
    const QString name = label.FontName();
    const QFontMetricsF metrics(font, &label);
    const int band = bandOf(metrics);
    const int nameWidth = int(std::ceil(metrics.horizontalAdvance(name)));
    toolkit::DrawnCaption named;
    named.extent = QSize(std::max(sample.extent.width(), nameWidth), sample.extent.height() + band);
    if (!picture)
        return named;
    // As the sample's picture is: at the label's pixel ratio, on the colour
    // it shows on (transparent over the frame), and no more of it than a
    // screenful, all that ever shows of a specimen placed in the window.
    const qreal ratio = label.devicePixelRatioF();
    const toolkit::Label::CaptionColours colours = label.captionColours(label.BackStyle());
    QSize covered = named.extent;
    if (const QScreen *screen = label.screen())
        covered = covered.boundedTo(screen->virtualSize());
    named.picture =
        QImage((QSizeF(covered) * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    named.picture.setDevicePixelRatio(ratio);
    named.picture.fill(QColor::fromRgba(colours.back));
    QPainter painter(&named.picture);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(colours.fore));
    painter.drawText(QRectF(0, 0, nameWidth, band - NameGap), NameFlags, name);
    if (!sample.picture.isNull())
        painter.drawImage(QPointF(0, band), sample.picture);
    return named;
}

fonts::SpecimenLook lookOf(const toolkit::Label &label, const QFont &font, const QString &caption, int backStyle)
{
    fonts::SpecimenLook look;
    look.family = font.family();
    look.bold = font.bold();
    look.points = font.pointSizeF();
    look.text = caption;
    look.dpi = label.logicalDpiY();
    look.pixelRatio = label.devicePixelRatioF();
    const toolkit::Label::CaptionColours colours = label.captionColours(backStyle);
    look.foreground = colours.fore;
    look.background = colours.back;
    // A specimen is placed inside the window, so no more of it than a
    // screenful ever shows.
    if (const QScreen *screen = label.screen())
        look.clip = screen->virtualSize();
    if (const auto *specimen = qobject_cast<const SpecimenLabel *>(&label))
        look.style = specimen->style();
    return look;
}

toolkit::DrawnCaption drawSpecimen(const toolkit::Label &label, bool picture)
{
    const fonts::SpecimenLook look = lookOf(label, label.font(), label.Caption(), label.BackStyle());
    if (!picture)
        return {fonts::specimenExtent(look), QImage()};
    const auto drawn = fonts::drawnSpecimen(look);
    return {drawn->extent, drawn->picture};
}

} // namespace specimen_drawing
