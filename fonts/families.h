#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Which font families the program lists: every family a user installed and
// can pick, each once.
namespace fonts {

// The pickable families among the names Qt's font database gives, in its
// order: private families (the desktop's own interface faces) and Qt's
// generic aliases are left out, and a family that several foundries make,
// which Qt lists as "Name [Foundry]" once for each, comes once as "Name".
// A name that is a family's own, brackets and all ("Name [Not Foundry]",
// as isOwnName says), stays whole: its specimen is drawn in its own faces.
QStringList pickableFamilies(const QStringList &qtFamilies, const std::function<bool(const QString &)> &isPrivate,
                             const std::function<bool(const QString &)> &isOwnName);

// The pickable families installed on this system, read from Qt's font
// database the first time they are asked for.
const QStringList &installedFamilies();

} // namespace fonts
