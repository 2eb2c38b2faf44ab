#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

// Reading the sheets back as their readers do: poppler's tools for a PDF,
// and the program itself started as a user starts it.

// A program's run to its end: its exit status (-1 when it crashed or did
// not start) and what it wrote on stderr, line by line.
struct ProgramRun {
    int status = -1;
    QStringList errorLines;
};

// Runs a program with these arguments and the test's environment.
ProgramRun runProgram(const QString &program, const QStringList &arguments);

// The text that pdftotext takes out of a PDF; empty when it fails.
QString pdfText(const QString &path);

// The PostScript names of the fonts that pdffonts finds embedded in a PDF,
// without the subset's tag.
QStringList embeddedFonts(const QString &path);

// How many images pdfimages finds in a PDF; -1 when it fails.
int pdfImageCount(const QString &path);

// The PostScript name of the face that fontconfig gives for a family in
// bold, as the specimens ask for it.
QString boldFaceName(const QString &family);

// What pdfinfo says of a PDF's first page: its size in points, and the
// document's title.
QSizeF pdfPageSize(const QString &path);
QString pdfTitle(const QString &path);
