#include "app/display.h"

#include "languages/translations.h"
#include "typorium_config.h"

#include <QCoreApplication>
#include <QList>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace app {

namespace {

QtMessageHandler previousHandler = nullptr;

// What the platform plugin says while it starts, held back until it is
// known whether a display opened.
struct StartupMessage {
    QtMsgType type;
    // The context's strings are static: file, function and category names.
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};
QList<StartupMessage> heldBack;

// While the platform plugin starts, a fatal message means no display: say
// that in one line and leave with an error instead of a core dump. What
// the plugins said leading up to it is dropped with it, so that the line
// stands alone; the platform's own chatter is dropped in any case.
void startupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        // The application object is half made: the line is translated by
        // the translators the command line loaded, without asking it.
        const QString line = languages::translatedEarly(
            "Display", QT_TRANSLATE_NOOP(
                           "Display", "cannot open a display (is DISPLAY or WAYLAND_DISPLAY set to a running one?)"));
        std::fprintf(stderr, "typorium: %s\n", qUtf8Printable(line));
        std::fflush(stderr);
        std::_Exit(1);
    }
    const bool platformChatter = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
    if (!platformChatter)
        heldBack.append({type, context.file, context.line, context.function, context.category, message});
}

void passOnHeldBack()
{
    if (previousHandler) {
        for (const StartupMessage &held : std::as_const(heldBack))
            previousHandler(held.type, QMessageLogContext(held.file, held.line, held.function, held.category),
                            held.text);
    }
    heldBack.clear();
}

} // namespace

std::unique_ptr<QApplication> openDisplay(int &argc, char **argv, bool platformNamed)
{
    if (!platformNamed && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // Saying so in the user's language needs an application object,
        // though no display.
        int coreArgc = 1;
        const QCoreApplication saying(coreArgc, argv);
        languages::installTranslations();
        const QString line =
            QCoreApplication::translate("Display", "no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set");
        std::fprintf(stderr, "typorium: %s\n", qUtf8Printable(line));
        return nullptr;
    }
    // fontconfig reads its configuration and font caches, which the window
    // needs first thing, while the display is being opened.
    std::thread fontconfigStart([] { FcInit(); });
    previousHandler = qInstallMessageHandler(startupMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    passOnHeldBack();
    languages::installTranslations();
    fontconfigStart.join();
    QApplication::setApplicationName(QLatin1String(config::Name));
    QApplication::setApplicationVersion(QLatin1String(config::Version));
    QApplication::setOrganizationDomain(QLatin1String(config::OrganisationDomain));
    QApplication::setDesktopFileName(QLatin1String(config::AppId));
    return application;
}

} // namespace app
