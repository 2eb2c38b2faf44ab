#include "font_browser/specimen_label.h"

#include "font_browser/specimen_drawing.h"
#include "font_browser/specimen_tips.h"
#include "fonts/specimen_font.h"

SpecimenLabel::SpecimenLabel(const QString &name, QWidget *parent)
    : Label(name, parent, toolkit::Scale::Twips)
{
    setDescriber(&specimen_tips::describeSpecimen);
    // Drawn by the font stack on worker threads, any number at once.
    setCaptionDrawer(&specimen_drawing::drawSpecimen);
}

QFont SpecimenLabel::fontInFamily(const QString &family) const
{
    return fonts::inFamilyOnly(font(), family);
}

bool SpecimenLabel::takesFontSize(double points) const
{
    return fonts::isDrawableSize(points);
}
