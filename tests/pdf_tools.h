#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

// Reading the sheets back as their readers do: poppler's tools for a PDF,
// and the program itself started as a user starts it.

// A program's run to its end: its exit status (-1 when it crashed or did
// not start) and what it wrote on stderr, line by line, and on stdout.
struct ProgramRun {
    int status = -1;
    QStringList errorLines;
    QStringList outputLines;
};

// How a program is started, beyond its arguments.
struct ProgramSetup {
    // False: without XDG_RUNTIME_DIR, as under cron, in a container or
    // over ssh without a session. TMPDIR then names a folder of the test's
    // own, where Qt would make its stand-in for it.
    bool runtimeFolder = true;
    // Done in the child before it starts the program: a limit lowered, a
    // signal ignored. Only what is safe between fork and exec.
    std::function<void()> inChild;
    // NAME=VALUE, set in the program's environment over the test's.
    QStringList environment = {};
};

// Runs a program with these arguments and the test's environment (as a
// desktop session has it: with XDG_RUNTIME_DIR).
ProgramRun runProgram(const QString &program, const QStringList &arguments, const ProgramSetup &setup = {});

// The text that pdftotext takes out of a PDF; empty when it fails.
QString pdfText(const QString &path);

// The words that pdftotext -bbox finds on a PDF's pages, each with its box
// in points from the page's top left; empty when it fails.
struct PdfWord {
    QString text;
    QRectF box;
};
QList<PdfWord> pdfWords(const QString &path);

// A PDF's first page drawn by pdftoppm at `dpi` dots an inch; null when it
// fails.
QImage pdfPage(const QString &path, int dpi);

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
