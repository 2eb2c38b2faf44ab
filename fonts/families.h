#pragma once

#include <QString>
#include <QStringList>

#include <QHash>

#include <functional>
#include <vector>

// Which font families the program lists: every family a user installed and
// can pick, each once.
namespace fonts {

// The pickable families among the names Qt's font database gives, in its
// order: private families (the desktop's own interface faces) and Qt's
// generic aliases are left out, and a family that several foundries make,
// which Qt lists as "Name [Foundry]" once for each, comes once as "Name".
// A name that is a family's own, brackets and all ("Name [Not Foundry]",
// as isOwnName says), stays whole: its specimen is drawn in its own faces.
QStringList pickableFamilies(const QStringList &qtFamilies, const std::function<bool(const QString &)> &isPrivate,
                             const std::function<bool(const QString &)> &isOwnName);

// The pickable families installed on this system, read from Qt's font
// database the first time they are asked for.
const QStringList &installedFamilies();

// Which family each name that Qt lists belongs to. fontconfig gives each
// face its family's name first (its first FC_FAMILY); Qt lists the face
// under that name and again under each further name of the same language
// with a style name of its own, a sub-family ("Noto Sans Devanagari
// ExtraCondensed ExtraBold" of "Noto Sans Devanagari"), so that one family
// of many widths and weights fills dozens of rows. One row a family lists
// it once, under its first name.
class FamilyNames {
public:
    // A face's names: its family's first name, and the sub-families that Qt
    // lists it under too.
    struct Face {
        QString family;
        QStringList subFamilies;
    };
    explicit FamilyNames(const std::vector<Face> &faces);

    // The first name of the family a name belongs to, case aside: the name
    // itself where some face gives it first, otherwise the first name of
    // the first face that has it as a sub-family; the name itself where no
    // face has it.
    QString familyOf(const QString &name) const;

    // The names narrowed to one a family, in their order: each becomes its
    // family's first name as `listed` spells it, and a family comes once,
    // where its first name comes first. A name whose family's first name
    // is not listed (a private family's) stays as it is.
    QStringList oneRowAFamily(const QStringList &names, const QStringList &listed) const;

private:
    // Case-folded name to the first name of its family.
    QHash<QString, QString> m_families;
};

// The names of the faces installed on this system, read from fontconfig
// the first time they are asked for, as installedFamilies is from Qt.
const FamilyNames &installedFamilyNames();

} // namespace fonts
