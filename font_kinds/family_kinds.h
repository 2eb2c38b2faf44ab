#pragma once

#include "font_kinds/kinds_cache.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace fonts {
class FaceIndex;
}

// What a family is, as the list shows it, from what its faces are.
namespace font_kinds {

struct FamilyKinds {
    // Those of the regular-most face, where the faces disagree: a family
    // of a sans and its monospaced cut is a sans that a user picks for
    // its regular face.
    FontClass fontClass = FontClass::None;
    bool monospace = false;
    // Any face.
    bool hasItalic = false;
    bool variable = false;
    bool colour = false;
    // Of every face, each once, in increasing order.
    std::vector<int> weights;
    std::vector<int> widths;
    // The regular-most face's.
    std::vector<std::string> scripts;
    // The regular-most face's feature tags (FaceKinds::features).
    std::vector<std::string> features = {};
    // The regular-most face's, which "Show Similar Fonts" compares.
    Shape shape{};
    bool operator==(const FamilyKinds &) const = default;
};

// The family's kinds from its faces' and those of its regular-most face,
// which the first face stands in for where it is none of them (null).
FamilyKinds familyKindsOf(const std::vector<const FaceKinds *> &faces, const FaceKinds *regular);

// fontconfig's faces as they stand, each once, in fontconfig's order:
// the system's, then the application's. Call where fontconfig's sets may
// change (the interface thread).
std::vector<ListedFace> installedFaces();

// The kinds of each of these families (the list's names): their faces as
// fontconfig lists them for the name (fonts::fc::facesOfFamily: those of
// which one family name is it, case and blanks aside), the
// regular-most being the face that an upright specimen shows
// (fonts::specimenFace). `kinds` are those of `faces`; a face of a family
// that is not among them (added since) does not count, and a family none
// of whose faces are among them (removed since) has no kinds here.
// Callable from any thread.
QHash<QString, FamilyKinds> kindsOfFamilies(const QStringList &families, const std::vector<ListedFace> &faces,
                                            const std::vector<FaceKinds> &kinds, const fonts::FaceIndex &specimenFaces);

// The same for the installed faces, here and now: those the cache at
// `cachePath` lacks measured, and the cache saved. `saved` is given why it
// could not be, or nothing.
QHash<QString, FamilyKinds> measureFamilies(const QStringList &families, const Measure &measure,
                                            const QString &cachePath, QString *saved = nullptr);

} // namespace font_kinds
