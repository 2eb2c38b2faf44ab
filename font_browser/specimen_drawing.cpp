/*
 * Describes a label's specimen as a look and gets its extent or picture from the specimen
 * renderer. drawSpecimen fills the look through lookOf from the label's current state, then asks
 * for the extent alone or for the drawing.
 */
#include "font_browser/specimen_drawing.h"

#include "fonts/specimen_workers.h"

#include <QScreen>

namespace specimen_drawing {

// Font, caption and back style come from the caller and may differ from the label's own;
// resolution, colours and screen are the label's.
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
