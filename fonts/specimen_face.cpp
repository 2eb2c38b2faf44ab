#include "fonts/specimen_face.h"

#include "fonts/fontconfig_objects.h"

#include <QFont>

#include <fontconfig/fontconfig.h>

namespace fonts {

namespace {

using fc::patternInteger;
using fc::patternString;

// A specimen is upright, and bold or not, at the normal width.
StyleKey specimenStyle(bool bold)
{
    return StyleKey{QFont::StyleNormal, bold ? QFont::Bold : QFont::Normal, QFont::Unstretched};
}

// Whether one of the face's family names is the name, case aside.
bool isOfFamily(FcPattern *face, const QString &name)
{
    for (int k = 0; const char *family = patternString(face, FC_FAMILY, k, nullptr); ++k) {
        if (QString::fromUtf8(family).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The family's face for an upright specimen at any size: Qt's choice,
// except where Qt reads a family's own name as "Family [Foundry]" and takes
// another family's face for it: a family is drawn in its own faces,
// whatever its name.
FcPattern *specimenPattern(const FaceIndex &index, const QString &family, bool bold)
{
    FcPattern *qts = index.qtsChoice(family, specimenStyle(bold));
    const bool readAsFoundry = familyAndFoundry(family).first != family;
    if (!readAsFoundry || !index.goesBy(family) || (qts && isOfFamily(qts, family)))
        return qts;
    return index.qtsChoice(family, QString(), specimenStyle(bold));
}

// For a name that no face goes by, fontconfig's best face for it, as Qt
// falls back to it.
FcPattern *fallbackFace(const FaceIndex &index, const QString &family, bool bold)
{
    const fc::Pattern request(FcPatternCreate());
    const QByteArray name = familyAndFoundry(family).first.toUtf8();
    if (!name.isEmpty())
        FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcPatternAddInteger(request.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(request.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    FcResult result = FcResultNoMatch;
    const fc::Pattern match(FcFontMatch(nullptr, request.get(), &result));
    if (!match)
        return nullptr;
    const char *file = patternString(match.get(), FC_FILE, 0, nullptr);
    return file ? index.listed(file, patternInteger(match.get(), FC_INDEX, 0),
                               fc::patternBool(match.get(), FC_VARIABLE, false))
                : nullptr;
}

} // namespace

std::optional<SpecimenFace> specimenFace(const FaceIndex &faces, const QString &family, bool bold)
{
    FcPattern *face = specimenPattern(faces, family, bold);
    if (!face)
        face = fallbackFace(faces, family, bold);
    if (!face)
        return std::nullopt;
    return listedFaceOf(face);
}

std::optional<SpecimenFace> specimenFace(const QString &family, bool bold)
{
    return specimenFace(*faceIndex(), family, bold);
}

bool isFamilyName(const QString &name)
{
    return faceIndex()->family(name) != nullptr;
}

bool qtTakesSpecimenFace(const QString &family, bool bold)
{
    // Qt addresses any name without brackets as it is.
    if (familyAndFoundry(family).first == family)
        return true;
    const std::shared_ptr<const FaceIndex> faces = faceIndex();
    return specimenPattern(*faces, family, bold) == faces->qtsChoice(family, specimenStyle(bold));
}

} // namespace fonts
