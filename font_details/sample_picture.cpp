/*
 * Gathers a widget's resolution and colours with a family, size and text into a look, then
 * measures and draws that look in a given face.
 */
#include "font_details/sample_picture.h"

#include <QScreen>
#include <QWidget>

namespace font_details {

fonts::SpecimenLook sampleLook(const QWidget &shownOn, const QString &family, double points, const QString &text)
{
    fonts::SpecimenLook look;
    look.family = family;
    look.points = points;
    look.text = text;
    look.dpi = shownOn.logicalDpiY();
    look.pixelRatio = shownOn.devicePixelRatioF();
    look.foreground = shownOn.palette().color(QPalette::WindowText).rgba();
    look.background = shownOn.palette().color(QPalette::Window).rgba();
    // No more than a screenful of a sample ever shows.
    if (const QScreen *where = shownOn.screen())
        look.clip = where->virtualSize();
    return look;
}

QImage samplePicture(const fonts::SpecimenFace &face, const fonts::SpecimenLook &look)
{
    // A face with no file is never measured; it and a measurement that yields nothing both give a
    // null image.
    const auto measured = face.file.empty() ? nullptr : fonts::measureSpecimen(face, look);
    return measured ? fonts::drawSpecimen(*measured) : QImage();
}

} // namespace font_details
