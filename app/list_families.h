#pragma once

#include "app/command_line.h"

namespace app {

// Prints the families that --list chooses, one a line in their order, on
// Qt's offscreen platform so that no display is needed, and gives the
// program's exit status: 0 when some were listed, 1 when none is left or
// starred families were asked for that cannot be read (said in a line on
// stderr).
int listFamilies(const FamilyChoice &choice, char *program);

} // namespace app
