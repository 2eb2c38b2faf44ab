// Page Down as a user presses it in the real program, and quitting it: the
// program under an X server with a window manager (bench/page-down.sh
// starts Xvfb and openbox), its window maximised, the list clicked, then
// Page Down pressed through XTest again and again, one press every
// INTERVAL milliseconds (the first, which only moves to the last row
// shown, not counted), and at the end Ctrl+Q. For each press, the time
// from the key to the window's last change of pixels (X DAMAGE), the CPU
// time the process used (all its threads) from the key to the next one,
// and how much of that came after the window had settled; for the quit,
// the time from the key until the window is gone and until the process
// has exited. Programs named one after the other, split by --, run in
// turn, round by round, so that the machine's drift falls on them alike.
//   typorium_page_down PRESSES INTERVAL ROUNDS PROGRAM [ARGS...] [-- PROGRAM [ARGS...]]...

#include "process_cpu.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// No change of pixels for this long after a step means the window has
// settled, milliseconds.
constexpr int Quiet = 400;
// Longest wait for the window to show or the process to end, milliseconds.
constexpr int Patience = 30000;
// Where the list is clicked to give it the keyboard, in the window's
// pixels: on its first rows.
constexpr int ListX = 40;
constexpr int ListY = 80;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// CPU time of the whole process so far, threads that have ended included,
// milliseconds, to the clock tick: the check on the sum of the live ones.
double processCpuMilliseconds(pid_t pid)
{
    FILE *file = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (!file)
        return 0;
    char line[4096] = {};
    const size_t got = std::fread(line, 1, sizeof line - 1, file);
    std::fclose(file);
    line[got] = '\0';
    // The fields after the command's name, which may hold spaces.
    const char *rest = std::strrchr(line, ')');
    if (!rest)
        return 0;
    unsigned long long user = 0, system = 0;
    if (std::sscanf(rest + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &user, &system) != 2)
        return 0;
    return (user + system) * 1000.0 / ::sysconf(_SC_CLK_TCK);
}

struct Press {
    double onScreen = 0;
    double cpu = 0;
    double cpuSettled = 0;
};

struct Run {
    std::vector<Press> presses;
    double cpuFromStat = 0;
    double windowGone = 0;
    double exited = 0;
};

class Session {
public:
    explicit Session(Display *display)
        : m_display(display)
    {
        int error = 0;
        if (!XDamageQueryExtension(m_display, &m_damageEvents, &error))
            throw "the X server has no DAMAGE extension";
        int event = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(m_display, &event, &error, &major, &minor))
            throw "the X server has no XTEST extension";
        m_root = DefaultRootWindow(m_display);
    }

    bool run(std::vector<char *> argv, int presses, int interval, Run &run)
    {
        m_gone = false;
        m_pid = start(argv);
        if (m_pid <= 0)
            return false;
        const bool done = drive(presses, interval, run);
        if (!done)
            ::kill(m_pid, SIGKILL);
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
        // The window's damage went with it.
        m_damage = 0;
        m_window = 0;
        XSync(m_display, True);
        return done;
    }

private:
    static pid_t start(std::vector<char *> argv)
    {
        argv.push_back(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::execvp(argv[0], argv.data());
            std::perror(argv[0]);
            ::_exit(127);
        }
        return pid;
    }

    bool drive(int presses, int interval, Run &run)
    {
        if (!findWindow())
            return false;
        XSelectInput(m_display, m_window, StructureNotifyMask);
        m_damage = XDamageCreate(m_display, m_window, XDamageReportRawRectangles);
        maximise();
        settle();
        click(ListX, ListY);
        // Away from the list and the specimens, so that no tooltip shows.
        XTestFakeMotionEvent(m_display, -1, 0, 0, CurrentTime);
        XFlush(m_display);
        settle();

        // The first press only moves to the last row shown; the others
        // scroll a page on, to families not shown before.
        const KeyCode pageDown = XKeysymToKeycode(m_display, XK_Next);
        key(pageDown);
        settle();
        const double statBefore = processCpuMilliseconds(m_pid);
        for (int i = 0; i < presses; ++i) {
            const auto pressed = Clock::now();
            const double cpuBefore = threadsCpuMilliseconds(m_pid);
            key(pageDown);
            m_lastDamage.reset();
            waitUntil(pressed + std::chrono::milliseconds(interval));
            Press press;
            press.cpu = threadsCpuMilliseconds(m_pid) - cpuBefore;
            if (m_lastDamage) {
                press.onScreen = millisecondsBetween(pressed, *m_lastDamage);
                press.cpuSettled = threadsCpuMilliseconds(m_pid) - m_cpuAtLastDamage;
            }
            run.presses.push_back(press);
        }
        run.cpuFromStat = (processCpuMilliseconds(m_pid) - statBefore) / presses;

        const KeyCode control = XKeysymToKeycode(m_display, XK_Control_L);
        const KeyCode q = XKeysymToKeycode(m_display, XK_q);
        const auto quit = Clock::now();
        XTestFakeKeyEvent(m_display, control, True, CurrentTime);
        key(q);
        XTestFakeKeyEvent(m_display, control, False, CurrentTime);
        XFlush(m_display);
        std::optional<Clock::time_point> gone;
        while (millisecondsBetween(quit, Clock::now()) < Patience) {
            if (!gone && windowGoneBy(quit + std::chrono::milliseconds(1)))
                gone = Clock::now();
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                const auto exited = Clock::now();
                m_pid = 0;
                run.exited = millisecondsBetween(quit, exited);
                run.windowGone = millisecondsBetween(quit, gone.value_or(exited));
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
            if (gone)
                ::usleep(200);
        }
        return false;
    }

    // The program's first window that the window manager lists, once it
    // is mapped.
    bool findWindow()
    {
        const auto start = Clock::now();
        const Atom clients = XInternAtom(m_display, "_NET_CLIENT_LIST", False);
        const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
        while (millisecondsBetween(start, Clock::now()) < Patience) {
            for (const Window window : windowsOf(m_root, clients, XA_WINDOW)) {
                const std::vector<unsigned long> pid = propertyOf(window, pidAtom, XA_CARDINAL);
                XWindowAttributes attributes;
                if (!pid.empty() && pid_t(pid.front()) == m_pid &&
                    XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable) {
                    m_window = window;
                    return true;
                }
            }
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = 0;
                return false;
            }
            ::usleep(10000);
        }
        return false;
    }

    std::vector<Window> windowsOf(Window window, Atom property, Atom type)
    {
        const std::vector<unsigned long> values = propertyOf(window, property, type);
        return std::vector<Window>(values.begin(), values.end());
    }

    std::vector<unsigned long> propertyOf(Window window, Atom property, Atom type)
    {
        Atom actual = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        std::vector<unsigned long> values;
        if (XGetWindowProperty(m_display, window, property, 0, 1024, False, type, &actual, &format, &count, &after,
                               &data) == Success &&
            data && format == 32) {
            const auto *longs = reinterpret_cast<const unsigned long *>(data);
            values.assign(longs, longs + count);
        }
        if (data)
            XFree(data);
        return values;
    }

    void sendToRoot(const char *message, long first, long second, long third)
    {
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = m_window;
        event.xclient.message_type = XInternAtom(m_display, message, False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = first;
        event.xclient.data.l[1] = second;
        event.xclient.data.l[2] = third;
        XSendEvent(m_display, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(m_display);
    }

    void maximise()
    {
        // 1: add the states; 1 again: from a program, not a pager.
        sendToRoot("_NET_WM_STATE", 1, long(XInternAtom(m_display, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
                   long(XInternAtom(m_display, "_NET_WM_STATE_MAXIMIZED_HORZ", False)));
        sendToRoot("_NET_ACTIVE_WINDOW", 1, CurrentTime, 0);
    }

    void click(int x, int y)
    {
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, m_window, m_root, x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(m_display, -1, rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XFlush(m_display);
    }

    void key(KeyCode code)
    {
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        XFlush(m_display);
    }

    // Until the window has not changed for a while.
    void settle()
    {
        m_lastDamage = Clock::now();
        for (;;) {
            const auto quietFrom = *m_lastDamage + std::chrono::milliseconds(Quiet);
            if (Clock::now() >= quietFrom)
                return;
            waitUntil(quietFrom);
        }
    }

    // Takes the X server's events until `until`: the last change of the
    // window's pixels, and the process's CPU time then.
    void waitUntil(Clock::time_point until)
    {
        for (;;) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (event.type == m_damageEvents + XDamageNotify) {
                    m_lastDamage = Clock::now();
                    m_cpuAtLastDamage = threadsCpuMilliseconds(m_pid);
                } else if (event.type == DestroyNotify || event.type == UnmapNotify) {
                    m_gone = true;
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0)
                return;
            pollfd connection = {ConnectionNumber(m_display), POLLIN, 0};
            ::poll(&connection, 1, int(left));
        }
    }

    bool windowGoneBy(Clock::time_point until)
    {
        waitUntil(until);
        return m_gone;
    }

    Display *m_display;
    int m_damageEvents = 0;
    Window m_root = 0;
    Window m_window = 0;
    Damage m_damage = 0;
    pid_t m_pid = 0;
    bool m_gone = false;
    std::optional<Clock::time_point> m_lastDamage;
    double m_cpuAtLastDamage = 0;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double mean(const std::vector<double> &values)
{
    double sum = 0;
    for (const double value : values)
        sum += value;
    return values.empty() ? 0 : sum / values.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s PRESSES INTERVAL ROUNDS PROGRAM [ARGS...] [-- PROGRAM [ARGS...]]...\n",
                     argv[0]);
        return 2;
    }
    const int presses = std::max(1, std::atoi(argv[1]));
    const int interval = std::max(Quiet, std::atoi(argv[2]));
    const int rounds = std::max(1, std::atoi(argv[3]));
    std::vector<std::vector<char *>> programs(1);
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            programs.emplace_back();
        else
            programs.back().push_back(argv[i]);
    }
    if (std::any_of(programs.begin(), programs.end(), [](const auto &program) { return program.empty(); })) {
        std::fprintf(stderr, "%s: an empty program between the --\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 1;
    }
    std::vector<std::vector<Run>> runs(programs.size());
    try {
        Session session(display);
        for (int round = 0; round < rounds; ++round) {
            for (size_t p = 0; p < programs.size(); ++p) {
                Run run;
                if (!session.run(programs[p], presses, interval, run)) {
                    std::fprintf(stderr, "%s: %s did not show its window, or quit uncleanly\n", argv[0],
                                 programs[p][0]);
                    return 1;
                }
                runs[p].push_back(run);
            }
        }
    } catch (const char *why) {
        std::fprintf(stderr, "%s: %s\n", argv[0], why);
        return 1;
    }
    std::printf("%d rounds of %d Page Down presses, one every %d ms, maximised, then Ctrl+Q\n", rounds, presses,
                interval);
    std::printf("  %9s %9s %9s %9s %9s %9s   %s\n", "on screen", "CPU", "settled", "CPU stat", "gone", "exit",
                "program");
    for (size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> onScreen, cpu, settled, stat, gone, exited;
        for (const Run &run : runs[p]) {
            for (const Press &press : run.presses) {
                onScreen.push_back(press.onScreen);
                cpu.push_back(press.cpu);
                settled.push_back(press.cpuSettled);
            }
            stat.push_back(run.cpuFromStat);
            gone.push_back(run.windowGone);
            exited.push_back(run.exited);
        }
        std::string command;
        for (const char *word : programs[p])
            command += (command.empty() ? "" : " ") + std::string(word);
        std::printf("  %6.1f ms %6.1f ms %6.1f ms %6.1f ms %6.0f ms %6.0f ms   %s\n", median(onScreen), mean(cpu),
                    mean(settled), mean(stat), median(gone), median(exited), command.c_str());
    }
    std::printf(
        "on screen: median, key to the window's last change of pixels; CPU: mean per press, all threads,\n"
        "key to the next key; settled: of it, after that last change; CPU stat: the same from /proc/PID/stat,\n"
        "ended threads included; gone, exit: median, Ctrl+Q to the window unmapped and to the process's exit\n");
    XCloseDisplay(display);
    return 0;
}
