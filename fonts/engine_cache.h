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

// Notes that a font was just measured, so that its engine stays loaded
// while it is among the RecentFontsKept fonts measured last.
void keepLoaded(const QFont &font);

} // namespace fonts
