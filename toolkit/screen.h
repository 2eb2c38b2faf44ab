#pragma once

#include <QString>
#include <QStringList>

namespace toolkit {

// The screen's font list and its unit of measure. A twip is 1/1440 inch.
class Screen {
public:
    // Installed families a user can pick, each once; private and hidden
    // families (the desktop's own UI faces) are left out. Read once.
    static int FontCount();
    static QString Fonts(int i);

    // 1440 / logical DPI: 15 at 96 DPI. Logical, so that a HiDPI desktop
    // keeps the same layout and Qt renders it at device resolution.
    static double TwipsPerPixelX();
    static double TwipsPerPixelY();

    // Converts a length in twips to whole pixels and back.
    static int twipsToPixelsX(double twips);
    static int twipsToPixelsY(double twips);

private:
    static const QStringList &families();
};

} // namespace toolkit
