#include "toolkit/screen.h"

#include "toolkit/failure.h"
#include "toolkit/units.h"

#include <QFontDatabase>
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
    return dpi > 0 ? dpi : FallbackDpi;
}
// Qt lists fontconfig's default faces under these generic names too; they
// are aliases of installed families, not families a user installed.
bool isGenericAlias(const QString &family)
{
    return family == QLatin1String("Serif") || family == QLatin1String("Sans Serif") ||
           family == QLatin1String("Monospace");
}

} // namespace

const QStringList &Screen::families()
{
    static const QStringList list = [] {
        QStringList result;
        const QStringList all = QFontDatabase::families();
        result.reserve(all.size());
        for (const QString &family : all) {
            if (QFontDatabase::isPrivateFamily(family) || isGenericAlias(family))
                continue;
            // A family made by several foundries comes as "Name [Foundry]",
            // once for each; the user picks the family.
            QString name = family;
            const qsizetype bracket = name.lastIndexOf(QLatin1String(" ["));
            if (bracket > 0 && name.endsWith(u']'))
                name.truncate(bracket);
            result.append(name);
        }
        result.removeDuplicates();
        return result;
    }();
    return list;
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
    return static_cast<int>(roundHalfEven(twips / TwipsPerPixelX()));
}

int Screen::twipsToPixelsY(double twips)
{
    return static_cast<int>(roundHalfEven(twips / TwipsPerPixelY()));
}

} // namespace toolkit
