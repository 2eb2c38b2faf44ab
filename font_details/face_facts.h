#pragma once

#include "fonts/face_index.h"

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
    // The face as the specimen renderer opens it: its file, its index in
    // the file and fontconfig's pattern, with its character set.
    fonts::ListedFace drawn;
    // From the face's name table, or a Type 1 (or bare CFF) face's font
    // dictionary: its version and its notice, the copyright.
    QString version;
    QString designer;
    QString manufacturer;
    QString copyright;
    QString licence;
    QString licenceUrl;
    // The characters in fontconfig's character set of the face; -1 when it
    // has none.
    int characters = -1;
    // FreeType's reason when it cannot open the face, or the file's end
    // before that of its tables (cut short, or being written); empty when
    // it can be read.
    QString openFailure;
    // Qt's font database keeps this face under its family and style name;
    // otherwise another face that shares them (Qt keeps only one).
    bool keptByQt = true;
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

// Which face Qt draws a font in.
enum class Drawn {
    FromThisFace,
    // Qt keeps another face under this face's family and style name, or
    // takes a face of another family or style.
    FromAnotherFace,
    NotAtAll,
};

// Whether Qt draws `font` (the face's faceFont) from this very face: the
// face Qt takes for it is of the face's family, and Qt keeps this face
// under its family and style name. Reads nothing of the font's file, which
// Qt maps: the family is the name of Qt's engine for the font, and which of
// the faces sharing a style name Qt keeps is told by the order in which Qt
// registers them (keptByQt).
Drawn howDrawn(const QFont &font, const FaceFacts &face);

} // namespace font_details
