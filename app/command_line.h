#pragma once

#include "font_kinds/kind_filter.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

// The families that a sheet holds or --list prints.
struct FamilyChoice {
    // In the order given; with neither these nor `starred`, every listed
    // family.
    QStringList families;
    // --starred: the starred families too, in the list's order.
    bool starred = false;
    // --class, --weight, --width, --monospace, --has-italic, --variable,
    // --colour, --script, --has-feature:
    // only the families of those kinds.
    font_kinds::KindFilter kinds;
    // --covers: only the families that have every character of it.
    std::optional<QString> covers;
    // --similar-to (with --list alone): of those, the ones most like this
    // family in shape, most alike first.
    std::optional<QString> similarTo;
    // --one-row-a-family: those families narrowed to one a family, each
    // under its first name, as the list's One Row a Family shows them.
    bool oneRowAFamily = false;
};

// --export-sheet FILE and what goes with it: a specimen sheet to write
// instead of opening the window. The values are as given; export_sheet.h
// judges them.
struct SheetOptions {
    QString path;
    QString text;
    // The size box's text; none for its first size.
    std::optional<QString> size;
    FamilyChoice choice;
    // --format's word, for a name without a sheet's suffix (/dev/stdout);
    // none to go by the suffix.
    std::optional<QString> format;
    // --features and --variations, comma-separated as hb-shape takes them.
    std::optional<QString> features;
    std::optional<QString> variations;
};

// What the program is asked for on its command line and in its
// environment. Qt's own options (-platform, -geometry, -style, ...) stay in
// argv for QApplication to read.
struct Options {
    // A platform named with -platform or QT_QPA_PLATFORM: Qt opens that,
    // which need not be a display.
    bool platformNamed = false;
    // --exit-after-first-paint or TYPORIUM_EXIT_AFTER_FIRST_PAINT: write
    // "painted" on stdout once the window has been painted in full for the
    // first time, and quit. The launch benchmark times that.
    bool exitAfterFirstPaint = false;
    std::optional<SheetOptions> sheet;
    // --list: the chosen families' names to print, one a line, instead of
    // opening the window.
    std::optional<FamilyChoice> list;
};

// The text with its control characters written out (a newline as \n,
// others as \xNN or \uNNNN), so that a name shown in a message stays on
// its line.
QString escapeControls(QStringView text);

// One line on stderr: "typorium: " and the line, its control characters
// escaped. Every message of the command line goes this way.
void sayOnStderr(const QString &line);

// Reads the options. --help and --version are answered on stdout at once
// and end the program, without a display. An option without its value, a
// sheet's option without --export-sheet, a choice of families without
// --export-sheet or --list, or a --class, --weight, --width or --script
// that names none of them or a malformed --has-feature tag, ends it too: one line on stderr, status 2; so does a
// sheet's file name that is not valid UTF-8, which Qt would read as another name.
Options readCommandLine(int argc, char **argv);

} // namespace app
