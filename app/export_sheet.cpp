#include "app/export_sheet.h"

#include "app/chosen_families.h"
#include "font_browser/input_rules.h"
#include "font_browser/specimen_layout.h"
#include "fonts/specimen_font.h"
#include "fonts/specimen_style.h"
#include "languages/translations.h"
#include "sheets/specimen_sheet.h"
#include "toolkit/units.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <limits>
#include <optional>

namespace app {

namespace {

QString cannotWrite(const QString &path, const QString &reason)
{
    //: %1 is the file's path; %2 why it is not written, in a few words.
    return QCoreApplication::translate("SheetCommand", "cannot write %1: %2").arg(path, reason);
}

// The format that --format names, or else the file's suffix; none, said in
// a line, when neither names one or the two disagree.
std::optional<sheets::SheetFormat> sheetFormat(const SheetOptions &options)
{
    const std::optional<sheets::SheetFormat> bySuffix = sheets::formatOf(options.path);
    if (!options.format) {
        // The sheet's own reason, with what the command line adds to it, in
        // one sentence.
        if (!bySuffix)
            sayOnStderr(cannotWrite(options.path,
                                    QCoreApplication::translate(
                                        "SheetCommand", "a sheet is a PDF or a PNG file, and its name ends in .pdf or "
                                                        ".png, or --format pdf or --format png names it")));
        return bySuffix;
    }
    const std::optional<sheets::SheetFormat> named = sheets::namedFormat(*options.format);
    if (!named) {
        //: %1 is the word as given.
        sayOnStderr(QCoreApplication::translate("SheetCommand", "--format \"%1\" is no sheet's format: give pdf or png")
                        .arg(*options.format));
        return std::nullopt;
    }
    // A PNG picture under a name ending in .pdf would only mislead.
    if (bySuffix && *bySuffix != *named) {
        sayOnStderr(cannotWrite(options.path, QCoreApplication::translate(
                                                  "SheetCommand", "its suffix names another format than --format %1")
                                                  .arg(*options.format)));
        return std::nullopt;
    }
    return named;
}

// The size as the size box takes a typed one (2.5 is 2, 0 is 1); none,
// said in a line, for a size it refuses or could not hold.
std::optional<toolkit::Int16> sheetSize(const SheetOptions &options)
{
    const QString sizeText = options.size.value_or(input_rules::decimalText(DesignSize));
    const std::optional<toolkit::Int16> size = input_rules::acceptedSize(sizeText);
    if (!size) {
        sayOnStderr(QCoreApplication::translate(
                        "SheetCommand", "--size \"%1\" is not a size: give a number of points such as 24 or 10.5")
                        .arg(sizeText));
        return std::nullopt;
    }
    // The size box wraps a typed number into its 16 bits, but it could
    // never hold one outside them; said outright, such a number is refused,
    // not wrapped into another size.
    const double rounded = toolkit::roundHalfEven(input_rules::leadingNumber(sizeText));
    if (rounded < std::numeric_limits<toolkit::Int16>::min()) {
        sayOnStderr(QCoreApplication::translate("SheetCommand",
                                                "--size %1 is not a size the size box can hold: it takes %2 to %3")
                        .arg(sizeText)
                        .arg(std::numeric_limits<toolkit::Int16>::min())
                        .arg(std::numeric_limits<toolkit::Int16>::max()));
        return std::nullopt;
    }
    if (rounded > fonts::MaxFontSize) {
        sayOnStderr(QCoreApplication::translate("SheetCommand",
                                                "--size %1 is too large: specimens are drawn at up to %2 points")
                        .arg(sizeText)
                        .arg(fonts::MaxFontSize));
        return std::nullopt;
    }
    return size;
}

// The features and axes to set the samples with; none, said in a line,
// where either list has an item HarfBuzz does not read.
std::optional<fonts::SpecimenStyle> sheetStyle(const SheetOptions &options)
{
    fonts::SpecimenStyle style;
    if (options.features) {
        const auto features = fonts::parseFeatureList(options.features->toStdString());
        if (!features) {
            sayOnStderr(QCoreApplication::translate(
                            "SheetCommand", "--features \"%1\" is not a list of features: give them as hb-shape takes "
                                            "them, such as smcp,-liga,ss01,cv01=2")
                            .arg(*options.features));
            return std::nullopt;
        }
        style.features = *features;
    }
    if (options.variations) {
        const auto variations = fonts::parseVariationList(options.variations->toStdString());
        if (!variations) {
            sayOnStderr(QCoreApplication::translate(
                            "SheetCommand", "--variations \"%1\" is not a list of axis settings: give them as hb-shape "
                                            "takes them, such as wght=300,wdth=80")
                            .arg(*options.variations));
            return std::nullopt;
        }
        style.variations = *variations;
    }
    return style;
}

} // namespace

int exportSheet(const SheetOptions &options, char *program)
{
    // The program chooses the platform: a sheet needs the fonts, not a
    // display. The application object comes first, for the translators
    // that the refusals below are said with.
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    char *arguments[] = {program, platformOption, offscreen, nullptr};
    int count = 3;
    QGuiApplication application(count, arguments);
    languages::installTranslations();

    const std::optional<sheets::SheetFormat> format = sheetFormat(options);
    if (!format)
        return 2;
    const std::optional<toolkit::Int16> size = sheetSize(options);
    if (!size)
        return 2;
    const std::optional<fonts::SpecimenStyle> style = sheetStyle(options);
    if (!style)
        return 2;
    const QString text =
        input_rules::trimSpaces(options.text).isEmpty() ? input_rules::defaultSampleText() : options.text;

    const std::optional<QStringList> families = chosenFamilies(options.choice, font_kinds::measureFace);
    if (!families)
        return 1;
    const QString failed = sheets::writeSheet({*families, text, double(*size), *style}, options.path, *format,
                                              application.devicePixelRatio());
    if (!failed.isEmpty()) {
        sayOnStderr(cannotWrite(options.path, failed));
        return 1;
    }
    return 0;
}

} // namespace app
