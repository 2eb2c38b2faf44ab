#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

// What fontconfig lists of a family's faces, and what each face's own file
// says of it. A fact that a face does not give is an empty string.
//
// Call from the GUI thread only.
namespace font_details {

struct FaceFacts {
    // The family and style name under which Qt's font database keeps the
    // face: the family with " [Foundry]" when fontconfig names a foundry,
    // since a family that several foundries make is one name in the list.
    QString qtFamily;
    QString styleName;
    // fontconfig's, without the spaces that pad a vendor ID.
    QString foundry;
    // fontconfig's weight, width and slant, in words (fact_words.h).
    QString weight;
    QString width;
    QString slant;
    // fontconfig's name of the file's format ("TrueType", "CFF", ...), and
    // ", variable" after it for the variable face of a variable font.
    QString format;
    QString file;
    // From the face's name table.
    QString version;
    QString designer;
    QString manufacturer;
    QString copyright;
    QString licence;
    QString licenceUrl;
    // The characters in fontconfig's character set of the face; -1 when it
    // has none.
    int characters = -1;
    // FreeType's reason when it cannot open the face; empty when it can.
    QString openFailure;
    // The face's own head and name tables, empty when it has none (a font
    // that is not OpenType): the face that Qt draws from is told by them.
    QByteArray headTable;
    QByteArray nameTable;
    // Another face of the same Qt family has this style name: Qt keeps only
    // one of them.
    bool sharesStyleName = false;
};

struct FamilyFacts {
    // In order: normal width first, then by width, weight and slant.
    QList<FaceFacts> faces;
    // fontconfig's tags of the languages that any of the faces covers.
    QStringList languages;
};

// Every face that fontconfig lists for a family name as the program's list
// shows it, with what each face's file says. Opens only those files and
// loads no font engine.
FamilyFacts readFamily(const QString &family);

// `base` set in the face, as Qt's font database has it: in its Qt family
// alone, by its style name, at a size in points.
QFont faceFont(const QFont &base, const FaceFacts &face, double points);

// Which face Qt draws a font in, as far as can be told.
enum class Drawn {
    FromThisFace,
    // Qt keeps another face under this face's family and style name.
    FromAnotherFace,
    // Another face shares its style name, and the font has no tables to
    // tell which of the two Qt kept.
    PerhapsFromAnotherFace,
    NotAtAll,
};

// Whether Qt draws `font` (the face's faceFont) from this very face: from a
// file with the same head and name tables, or for a font without them,
// from the only face of its Qt family with that style name.
Drawn howDrawn(const QFont &font, const FaceFacts &face);

} // namespace font_details
