#pragma once

class QFont;

// Which fonts stay loaded after no widget shows them any more.
namespace fonts {

// Qt drops a font's engine some seconds after no widget uses it, and
// loading it again costs as much as the first time. The fonts that were
// measured last are kept, up to this many (about four screens of
// specimens at 1920 x 1080), so that scrolling back or stepping the size
// back finds them ready. Together they cost some 17 MB at 24 pt.
inline constexpr int RecentFontsKept = 320;

// A copy of the font that shares nothing with it: Qt shares a font's data,
// and the engine it holds, among its copies until one is changed. The copy
// holds no engine until it is used, and may be used on another thread.
QFont unsharedCopy(const QFont &font);

// Notes that a font was just measured, so that its engine stays loaded
// while it is among the RecentFontsKept fonts measured last.
void keepLoaded(const QFont &font);

// Lets go of the kept fonts of another point size than the one measured
// last: those that a change of size left behind (fonts set in pixels stay:
// they are the controls', which show them anyway). Says how many.
int dropKeptOfOtherSizes();

// Makes Qt free the engines that no font holds any more, and the C library
// give the freed heap back to the system. Qt frees an unused engine only
// when its font cache takes in a new font (and then only down to half the
// cache's largest size so far, halving again with each further one), or on
// a timer of ten seconds and more; this loads a few sizes of `probe`'s
// family that nothing shows, enough to bring the cache down to the engines
// in use from any size a layout reached.
void freeUnusedEngines(const QFont &probe);

} // namespace fonts
