#pragma once

#include "fonts/specimen_renderer.h"
#include "toolkit/label.h"

#include <QFont>
#include <QString>

// How the specimen labels are drawn: by the specimen renderer on its worker
// threads (fonts/specimen_workers.h), for each label as it stands.
namespace specimen_drawing {

// What a specimen label shows with `caption` in `font` with a back style
// (0, transparent, or 1, on its own back colour), in the label's style
// where it is a SpecimenLabel.
fonts::SpecimenLook lookOf(const toolkit::Label &label, const QFont &font, const QString &caption, int backStyle);

// The extent of the label's caption and, when asked for, its picture, as a
// label's caption drawer: drawn on a worker, waited for if under way.
toolkit::DrawnCaption drawSpecimen(const toolkit::Label &label, bool picture);

// Height of the band that a name takes above the sample, the gap under it
// included, logical pixels.
int nameBandHeight(const QWidget &label);

// The drawn caption with the label's family name above it, in sheets::nameFont and
// in the colours that the caption is drawn in: the extent grown by the
// name's band (and to the name's width), and the picture, when asked for,
// with the name drawn over the band.
toolkit::DrawnCaption withNameAbove(const toolkit::Label &label, const toolkit::DrawnCaption &sample, bool picture);

} // namespace specimen_drawing
