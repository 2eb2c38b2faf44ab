#include "app/command_line.h"

#include "languages/translations.h"
#include "typorium_config.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace app {

namespace {

[[noreturn]] void refuseOptions(const QString &why)
{
    sayOnStderr(why);
    std::exit(2);
}

// Bytes as they were given: printable ASCII as itself, any other byte as
// \xNN.
QString byteText(const QByteArray &bytes)
{
    QString text;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x20 && value < 0x7f)
            text += QLatin1Char(byte);
        else
            text += QStringLiteral("\\x%1").arg(value, 2, 16, QLatin1Char('0'));
    }
    return text;
}

} // namespace

QString escapeControls(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\n')
            escaped += QLatin1String("\\n");
        else if (c == u'\t')
            escaped += QLatin1String("\\t");
        else if (c == u'\r')
            escaped += QLatin1String("\\r");
        else if (c.category() == QChar::Other_Control)
            escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        // A reader may break a line at these too.
        else if (c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

void sayOnStderr(const QString &line)
{
    std::fprintf(stderr, "typorium: %s\n", qUtf8Printable(escapeControls(line)));
}

Options readCommandLine(int argc, char **argv)
{
    // The help and the refusals are in the user's language, and a
    // translator needs an application object, though no display. It holds
    // only while the options are read: the sheet, the list and the window
    // each make their own.
    int coreArgc = 1;
    std::optional<QCoreApplication> reading;
    if (!QCoreApplication::instance()) {
        reading.emplace(coreArgc, argv);
        languages::installTranslations();
    }
    QCoreApplication::setApplicationName(QLatin1String(config::Name));
    QCoreApplication::setApplicationVersion(QLatin1String(config::Version));
    QCommandLineParser parser;
    // The help's paragraphs, each a string of its own: they keep their line
    // breaks as written, for QCommandLineParser does not flow a description.
    //: The first line of --help, under the usage line.
    const QString summary = QCoreApplication::translate(
        "CommandLine", "Shows every installed font family with your own sample text at the size you pick.");
    //: A paragraph of --help; its lines are broken by hand at no more than 102 characters, as
    //: the translation's must be. The option names (--list) and paths stay as they are.
    const QString ways = QCoreApplication::translate(
        "CommandLine",
        "With --export-sheet it writes a specimen sheet instead, and with --list it prints the families' names,\n"
        "one a line; neither needs a display. Each holds every listed family in the list's order, or each\n"
        "--family in the order given and, with --starred, each starred family in the list's order. A family\n"
        "that is not installed is named on stderr and left out. --class, --weight, --width, --monospace,\n"
        "--has-italic, --variable, --colour, --script, --has-feature and --covers keep only the families that\n"
        "are so: any of the classes given, a face of any of the weights given and of any of the widths\n"
        "given, every other kind given, as corrected in ~/.config/typorium/kind-corrections.txt. With\n"
        "--list, --similar-to lists, of those, the 20 most like a family in shape, most alike first. What\n"
        "each face is, is measured once and kept in ~/.cache/typorium/font-kinds ($XDG_CACHE_HOME when set);\n"
        "a face added or changed is measured again.");
    //: A paragraph of --help; its lines are broken by hand at no more than 102 characters, as
    //: the translation's must be. The option names (--size) stay as they are.
    const QString exitStatus = QCoreApplication::translate(
        "CommandLine",
        "Exit status: 0 written or listed; 1 not written or nothing listed (no family left, the stars cannot\n"
        "be read, --similar-to's family is not installed, or the file cannot be written: a file already\n"
        "there is left as it was); 2 a refused option (the size, the file's suffix or --format, a file name\n"
        "that is not UTF-8, a class, weight, width or script it does not know, a malformed --has-feature tag,\n"
        "--features or --variations, an option or a word it does not know).");
    parser.setApplicationDescription(summary + QLatin1String("\n\n") + ways + QLatin1Char('\n') + exitStatus);
    // Qt's options are spelled with one dash and a word: -platform, -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption platform(
        QStringLiteral("platform"),
        QCoreApplication::translate("CommandLine", "Qt's platform plugin to open (xcb, wayland, offscreen, ...)."),
        QCoreApplication::translate("CommandLine", "name", "placeholder of an option's value in --help"));
    //: "painted" is the word written, which stays as it is.
    const QCommandLineOption exitAfterFirstPaint(
        QStringLiteral("exit-after-first-paint"),
        QCoreApplication::translate(
            "CommandLine", "Write \"painted\" once the window has been painted in full, and quit (for timing)."));
    //: <file> is the option's value as the help shows it.
    const QCommandLineOption exportSheet(
        QStringLiteral("export-sheet"),
        QCoreApplication::translate(
            "CommandLine",
            "Write a specimen sheet to <file>, a PDF or a PNG picture by its suffix, and open no window."),
        QCoreApplication::translate("CommandLine", "file", "placeholder of an option's value in --help"));
    const QCommandLineOption sheetFormat(
        QStringLiteral("format"),
        QCoreApplication::translate(
            "CommandLine",
            "The sheet's format, for a file whose name has no suffix (/dev/stdout, a FIFO): pdf or png."),
        QStringLiteral("pdf|png"));
    //: "Font Text" is the sample's own text, which stays as it is.
    const QCommandLineOption sheetText(
        QStringLiteral("text"),
        QCoreApplication::translate("CommandLine", "The sheet's sample text (default: Font Text)."),
        QCoreApplication::translate("CommandLine", "text", "placeholder of an option's value in --help"));
    const QCommandLineOption sheetSize(
        QStringLiteral("size"),
        QCoreApplication::translate("CommandLine",
                                    "The sheet's size in points, read as the size box reads a typed one: 2.5 is 2, 0 "
                                    "is 1; at most 1000 (default: 24)."),
        QCoreApplication::translate("CommandLine", "points", "placeholder of an option's value in --help"));
    const QCommandLineOption sheetFamily(
        QStringLiteral("family"),
        QCoreApplication::translate("CommandLine",
                                    "A family to put on the sheet or the list; give it again for each one more."),
        QCoreApplication::translate("CommandLine", "name", "placeholder of an option's value in --help"));
    const QCommandLineOption sheetStarred(
        QStringLiteral("starred"),
        QCoreApplication::translate("CommandLine", "Put the starred families on the sheet or the list (those of "
                                                   "~/.config/typorium/starred.txt)."));
    const QCommandLineOption list(
        QStringLiteral("list"),
        QCoreApplication::translate("CommandLine", "Print the families' names, one a line, in the list's order, and "
                                                   "open no window."));
    //: %1 is the classes' names, which stay as the option takes them.
    const QCommandLineOption kindClass(
        QStringLiteral("class"),
        QCoreApplication::translate("CommandLine", "Only families of this class; give it again for any of several: %1.")
            .arg(font_kinds::classNames().join(QStringLiteral(", "))),
        QCoreApplication::translate("CommandLine", "class", "placeholder of an option's value in --help"));
    //: %1 is the weights' names, which stay as the option takes them.
    const QCommandLineOption weight(
        QStringLiteral("weight"),
        QCoreApplication::translate(
            "CommandLine", "Only families with a face of this weight, each face taken at the nearest of these; give it "
                           "again for any of several: %1.")
            .arg(font_kinds::weightNames().join(QStringLiteral(", "))),
        QCoreApplication::translate("CommandLine", "weight", "placeholder of an option's value in --help"));
    //: %1 is the widths' names, which stay as the option takes them.
    const QCommandLineOption width(
        QStringLiteral("width"),
        QCoreApplication::translate(
            "CommandLine", "Only families with a face of this width, each face taken at the nearest of these; give it "
                           "again for any of several: %1.")
            .arg(font_kinds::widthNames().join(QStringLiteral(", "))),
        QCoreApplication::translate("CommandLine", "width", "placeholder of an option's value in --help"));
    const QCommandLineOption monospace(
        QStringLiteral("monospace"),
        QCoreApplication::translate("CommandLine", "Only families whose regular face is monospaced."));
    const QCommandLineOption hasItalic(
        QStringLiteral("has-italic"),
        QCoreApplication::translate("CommandLine", "Only families with an italic or oblique face."));
    const QCommandLineOption variable(
        QStringLiteral("variable"), QCoreApplication::translate("CommandLine", "Only families with a variable face."));
    const QCommandLineOption colour(QStringLiteral("colour"),
                                    QCoreApplication::translate("CommandLine", "Only families with a colour face."));
    const QCommandLineOption script(
        QStringLiteral("script"),
        QCoreApplication::translate(
            "CommandLine", "Only families whose regular face has the script's letters, named in English or by its "
                           "ISO 15924 code (Cyrillic or Cyrl); give it again for all of several."),
        QCoreApplication::translate("CommandLine", "name", "placeholder of an option's value in --help"));
    const QCommandLineOption hasFeature(
        QStringLiteral("has-feature"),
        QCoreApplication::translate(
            "CommandLine", "Only families whose regular face has the OpenType feature, by its tag of 1 to 4 printable "
                           "ASCII characters (smcp, onum, ss01), in its GSUB or GPOS table; give it again for all "
                           "of several."),
        QCoreApplication::translate("CommandLine", "tag", "placeholder of an option's value in --help"));
    //: <text> is the option's value as the help shows it; the quoted name is the window's check box.
    const QCommandLineOption covers(
        QStringLiteral("covers"),
        QCoreApplication::translate(
            "CommandLine", "Only families that have every character of <text>, as \"Only Fonts That Can Show This "
                           "Text\" judges it."),
        QCoreApplication::translate("CommandLine", "text", "placeholder of an option's value in --help"));
    //: "One Row a Family" is the name of the list's check box.
    const QCommandLineOption oneRowAFamily(
        QStringLiteral("one-row-a-family"),
        QCoreApplication::translate(
            "CommandLine", "Narrow the families to one a family, under the first name its faces give (as the list's "
                           "One Row a Family)."));
    const QCommandLineOption similarTo(
        QStringLiteral("similar-to"),
        QCoreApplication::translate(
            "CommandLine", "With --list, the 20 families most like this one in their measured shape, most alike first, "
                           "itself left out."),
        QCoreApplication::translate("CommandLine", "name", "placeholder of an option's value in --help"));
    const QCommandLineOption sheetFeatures(
        QStringLiteral("features"),
        QCoreApplication::translate(
            "CommandLine", "OpenType features to set the sheet's samples with, comma-separated as hb-shape takes them: "
                           "smcp,-liga,ss01,cv01=2."),
        QCoreApplication::translate("CommandLine", "list", "placeholder of an option's value in --help"));
    const QCommandLineOption sheetVariations(
        QStringLiteral("variations"),
        QCoreApplication::translate(
            "CommandLine", "Axis settings for the variable faces on the sheet, comma-separated as hb-shape takes them: "
                           "wght=300,wdth=80; a face without the axis is left as it is."),
        QCoreApplication::translate("CommandLine", "list", "placeholder of an option's value in --help"));
    const QList<QCommandLineOption> ours{
        platform,      exitAfterFirstPaint, exportSheet,   sheetText,       sheetSize, sheetFamily,
        sheetStarred,  sheetFormat,         list,          kindClass,       weight,    width,
        monospace,     hasItalic,           variable,      colour,          script,    covers,
        oneRowAFamily, similarTo,           sheetFeatures, sheetVariations, hasFeature};
    parser.addOptions(ours);

    QStringList arguments;
    // The arguments again, with each byte of one that UTF-8 cannot carry
    // read as itself (as Latin-1 reads it).
    QStringList asBytes;
    bool uncarried = false;
    for (int i = 0; i < argc; ++i) {
        const QByteArray given(argv[i]);
        const QString read = QFile::decodeName(given);
        const bool carried = QFile::encodeName(read) == given;
        arguments << read;
        asBytes << (carried ? read : QString::fromLatin1(given));
        uncarried = uncarried || !carried;
    }
    // Options unknown here are Qt's, or the platform's, to read; any other
    // error (an option without its value) is the user's.
    if (!parser.parse(arguments) && parser.unknownOptionNames().isEmpty())
        refuseOptions(parser.errorText());
    if (parser.isSet(help) || parser.isSet(version)) {
        if (parser.isSet(help))
            parser.showHelp(0);
        parser.showVersion();
    }

    const bool sheetOptionSet = parser.isSet(sheetText) || parser.isSet(sheetSize) || parser.isSet(sheetFormat);
    const bool styleSet = parser.isSet(sheetFeatures) || parser.isSet(sheetVariations);
    const bool choiceSet = parser.isSet(sheetFamily) || parser.isSet(sheetStarred) || parser.isSet(kindClass) ||
                           parser.isSet(weight) || parser.isSet(width) || parser.isSet(monospace) ||
                           parser.isSet(hasItalic) || parser.isSet(variable) || parser.isSet(colour) ||
                           parser.isSet(script) || parser.isSet(hasFeature) || parser.isSet(covers) ||
                           parser.isSet(oneRowAFamily);
    if (parser.isSet(list) && parser.isSet(exportSheet))
        refuseOptions(QCoreApplication::translate("CommandLine", "--list and --export-sheet go one at a time"));
    if (parser.isSet(similarTo) && !parser.isSet(list))
        refuseOptions(QCoreApplication::translate("CommandLine", "--similar-to goes with --list"));
    if (sheetOptionSet && !parser.isSet(exportSheet))
        refuseOptions(QCoreApplication::translate("CommandLine", "--text, --size and --format go with --export-sheet"));
    if (styleSet && !parser.isSet(exportSheet))
        refuseOptions(QCoreApplication::translate("CommandLine", "--features and --variations go with --export-sheet"));
    if (choiceSet && !parser.isSet(exportSheet) && !parser.isSet(list))
        refuseOptions(QCoreApplication::translate(
            "CommandLine", "--family, --starred, --class, --weight, --width, --monospace, --has-italic, "
                           "--variable, --colour, --script, --has-feature, --covers and --one-row-a-family go with "
                           "--export-sheet or --list"));

    // Qt reads each byte that UTF-8 cannot carry as U+FFFD, and a sheet
    // would be written under that other name. The arguments read again
    // byte for byte give another file name only where it came from such
    // an argument: which one it came from is the parser's to know.
    if (parser.isSet(exportSheet) && uncarried) {
        QCommandLineParser bytes;
        bytes.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        bytes.addOptions(ours);
        bytes.addOptions({help, version});
        bytes.parse(asBytes);
        if (bytes.value(exportSheet) != parser.value(exportSheet))
            //: %1 is the file's name as given, each byte of it that is not UTF-8 written as a hexadecimal escape.
            refuseOptions(QCoreApplication::translate(
                              "CommandLine", "cannot write %1: its name is not valid UTF-8, and would be written as "
                                             "another")
                              .arg(byteText(bytes.value(exportSheet).toLatin1())));
    }

    // With no window to open, an option unknown here is no Qt option but a
    // mistyped one, and a word alone is most likely a family name that was
    // not quoted: writing a sheet or a list without it would only look
    // right.
    const bool windowless = parser.isSet(exportSheet) || parser.isSet(list);
    if (windowless && !parser.unknownOptionNames().isEmpty())
        //: %1 is the option as given, without its dashes.
        refuseOptions(QCoreApplication::translate("CommandLine", "unknown option \"%1\"")
                          .arg(parser.unknownOptionNames().first()));
    if (windowless && !parser.positionalArguments().isEmpty())
        //: %1 is the word as given.
        refuseOptions(QCoreApplication::translate("CommandLine",
                                                  "\"%1\" is no option: a family whose name has spaces goes in quotes")
                          .arg(parser.positionalArguments().first()));

    FamilyChoice choice;
    choice.families = parser.values(sheetFamily);
    choice.starred = parser.isSet(sheetStarred);
    for (const QString &name : parser.values(kindClass)) {
        const std::optional<font_kinds::FontClass> named = font_kinds::classNamed(name);
        if (!named)
            //: %1 is the word as given; %2 the classes' names, which stay as the option takes them.
            refuseOptions(QCoreApplication::translate("CommandLine", "--class \"%1\" is no class: give %2")
                              .arg(name, font_kinds::classNames().join(QStringLiteral(", "))));
        choice.kinds.classes.push_back(*named);
    }
    const struct {
        const QCommandLineOption &option;
        // The refusal of a name it does not know, a whole sentence for
        // each: the option's name stays, its noun is translated.
        const char *refusal;
        std::optional<int> (*named)(const QString &);
        QStringList names;
        std::vector<int> &chosen;
    } values[] = {//: %1 is the word as given; %2 the weights' names, which stay as the option takes them.
                  {weight, QT_TRANSLATE_NOOP("CommandLine", "--weight \"%1\" is no weight: give %2"),
                   &font_kinds::weightNamed, font_kinds::weightNames(), choice.kinds.weights},
                  //: %1 is the word as given; %2 the widths' names, which stay as the option takes them.
                  {width, QT_TRANSLATE_NOOP("CommandLine", "--width \"%1\" is no width: give %2"),
                   &font_kinds::widthNamed, font_kinds::widthNames(), choice.kinds.widths}};
    for (const auto &facet : values) {
        for (const QString &name : parser.values(facet.option)) {
            const std::optional<int> named = facet.named(name);
            if (!named)
                refuseOptions(QCoreApplication::translate("CommandLine", facet.refusal)
                                  .arg(name, facet.names.join(QStringLiteral(", "))));
            facet.chosen.push_back(*named);
        }
    }
    for (const QString &name : parser.values(script)) {
        const std::optional<std::string> code = font_kinds::scriptNamed(name);
        if (!code)
            refuseOptions(QCoreApplication::translate(
                              "CommandLine", "--script \"%1\" is no script: give its English name or its ISO 15924 "
                                             "code, as Cyrillic or Cyrl")
                              .arg(name));
        choice.kinds.scripts.push_back(*code);
    }
    for (const QString &name : parser.values(hasFeature)) {
        const std::optional<std::string> tag = font_kinds::featureTagNamed(name);
        if (!tag)
            refuseOptions(QCoreApplication::translate(
                              "CommandLine", "--has-feature \"%1\" is no feature tag: give 1 to 4 printable ASCII "
                                             "characters, as smcp or ss01")
                              .arg(name));
        choice.kinds.features.push_back(*tag);
    }
    choice.kinds.monospace = parser.isSet(monospace);
    choice.kinds.hasItalic = parser.isSet(hasItalic);
    choice.kinds.variable = parser.isSet(variable);
    choice.kinds.colour = parser.isSet(colour);
    choice.oneRowAFamily = parser.isSet(oneRowAFamily);
    if (parser.isSet(covers))
        choice.covers = parser.value(covers);
    if (parser.isSet(similarTo))
        choice.similarTo = parser.value(similarTo);

    Options options;
    options.platformNamed = parser.isSet(platform) || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    options.exitAfterFirstPaint =
        parser.isSet(exitAfterFirstPaint) || !qEnvironmentVariableIsEmpty("TYPORIUM_EXIT_AFTER_FIRST_PAINT");
    if (parser.isSet(exportSheet)) {
        options.sheet = SheetOptions{};
        options.sheet->path = parser.value(exportSheet);
        options.sheet->text = parser.value(sheetText);
        options.sheet->choice = choice;
        if (parser.isSet(sheetSize))
            options.sheet->size = parser.value(sheetSize);
        if (parser.isSet(sheetFormat))
            options.sheet->format = parser.value(sheetFormat);
        if (parser.isSet(sheetFeatures))
            options.sheet->features = parser.value(sheetFeatures);
        if (parser.isSet(sheetVariations))
            options.sheet->variations = parser.value(sheetVariations);
    }
    if (parser.isSet(list))
        options.list = choice;
    return options;
}

} // namespace app
