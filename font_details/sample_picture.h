#pragma once

#include "fonts/specimen_face.h"
#include "fonts/specimen_renderer.h"

#include <QImage>
#include <QString>

class QWidget;

// A face's sample as the details window shows it: drawn by the specimen
// renderer from the face's own file and index (a named instance's at its
// coordinates), never from a face that Qt would pick by its names.
namespace font_details {

// The look of a sample shown on the widget: its screen's dots per inch
// and pixel ratio, its palette's text on its window, no more than a
// screenful of it; `family` is the name fontconfig's rules are asked for.
fonts::SpecimenLook sampleLook(const QWidget &shownOn, const QString &family, double points, const QString &text);

// The sample drawn in the face; null where the renderer cannot open it or
// there is nothing to draw.
QImage samplePicture(const fonts::SpecimenFace &face, const fonts::SpecimenLook &look);

} // namespace font_details
