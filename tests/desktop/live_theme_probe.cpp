// The live-theme test's driver. With the qt6ct platform theme and a private
// configuration folder it opens the main window with its first font
// highlighted and the About window over it, makes the main window the active
// one, then switches qt6ct's colour scheme from airy to darker and back the
// way qt6ct's own settings tool saves (a new file renamed into place), and
// after each switch reads back from the X server what the screen shows: the
// address strip, the signature's background and ink, and the highlighted
// specimen. One line per scheme on stdout; the exit status is 0 only when
// every scheme showed right.

#include "font_browser/typorium.h"
#include "testing/controls.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QSaveFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// What the two schemes (/usr/share/qt6ct/colors) should show. The main
// window is the active one, so the About window takes the scheme's inactive
// colours and the highlighted specimen its active highlight. In both
// schemes the highlight barely stands out on the window colour, so the
// address is written in the window's text colour instead.
struct Scheme {
    const char *name;
    QColor activeWindow;
    QColor aboutWindow;
    QColor addressText;
    QColor highlight;
};
const Scheme Airy{"airy", QColor(0xff, 0xff, 0xff), QColor(0xc8, 0xc8, 0xc8), QColor(0x32, 0x32, 0x32),
                  QColor(0x09, 0x86, 0xd3)};
const Scheme Darker{"darker", QColor(0x22, 0x20, 0x20), QColor(0x22, 0x20, 0x20), QColor(0xff, 0xff, 0xff),
                    QColor(0x12, 0x60, 0x8a)};
const QColor Ink(0x06, 0x79, 0x06);

constexpr int SchemeSwitchTimeoutMs = 20000;
constexpr int RepaintTimeoutMs = 5000;

void writeScheme(const QString &configHome, const Scheme &scheme)
{
    // As qt6ct's tool saves (QSettings): a new file beside the old one,
    // renamed over it, which the theme's watcher of the folder sees.
    QDir(configHome).mkpath(QStringLiteral("qt6ct"));
    QSaveFile file(configHome + QStringLiteral("/qt6ct/qt6ct.conf"));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(2);
    }
    file.write(QStringLiteral("[Appearance]\n"
                              "color_scheme_path=/usr/share/qt6ct/colors/%1.conf\n"
                              "custom_palette=true\n"
                              "style=Fusion\n"
                              "[Fonts]\n"
                              "general=\"DejaVu Sans,9,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n"
                              "fixed=\"DejaVu Sans Mono,9,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n")
                   .arg(QLatin1String(scheme.name))
                   .toUtf8());
    file.commit();
}

// The screen's pixels over the part of a control that its window shows (the
// address strip reaches past the About window's edges), as the X server
// holds them.
QImage onScreen(const QWidget &control)
{
    const QWidget &window = *control.window();
    const QRect shown = QRect(control.mapTo(&window, QPoint(0, 0)), control.size()) & window.rect();
    const QPoint origin = window.mapToGlobal(shown.topLeft());
    return control.screen()->grabWindow(0, origin.x(), origin.y(), shown.width(), shown.height()).toImage();
}

// The colours of a picture, most common first.
QList<QColor> coloursByCount(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QList<QRgb> colours = counts.keys();
    std::sort(colours.begin(), colours.end(), [&](QRgb a, QRgb b) { return counts[a] > counts[b]; });
    QList<QColor> result;
    for (const QRgb colour : colours)
        result.append(QColor(colour));
    return result;
}

// A point of the signature picture whose red byte, and its neighbours', is
// this one: its colour on screen holds at any scale.
QPoint signaturePoint(const toolkit::PictureBox &signature, int red)
{
    const QImage &picture = signature.Image();
    for (int y = 1; y + 1 < picture.height(); ++y)
        for (int x = 1; x + 1 < picture.width(); ++x) {
            bool uniform = true;
            for (int dy = -1; dy <= 1 && uniform; ++dy)
                for (int dx = -1; dx <= 1 && uniform; ++dx)
                    uniform = qRed(picture.pixel(x + dx, y + dy)) == red;
            if (uniform)
                return QPoint(int(signature.Left()) + x, int(signature.Top()) + y);
        }
    return QPoint(-1, -1);
}

struct Seen {
    QColor addressBack, addressText, signatureBack, signatureInk, specimenBack;
    bool operator==(const Seen &) const = default;
};

class Probe {
public:
    explicit Probe(Typorium &window)
        : m_window(window)
        , m_controls(window)
    {
    }

    bool open()
    {
        m_window.Show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            return fail("the main window was never shown");
        toolkit::ListBox &list = m_controls.list();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
        QTest::mouseClick(&m_controls.button("AboutButton"), Qt::LeftButton);
        if (!m_window.aboutForm() || !QTest::qWaitForWindowExposed(m_window.aboutForm()))
            return fail("the About window was never shown");
        if (!QTest::qWaitFor([&] { return mainWindowActive(); }))
            return fail("the window manager never made the main window active");
        return true;
    }

    // Asks for the main window to be the active one until it is: the About
    // window, new, asks for the focus too, and may have its turn after ours.
    bool mainWindowActive()
    {
        if (m_window.isActiveWindow())
            return true;
        m_window.activateWindow();
        return false;
    }

    Seen seen() const
    {
        AboutForm &about = *m_window.aboutForm();
        const auto &url = *about.findChild<toolkit::TextBox *>(QStringLiteral("ProjectURL"));
        const auto &signature = *about.findChild<toolkit::PictureBox *>(QStringLiteral("Signature"));
        const toolkit::Label &specimen = *m_controls.specimen(0);
        const QList<QColor> address = coloursByCount(onScreen(url));
        const QImage aboutShown = onScreen(about);
        const qreal ratio = aboutShown.devicePixelRatio();
        const auto at = [&](QPoint point) { return aboutShown.pixelColor((QPointF(point) * ratio).toPoint()); };
        return {address.value(0), address.value(1), at(signaturePoint(signature, 255)),
                at(signaturePoint(signature, 0)), coloursByCount(onScreen(specimen)).value(0)};
    }

    // Waits for the theme to take the scheme and the windows to show it.
    bool shows(const Scheme &scheme, int schemeTimeout)
    {
        const bool taken = QTest::qWaitFor(
            [&] { return QApplication::palette().color(QPalette::Active, QPalette::Window) == scheme.activeWindow; },
            schemeTimeout);
        const Seen expected{scheme.aboutWindow, scheme.addressText, scheme.aboutWindow, Ink, scheme.highlight};
        Seen got;
        const bool right = taken && QTest::qWaitFor([&] { return mainWindowActive() && (got = seen()) == expected; },
                                                    RepaintTimeoutMs);
        std::printf("%s: %s; address %s on %s, signature %s on %s, highlighted specimen %s\n", scheme.name,
                    !taken  ? "the theme never took it"
                    : right ? "right"
                            : "WRONG",
                    qPrintable(got.addressText.name()), qPrintable(got.addressBack.name()),
                    qPrintable(got.signatureInk.name()), qPrintable(got.signatureBack.name()),
                    qPrintable(got.specimenBack.name()));
        if (!right)
            std::printf("  expected address %s on %s, signature %s on %s, highlighted specimen %s\n",
                        qPrintable(expected.addressText.name()), qPrintable(expected.addressBack.name()),
                        qPrintable(expected.signatureInk.name()), qPrintable(expected.signatureBack.name()),
                        qPrintable(expected.specimenBack.name()));
        std::fflush(stdout);
        return right;
    }

private:
    static bool fail(const char *what)
    {
        std::printf("%s\n", what);
        return false;
    }

    Typorium &m_window;
    MainWindowControls m_controls;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir configHome;
    if (!configHome.isValid())
        return 2;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    writeScheme(configHome.path(), Airy);
    QApplication application(argc, argv);

    Typorium window;
    Probe probe(window);
    if (!probe.open())
        return 1;
    // A theme that did not load leaves Qt's own palette: nothing to switch.
    bool right = probe.shows(Airy, 0);
    for (const Scheme *scheme : {&Darker, &Airy}) {
        writeScheme(configHome.path(), *scheme);
        right = probe.shows(*scheme, SchemeSwitchTimeoutMs) && right;
    }
    return right ? 0 : 1;
}
