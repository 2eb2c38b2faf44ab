#include "app/command_line.h"

#include "typorium_config.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace app {

Options readCommandLine(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QLatin1String(config::Name));
    QCoreApplication::setApplicationVersion(QLatin1String(config::Version));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows every installed font family with your own sample text at the size you pick."));
    // Qt's options are spelled with one dash and a word: -platform, -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption platform(QStringLiteral("platform"),
                                      QStringLiteral("Qt's platform plugin to open (xcb, wayland, offscreen, ...)."),
                                      QStringLiteral("name"));
    const QCommandLineOption exitAfterFirstPaint(
        QStringLiteral("exit-after-first-paint"),
        QStringLiteral("Write \"painted\" once the window has been painted in full, and quit (for timing)."));
    parser.addOptions({platform, exitAfterFirstPaint});

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Options unknown here are Qt's, or the platform's, to read.
    parser.parse(arguments);
    if (parser.isSet(help) || parser.isSet(version)) {
        // Answering needs an application object, though no display.
        int coreArgc = 1;
        QCoreApplication core(coreArgc, argv);
        if (parser.isSet(help))
            parser.showHelp(0);
        parser.showVersion();
    }

    Options options;
    options.platformNamed = parser.isSet(platform) || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    options.exitAfterFirstPaint =
        parser.isSet(exitAfterFirstPaint) || !qEnvironmentVariableIsEmpty("TYPORIUM_EXIT_AFTER_FIRST_PAINT");
    return options;
}

} // namespace app
