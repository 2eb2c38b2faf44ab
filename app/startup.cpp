#include "app/startup.h"

#include <QByteArray>
#include <QEvent>
#include <QList>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace app {

namespace {

QtMessageHandler previousHandler = nullptr;
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here: the event loop does the rest.
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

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
        std::fprintf(stderr, "typorium: cannot open a display (is DISPLAY or WAYLAND_DISPLAY set to a running one?)\n");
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

bool platformNamed(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

// A window paints its controls in the same pass as itself and hands the
// result to the display right after, so the first turn of the event loop
// after its first paint finds it fully painted.
class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

std::unique_ptr<QApplication> openDisplay(int &argc, char **argv)
{
    if (!platformNamed(argc, argv) && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "typorium: no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
        return nullptr;
    }
    // fontconfig reads its configuration and font caches, which the window
    // needs first thing, while the display is being opened.
    std::thread fontconfigStart([] { FcInit(); });
    previousHandler = qInstallMessageHandler(startupMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    passOnHeldBack();
    fontconfigStart.join();
    QApplication::setApplicationName(QStringLiteral("Typorium"));
    QApplication::setApplicationVersion(QStringLiteral(TYPORIUM_VERSION));
    QApplication::setOrganizationDomain(QStringLiteral("typorium.example.org"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Typorium"));
    return application;
}

void closeOnTerminationSignals(QWidget &window)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(signalPipe[1], &byte, 1);
        window.close();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

bool exitAfterFirstPaintAsked(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("TYPORIUM_EXIT_AFTER_FIRST_PAINT"))
        return true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--exit-after-first-paint") == 0)
            return true;
    }
    return false;
}

void exitAfterFirstPaint(QWidget &window)
{
    window.installEventFilter(new FirstPaintWatch(&window));
}

} // namespace app
