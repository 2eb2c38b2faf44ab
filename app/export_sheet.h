#pragma once

#include "app/command_line.h"

namespace app {

// Writes the specimen sheet that --export-sheet asks for, of the families
// chosen and narrowed as chosenFamilies says, on Qt's offscreen platform
// so that no display is needed, and gives the program's
// exit status: 0 written, 1 not written (no family left to show, starred
// families asked for that cannot be read, or the file cannot be written),
// 2 a refused option (the file's suffix or --format, the size). Each
// refusal, and each family left out for not being installed, is one line
// on stderr.
int exportSheet(const SheetOptions &options, char *program);

} // namespace app
