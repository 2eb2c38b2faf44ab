/*
 * Converts twips to pixels and serves font names by index from one list shared by the whole
 * program. The primary screen's DPI is read afresh at every conversion, so results can change
 * between calls.
 */
#include "toolkit/screen.h"

#include "toolkit/failure.h"
#include "toolkit/units.h"

#include <QGuiApplication>
#include <QScreen>

namespace toolkit {

namespace {
constexpr double TwipsPerInch = 1440.0;
constexpr double FallbackDpi = 96.0;

double logicalDpi(bool horizontal)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return FallbackDpi;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    // A zero or negative DPI would make the twips-per-pixel division infinite or negative.
    return dpi > 0 ? dpi : FallbackDpi;
}

QStringList &families()
{
    static QStringList list;
    return list;
}
} // namespace

void Screen::setFonts(const QStringList &list)
{
    families() = list;
}

int Screen::FontCount()
{
    return static_cast<int>(families().size());
}

QString Screen::Fonts(int i)
{
    const QStringList &list = families();
    if (i < 0 || i >= list.size())
        refuse(QStringLiteral("Screen.Fonts(%1): no such font").arg(i));
    return list.at(i);
}

double Screen::TwipsPerPixelX()
{
    return TwipsPerInch / logicalDpi(true);
}

double Screen::TwipsPerPixelY()
{
    return TwipsPerInch / logicalDpi(false);
}

int Screen::twipsToPixelsX(double twips)
{
    // Ties go to the even pixel: at 96 DPI, 37.5 twips / 15 = 2.5 gives 2, and 52.5 gives 4.
    return static_cast<int>(roundHalfEven(twips / TwipsPerPixelX()));
}

int Screen::twipsToPixelsY(double twips)
{
    return static_cast<int>(roundHalfEven(twips / TwipsPerPixelY()));
}

} // namespace toolkit
