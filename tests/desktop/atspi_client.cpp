// A small assistive-technology client for the real-desktop tests: it finds a
// program's controls on the accessibility bus (AT-SPI), as a screen reader
// does, and presses a button the way one does.
//   atspi_client enable            turns accessibility on for the session,
//                                  as starting a screen reader does
//   atspi_client press APP BUTTON  presses the push button of that name in
//                                  the application of that name
//   atspi_client window APP TITLE  waits until the application has a window
//                                  of that name
//   atspi_client listen SECONDS    for that long, writes a line for each
//                                  object that takes the focus, as a screen
//                                  reader hears it: its role, a tab, its
//                                  name
// What it looks for may take a moment to appear: it polls for up to ten
// seconds. It says what it did on stdout and exits 0, or why not and exits 1.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

constexpr int PatienceMs = 10000;

const QString AccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");

// An accessible object: the bus name of its application and its path.
struct Ref {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const Ref &ref)
{
    argument.beginStructure();
    argument << ref.service << ref.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Ref &ref)
{
    argument.beginStructure();
    argument >> ref.service >> ref.path;
    argument.endStructure();
    return argument;
}

// The D-Bus signature a(sss) of an object's actions: name, description, key.
struct Action {
    QString name, description, keyBinding;
};

QDBusArgument &operator<<(QDBusArgument &argument, const Action &action)
{
    argument.beginStructure();
    argument << action.name << action.description << action.keyBinding;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Action &action)
{
    argument.beginStructure();
    argument >> action.name >> action.description >> action.keyBinding;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(Ref)
Q_DECLARE_METATYPE(Action)

namespace {

QDBusMessage call(const QDBusConnection &bus, const QString &service, const QString &path, const QString &interface,
                  const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, 2000);
}

// The session's accessibility bus, which the at-spi bus launcher runs.
std::optional<QDBusConnection> accessibilityBus()
{
    const QDBusReply<QString> address =
        call(QDBusConnection::sessionBus(), QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
             QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    if (!address.isValid()) {
        std::printf("no accessibility bus: %s\n", qPrintable(address.error().message()));
        return std::nullopt;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("a11y"));
    if (!bus.isConnected()) {
        std::printf("cannot connect to the accessibility bus at %s\n", qPrintable(address.value()));
        return std::nullopt;
    }
    return bus;
}

class Tree {
public:
    explicit Tree(const QDBusConnection &bus)
        : m_bus(bus)
    {
    }

    QList<Ref> children(const Ref &ref) const
    {
        const QDBusReply<QList<Ref>> reply =
            call(m_bus, ref.service, ref.path.path(), AccessibleInterface, QStringLiteral("GetChildren"));
        return reply.isValid() ? reply.value() : QList<Ref>();
    }

    QString name(const Ref &ref) const
    {
        const QDBusReply<QDBusVariant> reply =
            call(m_bus, ref.service, ref.path.path(), QStringLiteral("org.freedesktop.DBus.Properties"),
                 QStringLiteral("Get"), {AccessibleInterface, QStringLiteral("Name")});
        return reply.isValid() ? reply.value().variant().toString() : QString();
    }

    QString role(const Ref &ref) const
    {
        const QDBusReply<QString> reply =
            call(m_bus, ref.service, ref.path.path(), AccessibleInterface, QStringLiteral("GetRoleName"));
        return reply.isValid() ? reply.value() : QString();
    }

    // The running application of this name.
    std::optional<Ref> application(const QString &wanted) const
    {
        const Ref desktop{QStringLiteral("org.a11y.atspi.Registry"),
                          QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
        for (const Ref &app : children(desktop))
            if (name(app) == wanted)
                return app;
        return std::nullopt;
    }

    // The first object under `root`, depth first, that `matches`.
    std::optional<Ref> find(const Ref &root, const std::function<bool(const Ref &)> &matches) const
    {
        for (const Ref &child : children(root)) {
            if (matches(child))
                return child;
            if (const auto found = find(child, matches))
                return found;
        }
        return std::nullopt;
    }

    bool press(const Ref &button) const
    {
        const QDBusReply<QList<Action>> actions =
            call(m_bus, button.service, button.path.path(), QStringLiteral("org.a11y.atspi.Action"),
                 QStringLiteral("GetActions"));
        if (!actions.isValid())
            return false;
        for (int i = 0; i < actions.value().size(); ++i) {
            if (actions.value().at(i).name != QLatin1String("Press"))
                continue;
            const QDBusReply<bool> done =
                call(m_bus, button.service, button.path.path(), QStringLiteral("org.a11y.atspi.Action"),
                     QStringLiteral("DoAction"), {i});
            return done.isValid() && done.value();
        }
        return false;
    }

private:
    QDBusConnection m_bus;
};

// Tries `attempt` every 50 ms until it succeeds or patience runs out.
bool patiently(const std::function<bool()> &attempt)
{
    const QDeadlineTimer deadline(PatienceMs);
    while (!attempt()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// Writes what takes the focus, as the accessibility bus reports it.
class FocusListener : public QObject {
    Q_OBJECT
public:
    explicit FocusListener(const QDBusConnection &bus)
        : m_bus(bus)
        , m_tree(bus)
    {
    }

public slots:
    void stateChanged(const QDBusMessage &event)
    {
        // (state, gained, 0, data, properties): "focused" and 1 when the
        // object takes the focus.
        const QVariantList arguments = event.arguments();
        if (arguments.size() < 2 || arguments.at(0).toString() != QLatin1String("focused") ||
            arguments.at(1).toInt() != 1)
            return;
        const Ref source{event.service(), QDBusObjectPath(event.path())};
        std::printf("%s\t%s\n", qPrintable(m_tree.role(source)), qPrintable(m_tree.name(source)));
        std::fflush(stdout);
    }

private:
    QDBusConnection m_bus;
    Tree m_tree;
};

int listen(const QDBusConnection &bus, int seconds)
{
    // Programs send only the events that some client has asked the
    // registry for.
    const QDBusMessage registered =
        call(bus, QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
             QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"),
             {QStringLiteral("object:state-changed:focused")});
    if (registered.type() == QDBusMessage::ErrorMessage) {
        std::printf("cannot listen for focus events: %s\n", qPrintable(registered.errorMessage()));
        return 1;
    }
    FocusListener listener(bus);
    QDBusConnection connection(bus);
    if (!connection.connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"),
                            QStringLiteral("StateChanged"), &listener, SLOT(stateChanged(QDBusMessage)))) {
        std::printf("cannot listen for focus events\n");
        return 1;
    }
    std::printf("listening\n");
    std::fflush(stdout);
    QTimer::singleShot(seconds * 1000, QCoreApplication::instance(), &QCoreApplication::quit);
    return QCoreApplication::exec();
}

int enable()
{
    const QDBusMessage reply =
        call(QDBusConnection::sessionBus(), QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
             QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
             {QStringLiteral("org.a11y.Status"), QStringLiteral("IsEnabled"), QVariant::fromValue(QDBusVariant(true))});
    if (reply.type() == QDBusMessage::ErrorMessage) {
        std::printf("cannot turn accessibility on: %s\n", qPrintable(reply.errorMessage()));
        return 1;
    }
    std::printf("accessibility is on\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    qDBusRegisterMetaType<Ref>();
    qDBusRegisterMetaType<QList<Ref>>();
    qDBusRegisterMetaType<Action>();
    qDBusRegisterMetaType<QList<Action>>();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments == QStringList{QStringLiteral("enable")})
        return enable();
    const bool listening = arguments.size() == 2 && arguments[0] == QLatin1String("listen");
    if (!listening && (arguments.size() != 3 ||
                       (arguments[0] != QLatin1String("press") && arguments[0] != QLatin1String("window")))) {
        std::fprintf(stderr, "usage: atspi_client enable | press APP BUTTON | window APP TITLE | listen SECONDS\n");
        return 2;
    }
    const auto bus = accessibilityBus();
    if (!bus)
        return 1;
    if (listening)
        return listen(*bus, arguments[1].toInt());
    const Tree tree(*bus);
    const QString &appName = arguments[1];
    const QString &wanted = arguments[2];
    std::optional<Ref> app;
    if (!patiently([&] { return (app = tree.application(appName)).has_value(); })) {
        std::printf("no application named \"%s\" on the accessibility bus\n", qPrintable(appName));
        return 1;
    }
    if (arguments[0] == QLatin1String("window")) {
        const bool shown = patiently([&] {
            const QList<Ref> windows = tree.children(*app);
            return std::any_of(windows.begin(), windows.end(), [&](const Ref &w) { return tree.name(w) == wanted; });
        });
        std::printf(shown ? "%s has a window named \"%s\"\n" : "%s has no window named \"%s\"\n", qPrintable(appName),
                    qPrintable(wanted));
        return shown ? 0 : 1;
    }
    std::optional<Ref> button;
    const bool found = patiently([&] {
        button = tree.find(*app, [&](const Ref &ref) {
            return tree.role(ref) == QLatin1String("push button") && tree.name(ref) == wanted;
        });
        return button.has_value();
    });
    if (!found) {
        std::printf("%s has no push button named \"%s\"\n", qPrintable(appName), qPrintable(wanted));
        return 1;
    }
    if (!tree.press(*button)) {
        std::printf("the button \"%s\" of %s did not take the Press action\n", qPrintable(wanted), qPrintable(appName));
        return 1;
    }
    std::printf("pressed \"%s\" in %s\n", qPrintable(wanted), qPrintable(appName));
    return 0;
}

#include "atspi_client.moc"
