#include "support.h"

#include "about/about_form.h"
#include "about/about_form_module.h"
#include "toolkit/colours.h"
#include "toolkit/picture_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace {

struct Scheme {
    const char *name;
    QColor window, windowText, base, text, highlight, highlightedText;
};

// Two dark schemes as desktops ship them: one whose highlight reads well on
// its window colour, and one whose highlight is meant only as a background.
const Scheme ClearDark{"dark, clear highlight", QColor(0x31, 0x36, 0x3b), QColor(0xef, 0xf0, 0xf1),
                       QColor(0x23, 0x26, 0x29), QColor(0xef, 0xf0, 0xf1), QColor(0x3d, 0xae, 0xe9),
                       QColor(0xff, 0xff, 0xff)};
const Scheme DeepDark{"dark, deep highlight", QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec),
                      QColor(0x2d, 0x2d, 0x2d), QColor(0xee, 0xee, 0xec), QColor(0x15, 0x53, 0x9e),
                      QColor(0xff, 0xff, 0xff)};

QPalette paletteOf(const Scheme &scheme)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, scheme.window);
    palette.setColor(QPalette::Button, scheme.window);
    palette.setColor(QPalette::WindowText, scheme.windowText);
    palette.setColor(QPalette::ButtonText, scheme.windowText);
    palette.setColor(QPalette::Base, scheme.base);
    palette.setColor(QPalette::Text, scheme.text);
    palette.setColor(QPalette::Highlight, scheme.highlight);
    palette.setColor(QPalette::HighlightedText, scheme.highlightedText);
    return palette;
}

// The desktop switching its colour scheme while the program runs; the old
// one comes back at the end.
class SchemeSwitch {
public:
    explicit SchemeSwitch(const QPalette &palette)
        : m_old(QApplication::palette())
    {
        QApplication::setPalette(palette);
        QApplication::processEvents();
    }
    ~SchemeSwitch() { QApplication::setPalette(m_old); }

private:
    QPalette m_old;
};

bool shows(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

toolkit::PictureBox &signatureOf(AboutForm &about)
{
    return *about.findChild<toolkit::PictureBox *>(QStringLiteral("Signature"));
}

} // namespace

TEST(Colours, ContrastRatioRunsFromOneToTwentyOne)
{
    const struct {
        QColor a, b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(118, 118, 118), Qt::white, 4.54},
        {QColor(0x15, 0x53, 0x9e), QColor(0x35, 0x35, 0x35), 1.61},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(toolkit::contrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString();
}

TEST(Palette, SpecimensFollowALiveSchemeChange)
{
    MainWindow window;
    window.list().setListIndex(1);
    toolkit::Label &plain = *window.specimen(0);
    toolkit::Label &selected = *window.specimen(1);
    ASSERT_EQ(selected.BackStyle(), 1);

    SchemeSwitch dark(paletteOf(ClearDark));
    const QImage plainShown = onScreen(plain);
    const QImage selectedShown = onScreen(selected);
    EXPECT_EQ(plainShown.pixelColor(0, 0), ClearDark.window);
    EXPECT_TRUE(shows(plainShown, ClearDark.windowText));
    EXPECT_EQ(selectedShown.pixelColor(0, 0), ClearDark.highlight);
    EXPECT_TRUE(shows(selectedShown, ClearDark.highlightedText));
    EXPECT_FALSE(shows(selectedShown, ClearDark.windowText));
    EXPECT_EQ(shownAt(onScreen(window.frame()), QPoint(window.frame().width() - 1, window.frame().height() - 1)),
              ClearDark.window);
}

TEST(Palette, TheAboutWindowTakesANewSchemeSignatureAndAll)
{
    MainWindow window;
    QTest::mouseClick(&window.button("AboutButton"), Qt::LeftButton);
    AboutForm &about = *window.form().aboutForm();
    const toolkit::PictureBox &signature = signatureOf(about);
    const QImage &picture = signature.Image();
    // A white pixel of the picture shows the window's colour, a black one the ink.
    QPoint white(-1, -1), black(-1, -1);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int red = qRed(picture.pixel(x, y));
            if (red == 255 && white.x() < 0)
                white = QPoint(x, y);
            if (red == 0 && black.x() < 0)
                black = QPoint(x, y);
        }
    ASSERT_GE(white.x(), 0);
    ASSERT_GE(black.x(), 0);
    const QPoint place(int(signature.Left()), int(signature.Top()));
    const QColor ink(6, 121, 6);

    SchemeSwitch dark(paletteOf(ClearDark));
    const QImage shown = about.grab().toImage();
    EXPECT_EQ(shownAt(shown, QPoint(1, 1)), ClearDark.window);
    EXPECT_EQ(shownAt(shown, place + white), ClearDark.window);
    EXPECT_EQ(shownAt(shown, place + black), ink);
    auto &url = *about.findChild<toolkit::TextBox *>(QStringLiteral("ProjectURL"));
    EXPECT_EQ(url.palette().color(QPalette::Base), ClearDark.window);
    EXPECT_EQ(url.palette().color(QPalette::Text), ClearDark.highlight);
    EXPECT_TRUE(shows(onScreen(url), ClearDark.highlight));
}

// The address is text in the highlight colour on the window's colour: it
// keeps that look wherever the scheme allows it, and stays readable where not.
TEST(Palette, TheProjectAddressStaysReadableInEveryScheme)
{
    const QPalette light = QApplication::palette();
    const struct {
        const char *name;
        QPalette palette;
        QColor expected;
    } cases[] = {
        {"light", light, light.color(QPalette::Highlight)},
        {ClearDark.name, paletteOf(ClearDark), ClearDark.highlight},
        {DeepDark.name, paletteOf(DeepDark), DeepDark.windowText},
    };
    AboutForm about(nullptr);
    about.Show();
    auto &url = *about.findChild<toolkit::TextBox *>(QStringLiteral("ProjectURL"));
    for (const auto &c : cases) {
        SchemeSwitch scheme(c.palette);
        const QColor text = url.palette().color(QPalette::Text);
        EXPECT_EQ(text, c.expected) << c.name;
        EXPECT_GE(toolkit::contrastRatio(text, url.palette().color(QPalette::Base)), toolkit::MinimumTextContrast)
            << c.name;
        EXPECT_TRUE(shows(onScreen(url), c.expected)) << c.name;
    }
}
