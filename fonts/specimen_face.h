#pragma once

#include "fonts/face_index.h"

#include <QString>

#include <memory>
#include <optional>

// Which face of a family a specimen shows: the one Qt's font database
// takes for the family in the specimen's style, found without it.
//
// Qt takes in each foundry the style nearest the request (upright before
// italic, then a tenth of the weight's distance and the width's, the normal
// width preferred), then the first foundry whose style is exactly the
// request or failing that the first foundry, as the index of the faces
// (face_index.h) answers. The specimen's face is that one but for one
// case: Qt reads a name with brackets as "Family [Foundry]", so that it
// cannot address a family whose own name has them ("[F500]") and takes
// another family's face for it. Such a family is given its own face; Qt's
// stays where it is one of that family's.
//
// Callable from any thread.
namespace fonts {

// The face a specimen shows: its file, its index and its pattern.
using SpecimenFace = ListedFace;

// The face of the family for an upright specimen, bold or not. For a name
// that no face of fontconfig's goes by (case aside, as Qt's names go),
// fontconfig's best face for it, the one Qt falls back to; none when
// fontconfig has no face at all.
// The faces are indexed on first use, and again when fontconfig's
// configuration or its font sets change (an application font added).
std::optional<SpecimenFace> specimenFace(const QString &family, bool bold);

// The same in the index as it was taken (faceIndex()), for those who choose
// faces on other threads: on any thread, sharing no lock with any other.
std::optional<SpecimenFace> specimenFace(const FaceIndex &faces, const QString &family, bool bold);

// Whether some face's family goes by the name, case aside, as Qt
// registers its faces.
bool isFamilyName(const QString &name);

// Whether Qt's font database, asked for the family by name, takes the face
// that specimenFace gives: false for a family whose own name Qt reads as
// "Family [Foundry]" and takes another family's face for.
bool qtTakesSpecimenFace(const QString &family, bool bold);

} // namespace fonts
