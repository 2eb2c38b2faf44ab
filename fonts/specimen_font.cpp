/*
 * Stateless checks and adjustments applied to a specimen's font.
 */
#include "fonts/specimen_font.h"

namespace fonts {

bool isDrawableSize(double points)
{
    // NaN fails here too.
    return points > 0 && points <= MaxFontSize;
}

QFont inFamilyOnly(QFont font, const QString &family)
{
    font.setFamilies(QStringList{family});
    // Keeps the strategy flags already set.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    return font;
}

} // namespace fonts
