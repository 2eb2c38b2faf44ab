#include "support.h"

#include "about/about_form.h"
#include "about/about_form_module.h"
#include "toolkit/colours.h"
#include "toolkit/picture_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScopeGuard>
#include <QTest>

namespace {

struct Scheme {
    const char *name;
    QColor window, windowText, base, text, highlight, highlightedText;
};

// Two dark schemes as desktops ship them: one whose highlight reads well on
// its window colour, and one whose highlight is meant only as a background.
const Scheme ClearDark{"dark, clear highlight",  QColor(0x31, 0x36, 0x3b), QColor(0xef, 0xf0, 0xf1),
                       QColor(0x23, 0x26, 0x29), QColor(0xef, 0xf0, 0xf1), QColor(0x3d, 0xae, 0xe9),
                       QColor(0xff, 0xff, 0xff)};
const Scheme DeepDark{"dark, deep highlight",   QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec),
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

// Where the About window shows the first pixel of its signature picture
// with this red byte (0 black, 255 white); the picture has both.
QPoint signaturePixel(AboutForm &about, int red)
{
    const toolkit::PictureBox &signature = signatureOf(about);
    const QImage &picture = signature.Image();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qRed(picture.pixel(x, y)) == red)
                return QPoint(int(signature.Left()) + x, int(signature.Top()) + y);
    ADD_FAILURE() << "no pixel of red " << red;
    return {};
}

} // namespace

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
    const QPoint white = signaturePixel(about, 255);
    const QPoint black = signaturePixel(about, 0);
    const QColor ink(6, 121, 6);

    SchemeSwitch dark(paletteOf(ClearDark));
    const QImage shown = about.grab().toImage();
    EXPECT_EQ(shownAt(shown, QPoint(1, 1)), ClearDark.window);
    EXPECT_EQ(shownAt(shown, white), ClearDark.window);
    EXPECT_EQ(shownAt(shown, black), ink);
    auto &url = *about.findChild<toolkit::TextBox *>(QStringLiteral("ProjectURL"));
    EXPECT_EQ(url.palette().color(QPalette::Base), ClearDark.window);
    EXPECT_EQ(url.palette().color(QPalette::Text), ClearDark.highlight);
    EXPECT_TRUE(shows(onScreen(url), ClearDark.highlight));
}

// Some schemes give inactive windows a window colour of their own: the About
// window's signature and address go along when it goes inactive and back.
TEST(Palette, AnInactiveWindowKeepsItsSignatureOnItsOwnColour)
{
    const QColor active(Qt::white);
    const QColor inactive(0xc8, 0xc8, 0xc8);
    QPalette scheme = QApplication::palette();
    scheme.setColor(QPalette::Active, QPalette::Window, active);
    scheme.setColor(QPalette::Inactive, QPalette::Window, inactive);
    SchemeSwitch switched(scheme);
    MainWindow window;
    QTest::mouseClick(&window.button("AboutButton"), Qt::LeftButton);
    AboutForm &about = *window.form().aboutForm();
    auto &url = *about.findChild<toolkit::TextBox *>(QStringLiteral("ProjectURL"));
    const QPoint white = signaturePixel(about, 255);
    const struct {
        QWidget *activated;
        bool aboutActive;
        QColor background;
    } states[] = {{&about, true, active}, {&window.form(), false, inactive}, {&about, true, active}};
    for (const auto &state : states) {
        QApplication::setActiveWindow(state.activated);
        QApplication::processEvents();
        ASSERT_EQ(about.isActiveWindow(), state.aboutActive);
        const QImage shown = about.grab().toImage();
        EXPECT_EQ(shownAt(shown, QPoint(1, 1)), state.background) << state.aboutActive;
        EXPECT_EQ(shownAt(shown, white), state.background) << state.aboutActive;
        EXPECT_EQ(url.palette().color(QPalette::Base), state.background) << state.aboutActive;
    }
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

// Some platform themes give text boxes a palette of their own, set right
// after the application's: a box's palette then comes from it and no longer
// changes when its window takes the new scheme, later, from a posted event.
// The address must still end up in its window's new colours.
TEST(Palette, TheAddressFollowsItsWindowWhenTheThemeGivesTextBoxesTheirOwnPalette)
{
    AboutForm about(nullptr);
    about.Show();
    QApplication::processEvents();
    auto &url = *about.findChild<toolkit::TextBox *>(QStringLiteral("ProjectURL"));
    // The application's palette drops the text boxes' own again, whatever
    // the assertions below do.
    const auto restore = qScopeGuard([light = QApplication::palette()] { QApplication::setPalette(light); });
    const QPalette dark = paletteOf(ClearDark);
    QApplication::setPalette(dark);
    QApplication::setPalette(dark, "QLineEdit");
    QApplication::processEvents();
    ASSERT_EQ(about.palette().color(QPalette::Window), ClearDark.window);
    EXPECT_EQ(url.palette().color(QPalette::Base), ClearDark.window);
    EXPECT_EQ(url.palette().color(QPalette::Text), ClearDark.highlight);
    EXPECT_TRUE(shows(onScreen(url), ClearDark.highlight));
}
