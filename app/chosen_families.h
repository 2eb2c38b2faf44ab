#pragma once

#include "app/command_line.h"
#include "font_kinds/kinds_cache.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

// The families as the main window's list holds them, in its order. Needs
// the application's font database.
QStringList listedFamilies();

// The families chosen on the command line: those asked for, in their
// order, each as it is installed, then the starred ones in the list's
// order (every family when neither is asked for); one that is not installed
// is named on stderr and left out. Then only those of the kinds asked for,
// each face measured with `measure` unless the cache keeps it, and only
// those that have every character asked for. None when the stars were
// asked for and cannot be read.
std::optional<QStringList> chosenFamilies(const FamilyChoice &choice, const font_kinds::Measure &measure);

} // namespace app
