#include "font_browser/specimen_label.h"

#include "font_browser/specimen_drawing.h"
#include "font_browser/specimen_tips.h"
#include "fonts/specimen_font.h"

SpecimenLabel::SpecimenLabel(const QString &name, QWidget *parent)
    : Label(name, parent, toolkit::Scale::Twips)
{
    setDescriber(&specimen_tips::describeSpecimen);
    // Drawn by the font stack on worker threads, any number at once.
    setCaptionDrawer([](const toolkit::Label &label, bool picture) {
        return static_cast<const SpecimenLabel &>(label).drawn(picture);
    });
}

void SpecimenLabel::setShowsName(bool shows)
{
    if (shows == m_showsName)
        return;
    m_showsName = shows;
    // Its extent changes as a new caption's would; the drawer gives the
    // picture anew at the next paint.
    setCaptionDrawer(captionDrawer());
    setCaption(Caption());
}

void SpecimenLabel::setStyle(const fonts::SpecimenStyle &style)
{
    if (style == m_style)
        return;
    m_style = style;
    // As a new caption: its extent and picture are asked for anew.
    setCaptionDrawer(captionDrawer());
    setCaption(Caption());
}

toolkit::DrawnCaption SpecimenLabel::drawn(bool picture) const
{
    const toolkit::DrawnCaption sample = specimen_drawing::drawSpecimen(*this, picture);
    return m_showsName ? specimen_drawing::withNameAbove(*this, sample, picture) : sample;
}

QFont SpecimenLabel::fontInFamily(const QString &family) const
{
    return fonts::inFamilyOnly(font(), family);
}

bool SpecimenLabel::takesFontSize(double points) const
{
    return fonts::isDrawableSize(points);
}
