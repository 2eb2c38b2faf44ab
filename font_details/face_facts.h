#pragma once

#include "fonts/face_index.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What fontconfig lists of a family's faces, and what each face's own file
// says of it. A fact that a face does not give is an empty string.
//
// Call from the GUI thread only.
namespace font_details {

struct FaceFacts {
    // The style name under which Qt's font database keeps the face in the
    // family (a sub-family's own for a sub-family's name).
    QString styleName;
    // The face's own name of its style, as FreeType reads it: the name
    // table's typographic subfamily (or its subfamily), a named instance's
    // subfamily name from its fvar table, a Type 1 face's style.
    QString ownStyle;
    // The variable pattern of a variable font: its default instance, with
    // the font's axes to vary.
    bool variable = false;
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

// The face by its own name: its style as the face names it, the variable
// pattern said to be so; Qt's style name where the face names none.
QString faceName(const FaceFacts &face);

} // namespace font_details
