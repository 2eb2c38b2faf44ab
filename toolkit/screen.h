#pragma once

#include <QString>
#include <QStringList>

namespace toolkit {

// The screen's font list and its unit of measure. A twip is 1/1440 inch.
class Screen {
public:
    // The families a user can pick, as the program gave them at start-up
    // (none until then).
    static void setFonts(const QStringList &families);
    static int FontCount();
    static QString Fonts(int i);

    // 1440 / logical DPI: 15 at 96 DPI. Logical, so that a HiDPI desktop
    // keeps the same layout and Qt renders it at device resolution.
    static double TwipsPerPixelX();
    static double TwipsPerPixelY();

    // A length in twips as whole pixels, rounded.
    static int twipsToPixelsX(double twips);
    static int twipsToPixelsY(double twips);
};

} // namespace toolkit
