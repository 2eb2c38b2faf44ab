#pragma once

#include "fonts/specimen_style.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

// Specimen sheets: the sample text set in each of a list of families, each
// under its family's name, written to a PDF or a PNG file.
namespace sheets {

// What a sheet shows, in this order.
struct Sheet {
    QStringList families;
    QString text;
    // The samples' size, points.
    double points = 24;
    // The features and axes the samples are set with; with neither, each
    // is set as the main window's text layout sets it.
    fonts::SpecimenStyle style;
};

enum class SheetFormat { Pdf, Png };

// The format a file's name asks for by its suffix, in any case: .pdf or
// .png; nothing for any other.
std::optional<SheetFormat> formatOf(const QString &path);
// Why a name that formatOf finds no format in is refused.
QString unknownFormatReason();
// The format a word names, "pdf" or "png" in any case; nothing for any
// other.
std::optional<SheetFormat> namedFormat(const QString &word);

// Writes the sheet: a PDF on pages of the locale's paper, its text set in
// the fonts themselves and embedded, or a PNG picture as wide as that
// paper, drawn at `pixelRatio` device pixels to a logical one. Each sample
// is set in its family alone, in the bold face that the main window shows;
// for a family whose own name Qt reads as "Family [Foundry]", which no
// QFont can name, a picture's glyphs are taken from that face's file,
// unshaped.
// In a PDF, a sample that Qt's text would draw otherwise than the window,
// or not keep as its characters (set with features or axes, in a colour
// font, with characters the face lacks, in glyphs that no character maps
// to, such as a ligature's, or in a face that Qt cannot name), is drawn as
// the window's renderer draws it: its glyphs as outlines, a colour font's
// as pictures of its bitmaps, with each word written over its glyphs as
// unseen text, in the face where Qt takes it (else in DejaVu Sans),
// falling back for characters it lacks. Qt's PDF engine maps glyphs back
// to characters of the Basic Multilingual Plane only: characters beyond
// it (U+10000 on) are drawn but not in the text.
// The file appears only once it is complete, replacing any file of that
// name; until then, and when writing fails, what was there stays. A FIFO
// or a character device is written into instead. Empty when it was
// written; otherwise why it was not, in a few words for a line that names
// the file.
QString writeSheet(const Sheet &sheet, const QString &path, SheetFormat format, double pixelRatio = 1);
// As above, in the format that the file's suffix asks for.
QString writeSheet(const Sheet &sheet, const QString &path, double pixelRatio = 1);

// The font of a family's name above its sample, on a sheet and on the
// window's wall alike: the desktop's own, in small type, whatever the
// family looks like.
QFont nameFont();

} // namespace sheets
