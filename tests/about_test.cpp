/*
 * Checks the About window: how it tints its signature picture, what its controls say, how the main
 * window opens and reuses it, and how its address is opened by mouse or key. Cases that need the
 * tint set up the form before Show, because loading and tinting happen then, and afterwards read
 * painted pixels. Controls are found by object name, so those names are part of what is tested.
 * UrlCatcher takes the desktop's place for one URL scheme and has to live across the clicks or
 * keys whose openings it counts.
 */
#include "bracketing_translator.h"
#include "support.h"

#include "about/about_form.h"
#include "about/about_form_module.h"
#include "toolkit/picture_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

namespace {

// Stands in for the desktop's browser: records what it is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(const QString &scheme)
        : m_scheme(scheme)
    {
        // The slot is given as a string and looked up at run time, so renaming it still compiles
        // but then catches nothing.
        QDesktopServices::setUrlHandler(m_scheme, this, "open");
    }
    // Handlers belong to the whole process and are kept by scheme: catchers for two schemes can
    // live side by side, and one left registered would reach into later cases.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(m_scheme); }
    // Grows in order of arrival and is not emptied between steps, so the sizes that cases check
    // are running totals.
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }

private:
    QString m_scheme;
};

// Renders the window with its visible children off screen, so the colour is what ends up painted,
// not what some property holds.
QColor paintedAt(QWidget &window, QPoint point)
{
    return shownAt(window.grab().toImage(), point);
}

// Looks the box up by object name on every call and dereferences what it finds, so a form whose
// box has been renamed must not be passed here again.
toolkit::PictureBox &signatureOf(AboutForm &about)
{
    return *about.findChild<toolkit::PictureBox *>(QStringLiteral("Signature"));
}

} // namespace

TEST(Tint, ChannelsMixInkAndBackgroundByTheRedByte)
{
    // Background with red and blue unlike each other; ink is (6, 121, 6).
    const QColor background(10, 20, 200);
    // Each expected channel is (red * background + (255 - red) * ink) / 255, rounded. For red 128
    // that is (1280 + 762) / 255 = 8.01, (2560 + 15367) / 255 = 70.3 and (25600 + 762) / 255 =
    // 103.4, hence (8, 70, 103).
    const struct {
        QRgb source;
        QColor painted;
    } cases[] = {
        {qRgb(255, 255, 255), background}, // white: exactly the background
        {qRgb(0, 0, 0), QColor(6, 121, 6)}, // black: exactly the ink
        {qRgb(128, 128, 128), QColor(8, 70, 103)}, // half and half, ties to even
        {qRgb(0, 255, 255), QColor(6, 121, 6)}, // only red counts
        {qRgb(255, 0, 0), background},
    };
    // One row with a pixel per case, so case i is painted i pixels to the right of the signature's
    // left edge.
    QImage picture(int(std::size(cases)), 1, QImage::Format_RGB32);
    for (int i = 0; i < int(std::size(cases)); ++i)
        picture.setPixel(i, 0, cases[i].source);

    AboutForm about(nullptr);
    QPalette palette = about.palette();
    // The window colour is the background of the mix, so both the palette and the picture must be
    // in place before Show.
    palette.setColor(QPalette::Window, background);
    about.setPalette(palette);
    signatureOf(about).setPicture(picture);
    about.Show();
    QApplication::processEvents();

    const toolkit::PictureBox &signature = signatureOf(about);
    // The box stays hidden and only supplies the picture and its position; the colours read below
    // at that place do not come from the box itself.
    EXPECT_FALSE(signature.isVisible());
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(paintedAt(about, QPoint(int(signature.Left()) + i, int(signature.Top()))), cases[i].painted) << i;
}

TEST(Tint, ChannelMathStaysInRangeForEveryByte)
{
    for (int red = 0; red < 256; ++red) {
        // With background 255 and ink 0 the exact mix equals the red byte, so the result may
        // differ by rounding only: half a step, plus a sliver for floating point.
        const auto mixed = AboutFormModule::tintChannel(std::uint8_t(red), 255, 0);
        EXPECT_NEAR(mixed, red, 0.5 + 1e-9) << red;
    }
    // The ends must be exact, and 17 and 121 differ so that swapping background and ink would
    // show.
    EXPECT_EQ(AboutFormModule::tintChannel(0, 17, 121), 121);
    EXPECT_EQ(AboutFormModule::tintChannel(255, 17, 121), 17);
}

TEST(About, TheShippedSignatureIsAnOpaqueGreyscalePicture)
{
    AboutForm about(nullptr);
    const QImage &picture = signatureOf(about).Image();
    ASSERT_EQ(picture.size(), QSize(207, 42));
    // Guards against a blank picture: an all-white one would pass the grey check and then tint to
    // plain background.
    bool anyDark = false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            ASSERT_EQ(qAlpha(p), 255);
            // The tint reads the red byte alone, so detail held only in green or blue would be
            // lost.
            ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
            anyDark = anyDark || qRed(p) < 64;
        }
    EXPECT_TRUE(anyDark);
    EXPECT_EQ(signatureOf(about).Width(), 207);
}

TEST(About, DesignValues)
{
    AboutForm about(nullptr);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about.size(), QSize(254, 137));
    // Equal limits keep the user from resizing the window.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(about.findChild<toolkit::Label *>(QStringLiteral("ProjectTitle"))->Caption(), QStringLiteral("Typorium"));
    EXPECT_EQ(about.findChild<toolkit::Label *>(QStringLiteral("Version"))->Caption(), QStringLiteral("v1.0"));
    auto *url = about.findChild<toolkit::TextBox *>(QStringLiteral("ProjectURL"));
    EXPECT_TRUE(url->isReadOnly());
    EXPECT_TRUE(url->Text().startsWith(QLatin1String("https://")));
    EXPECT_TRUE(url->Text().endsWith(QLatin1String("/Projects/Typorium")));
    EXPECT_TRUE(url->font().underline());
    // The address looks like a link lying on the window: highlight colour for its text, the
    // window's own colour behind it.
    EXPECT_EQ(url->palette().color(QPalette::Text), about.palette().color(QPalette::Highlight));
    EXPECT_EQ(url->palette().color(QPalette::Base), about.palette().color(QPalette::Window));
}

// Its words go through the translation; the program's name and the
// address stay as they are.
TEST(About, ItsWordsAreTranslatedAndTheNameAndAddressAreNot)
{
    // Installed before the form is made, so that texts set during construction pass through it;
    // declared first, it is also removed last.
    const BracketingTranslator translated;
    AboutForm about(nullptr);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("[About]"));
    EXPECT_EQ(about.findChild<toolkit::Label *>(QStringLiteral("ProjectTitle"))->Caption(), QStringLiteral("Typorium"));
    EXPECT_EQ(about.findChild<toolkit::Label *>(QStringLiteral("Version"))->Caption(), QStringLiteral("[v1.0]"));
    const QString description = about.findChild<toolkit::Label *>(QStringLiteral("ProjectDescription"))->Caption();
    EXPECT_TRUE(description.startsWith(QLatin1String("[Shows all system fonts"))) << description.toStdString();
    auto *url = about.findChild<toolkit::TextBox *>(QStringLiteral("ProjectURL"));
    EXPECT_TRUE(url->Text().startsWith(QLatin1String("https://")));
    EXPECT_EQ(url->accessibleName(), QStringLiteral("[Project page]"));
    EXPECT_EQ(url->accessibleDescription(), QStringLiteral("[Double-click, or press Enter, to open the project page]"));
}

TEST(About, OneWindowAndOneTintPerLoad)
{
    MainWindow window;
    QPushButton &aboutButton = window.button("AboutButton");
    QTest::mouseClick(&aboutButton, Qt::LeftButton);
    AboutForm *about = window.form().aboutForm();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->parentWidget(), &window.form());
    // Kept as plain numbers, because the form measured here is deleted below and the same point is
    // then read on its successor.
    const QPoint corner(int(signatureOf(*about).Left()), int(signatureOf(*about).Top()));
    const QColor tinted = paintedAt(*about, corner);

    // A new picture and a new background would show if it tinted again.
    QImage black(207, 42, QImage::Format_RGB32);
    // Tinted anew, black would turn into pure ink, so an unchanged corner speaks for a form that
    // was shown again without loading again.
    black.fill(Qt::black);
    signatureOf(*about).setPicture(black);
    QTest::mouseClick(&aboutButton, Qt::LeftButton);
    EXPECT_EQ(window.form().aboutForm(), about);
    EXPECT_EQ(paintedAt(*about, corner), tinted);

    // The main window keeps taking input meanwhile.
    QTest::mouseClick(&window.button("FontSizeUp"), Qt::LeftButton);
    EXPECT_EQ(window.form().currentSize(), 25);

    // The close box unloads it; the next click loads and tints afresh.
    about->close();
    QApplication::processEvents();
    // The closed form is deleted through a posted event, which processEvents does not deliver when
    // no event loop is running, so it is asked for by type.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.form().aboutForm(), nullptr);
    QTest::mouseClick(&aboutButton, Qt::LeftButton);
    ASSERT_NE(window.form().aboutForm(), nullptr);
    EXPECT_EQ(paintedAt(*window.form().aboutForm(), corner), tinted);
}

TEST(About, EscapeAndTheMainWindowCloseIt)
{
    MainWindow window;
    QTest::mouseClick(&window.button("AboutButton"), Qt::LeftButton);
    // QPointer turns null when the form is deleted, so the later checks can tell deletion from
    // hiding without touching a dead object.
    QPointer<AboutForm> about = window.form().aboutForm();
    QTest::keyClick(about.data(), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());

    QTest::mouseClick(&window.button("AboutButton"), Qt::LeftButton);
    about = window.form().aboutForm();
    ASSERT_TRUE(about && about->isVisible());
    window.form().close();
    EXPECT_FALSE(window.form().isVisible());
    // Deferred deletions are not flushed here, so the form may be gone or merely hidden; the null
    // test comes first to guard the call.
    EXPECT_TRUE(about.isNull() || !about->isVisible());
}

TEST(About, ADoubleClickOpensTheAddressOnce)
{
    UrlCatcher browser(QStringLiteral("https"));
    AboutForm about(nullptr);
    about.Show();
    auto *url = about.findChild<toolkit::TextBox *>(QStringLiteral("ProjectURL"));
    QTest::mouseClick(url, Qt::LeftButton);
    QTest::mouseClick(url, Qt::LeftButton, {}, QPoint(30, 5));
    EXPECT_TRUE(browser.opened.isEmpty());
    // A simulated double-click also contains ordinary presses and releases; exactly one opening
    // shows that these add none of their own.
    QTest::mouseDClick(url, Qt::LeftButton);
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.at(0), QUrl(AboutForm::projectAddress()));
    QTest::mouseDClick(url, Qt::LeftButton);
    EXPECT_EQ(browser.opened.size(), 2);
}

TEST(About, FailuresAreReportedAndTheWindowLives)
{
    WarningCapture warnings;
    // Would record the file address if it got through, so the empty list checked at the end shows
    // that it was refused before reaching the desktop.
    UrlCatcher files(QStringLiteral("file"));
    {
        AboutForm about(nullptr);
        // With no child named Signature loading fails, yet the window must still appear and its
        // address box still respond.
        signatureOf(about).setObjectName(QStringLiteral("Renamed"));
        about.Show();
        EXPECT_TRUE(about.isVisible());
        auto *url = about.findChild<toolkit::TextBox *>(QStringLiteral("ProjectURL"));
        url->setText(QStringLiteral("file:///bin/sh"));
        QTest::mouseDClick(url, Qt::LeftButton);
    }
    {
        AboutForm about(nullptr);
        signatureOf(about).setObjectName(QStringLiteral("Renamed"));
        // The name is now found, but on a label, so loading fails over the control's kind instead
        // of its absence. The form owns the label.
        new toolkit::Label(QStringLiteral("Signature"), &about, toolkit::Scale::Pixels);
        about.Show();
    }
    EXPECT_TRUE(files.opened.isEmpty());
    // One warning per failure, in order: load without the box, refused address, load with a label
    // in its place. A wrong count ends the case before the indexed reads.
    ASSERT_EQ(warnings.messages().size(), 3) << warnings.messages().join('\n').toStdString();
    EXPECT_TRUE(warnings.messages().at(0).contains(QStringLiteral("AboutForm.Load failed")));
    EXPECT_TRUE(warnings.messages().at(1).contains(QStringLiteral("ProjectURL.DblClick failed")));
    EXPECT_TRUE(warnings.messages().at(2).contains(QStringLiteral("not the kind expected")));
}

// Enter and Space on the focused address do what a double-click does,
// through the same handler, which opens web addresses only.
TEST(About, EnterOrSpaceOnTheAddressOpensIt)
{
    UrlCatcher browser(QStringLiteral("https"));
    UrlCatcher files(QStringLiteral("file"));
    AboutForm about(nullptr);
    about.Show();
    auto *url = about.findChild<toolkit::TextBox *>(QStringLiteral("ProjectURL"));
    url->setFocus();
    // Qt gives the main Return key and the keypad's Enter different codes, so both are tried.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        pressKey(*url, key);
    ASSERT_EQ(browser.opened.size(), 3);
    for (const QUrl &opened : browser.opened)
        EXPECT_EQ(opened, QUrl(AboutForm::projectAddress()));
    // Other keys are the box's own.
    pressKey(*url, Qt::Key_End);
    EXPECT_EQ(browser.opened.size(), 3);

    // Begun only now, so that the single message counted below comes from the refused file
    // address.
    WarningCapture warnings;
    url->setText(QStringLiteral("file:///bin/sh"));
    pressKey(*url, Qt::Key_Return);
    EXPECT_TRUE(files.opened.isEmpty());
    ASSERT_EQ(warnings.messages().size(), 1);
    EXPECT_TRUE(warnings.messages().at(0).contains(QStringLiteral("ProjectURL.Activate failed")));
}

TEST(About, ADoubleClickOnTheAddressSelectsNoText)
{
    UrlCatcher browser(QStringLiteral("https"));
    AboutForm about(nullptr);
    about.Show();
    auto *url = about.findChild<toolkit::TextBox *>(QStringLiteral("ProjectURL"));
    // On a word of the address, and on its punctuation.
    for (const QPoint at : {QPoint(60, 5), QPoint(20, 5)}) {
        // A Qt text field normally selects the word under a double-click, which would leave part
        // of the address highlighted.
        QTest::mouseDClick(url, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_FALSE(url->hasSelectedText()) << at.x() << ": " << url->selectedText().toStdString();
    }
    // Both double-clicks still opened the address, so the selection is not avoided by dropping the
    // event.
    EXPECT_EQ(browser.opened.size(), 2);
}

#include "about_test.moc"
