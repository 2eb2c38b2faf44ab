#include "app/export_sheet.h"

#include "font_browser/input_rules.h"
#include "font_browser/typorium.h"
#include "fonts/families.h"
#include "fonts/specimen_font.h"
#include "sheets/specimen_sheet.h"
#include "stars/starred_fonts.h"
#include "toolkit/list_box.h"
#include "toolkit/units.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace app {

namespace {

void say(const QString &line)
{
    std::fprintf(stderr, "typorium: %s\n", qUtf8Printable(line));
}

QString cannotWrite(const QString &path, const QString &reason)
{
    return QStringLiteral("cannot write %1: %2").arg(path, reason);
}

// The families as the main window's list holds them.
QStringList listedFamilies()
{
    QStringList families = fonts::installedFamilies();
    std::stable_sort(families.begin(), families.end(), toolkit::sortsBefore);
    return families;
}

// The listed family of this name (names are matched regardless of case,
// as fontconfig matches them), or none.
std::optional<QString> listed(const QString &name, const QStringList &families)
{
    const auto found = std::find_if(families.cbegin(), families.cend(), [&](const QString &family) {
        return family.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == families.cend() ? std::nullopt : std::optional<QString>(*found);
}

// The families asked for, in their order, each as it is installed, then the
// starred ones in the list's order; one that is not installed is named and
// left out. None when the stars were asked for and cannot be read.
std::optional<QStringList> chosenFamilies(const SheetOptions &options, const QStringList &families)
{
    if (options.families.isEmpty() && !options.starred)
        return families;
    QStringList chosen;
    for (const QString &name : options.families) {
        if (const auto family = listed(name, families))
            chosen.append(*family);
        else
            say(QStringLiteral("no installed font family is named \"%1\"; it is left out").arg(name));
    }
    if (!options.starred)
        return chosen;
    // Stars that cannot be read say so themselves, in a line of their own.
    const StarredFonts stars;
    if (!stars.isAvailable())
        return std::nullopt;
    for (const QString &name : stars.families()) {
        if (!listed(name, families))
            say(QStringLiteral("the starred family \"%1\" is not installed; it is left out").arg(name));
    }
    for (const QString &family : families) {
        if (stars.isStarred(family) && !chosen.contains(family))
            chosen.append(family);
    }
    return chosen;
}

} // namespace

int exportSheet(const SheetOptions &options, char *program)
{
    if (!sheets::formatOf(options.path)) {
        say(cannotWrite(options.path, sheets::unknownFormatReason()));
        return 2;
    }
    // As the size box takes a typed size: 2.5 is 2, 0 is 1.
    const QString sizeText = options.size.value_or(input_rules::decimalText(Typorium::DesignSize));
    const std::optional<toolkit::Int16> size = input_rules::acceptedSize(sizeText);
    if (!size) {
        say(QStringLiteral("--size \"%1\" is not a size: give a number of points such as 24 or 10.5").arg(sizeText));
        return 2;
    }
    // The size box would wrap a number this large into 16 bits; said
    // outright, it is refused instead.
    if (toolkit::roundHalfEven(input_rules::leadingNumber(sizeText)) > fonts::MaxFontSize) {
        say(QStringLiteral("--size %1 is too large: specimens are drawn at up to %2 points")
                .arg(sizeText)
                .arg(fonts::MaxFontSize));
        return 2;
    }
    const QString text =
        input_rules::trimSpaces(options.text).isEmpty() ? input_rules::defaultSampleText() : options.text;

    // The program chooses the platform: a sheet needs the fonts, not a
    // display.
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    char *arguments[] = {program, platformOption, offscreen, nullptr};
    int count = 3;
    QGuiApplication application(count, arguments);

    const std::optional<QStringList> families = chosenFamilies(options, listedFamilies());
    if (!families)
        return 1;
    const QString failed =
        sheets::writeSheet({*families, text, double(*size)}, options.path, application.devicePixelRatio());
    if (!failed.isEmpty()) {
        say(cannotWrite(options.path, failed));
        return 1;
    }
    return 0;
}

} // namespace app
