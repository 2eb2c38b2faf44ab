#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

typedef struct _FcPattern FcPattern;

// Which face of a family a specimen shows: the one Qt's font database
// takes for the family in the specimen's style, found without it.
//
// Qt registers the faces in the order fontconfig lists them, one style of a
// foundry for each style name (a later face of the same name replacing the
// earlier), and takes in each foundry the style nearest the request
// (upright before italic, then a tenth of the weight's distance and the
// width's, the normal width preferred), then the first foundry whose style
// is exactly the request or failing that the first foundry. The index
// below registers fontconfig's faces the same way and answers the same,
// but for one case: Qt reads a name with brackets as "Family [Foundry]",
// so that it cannot address a family whose own name has them ("[F500]")
// and takes another family's face for it. Such a family is given its own
// face; Qt's stays where it is one of that family's.
//
// Callable from any thread.
namespace fonts {

struct SpecimenFace {
    std::string file;
    int index = 0;
    // The face as fontconfig lists it, with every property its rules may
    // test; shared, fontconfig counts its references.
    std::shared_ptr<FcPattern> pattern;
};

// The weight Qt's font database gives a face of fontconfig's weight:
// fontconfig's named weights stand for Qt's, a weight between two of them
// between theirs, in proportion.
int qtWeightOf(int fontconfigWeight);

// The foundry under which Qt's font database registers the face: the
// pattern's bytes read as Latin-1 (an OpenType vendor ID is four bytes,
// padded with spaces, and fontconfig passes them on as they are), empty
// where fontconfig names none.
QString qtFoundryOf(const FcPattern *face);

// Each further family name of the face, in fontconfig's order, as Qt's font
// database takes it: a name of the first name's language with a style name
// of its own is a sub-family, which Qt registers the face in under that
// style (`style` is it); any other is an alias of the first name (`style`
// is null). The pattern keeps the strings.
void forEachFurtherName(const FcPattern *face, const std::function<void(const char *name, const char *style)> &take);

// The face of the family for an upright specimen, bold or not. For a name
// that no face of fontconfig's goes by (case aside, as Qt's names go),
// fontconfig's best face for it, the one Qt falls back to; none when
// fontconfig has no face at all.
// The faces are indexed on first use, and again when fontconfig's
// configuration or its font sets change (an application font added).
std::optional<SpecimenFace> specimenFace(const QString &family, bool bold);

// The same in two steps, for those who choose faces on other threads: the
// index of the faces as it stands (taken where fontconfig's sets may have
// changed since: on the interface thread, or on a worker at start-up,
// before any can), then the face in it, on any thread, sharing no lock
// with any other.
class SpecimenFaces;
std::shared_ptr<const SpecimenFaces> specimenFaces();
std::optional<SpecimenFace> specimenFace(const SpecimenFaces &faces, const QString &family, bool bold);

// The file and index of each face of the family, in the order in which
// Qt's font database registers them (a later face of a style replacing an
// earlier one).
std::vector<std::pair<std::string, int>> facesInQtsOrder(const QString &family);

// Whether some face's family goes by the name, case aside, as Qt
// registers its faces.
bool isFamilyName(const QString &name);

// Whether Qt's font database, asked for the family by name, takes the face
// that specimenFace gives: false for a family whose own name Qt reads as
// "Family [Foundry]" and takes another family's face for.
bool qtTakesSpecimenFace(const QString &family, bool bold);

} // namespace fonts
