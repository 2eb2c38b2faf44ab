#pragma once

#include <QtGlobal>

// The bounds on what the specimens hold that more than one file keeps:
// the drawn specimens kept while the window is in use and once it rests
// (fonts/specimen_workers.cpp, font_browser/idle_release.cpp), and the
// faces the workers keep open (fonts/renderer/open_faces.cpp,
// fonts/specimen_workers.cpp). A bound used by one file stays at its top.
namespace fonts {

// The drawn specimens kept at most while the window is in use, bytes of
// pictures and specimens: some screens of specimens at the smallest
// sizes, a few at the largest, so that scrolling back or typing again
// finds them drawn.
constexpr qint64 MostKeptBytes = 64 * 1024 * 1024;
constexpr int MostKeptSpecimens = 16384;

// The drawn specimens kept once the window rests, bytes of pictures and
// specimens: more than a screen of them at the smallest sizes, some at the
// largest; the rest goes back to the system while nobody waits.
constexpr qint64 DrawnKeptBytes = 32 * 1024 * 1024;
constexpr int DrawnKept = 4096;

static_assert(DrawnKeptBytes <= MostKeptBytes && DrawnKept <= MostKeptSpecimens, "resting keeps no more than use does");

// The most faces that the workers keep open at once, all together, files:
// each open face holds its file's descriptor (font_file.h), and this is
// half the 1,024 a process may usually hold, the rest being for the
// user's stars, fontconfig and Qt.
constexpr int OpenFileBudget = 512;

// The faces a worker keeps open once the window rests, faces: those of
// the page shown. Fewer than any worker's share of OpenFileBudget on a
// machine of up to 32 cores.
constexpr int FacesKeptAtRest = 16;

static_assert(FacesKeptAtRest <= OpenFileBudget / 32, "a worker at rest keeps no more than its share open");

} // namespace fonts
