#include "support.h"

#include "fonts/specimen_font.h"
#include "toolkit/label.h"
#include "toolkit/prepared_text.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

// Two labels side by side in a window, alike but for one being drawn
// ahead, compared in the window's own pixels (what the screen is sent).
struct SideBySide {
    QWidget window;
    toolkit::Label *itself = new toolkit::Label(QStringLiteral("itself"), &window, toolkit::Scale::Pixels);
    toolkit::Label *ahead = new toolkit::Label(QStringLiteral("ahead"), &window, toolkit::Scale::Pixels);

    SideBySide()
    {
        ahead->setDrawnAhead(true);
        window.resize(1900, 1000);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The text is prepared for the label drawn ahead before it fits it.
    void show(const QFont &font, const QString &caption, int backStyle)
    {
        for (toolkit::Label *label : {itself, ahead}) {
            label->setAutoSize(false);
            label->setFont(font);
            label->setCaption(caption);
            label->setBackColor(toolkit::SystemColour::Highlight);
            label->setBackStyle(backStyle);
            if (label == ahead && ahead->look())
                toolkit::prepareText({*ahead->look()});
            label->setAutoSize(true);
        }
        ahead->move(0, itself->height() + 7);
        window.repaint();
    }

    QImage shown(const toolkit::Label &label) const
    {
        const QPixmap all = window.screen()->grabWindow(window.winId());
        const qreal ratio = all.devicePixelRatio();
        return all.copy(QRectF(label.geometry().topLeft() * ratio, label.size() * ratio).toRect()).toImage();
    }
};

QFont specimenFont(const QString &family, double points, QFont::StyleStrategy strategy = QFont::PreferDefault)
{
    QFont font = fonts::inFamilyOnly(QFont(), family);
    font.setPointSizeF(points);
    font.setBold(true);
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | strategy));
    return font;
}

} // namespace

// Every pinned family at the smallest, common and large sizes, in Latin,
// accented, right-to-left and multi-line text, plain and highlighted: the
// same extent and the same pixels on the window as the label drawing the
// text itself.
TEST(DrawnAhead, TheSameSizeAndPixelsAsALabelDrawingItself)
{
    SideBySide labels;
    const QStringList captions{QStringLiteral("Font Text"), QStringLiteral("Ça fête l'été — Øy, Ärger"),
                               QStringLiteral("שלום עולם"), QStringLiteral("two\nlines "), QStringLiteral("  x")};
    int pictures = 0;
    for (const QString &family : QFontDatabase::families()) {
        for (const double points : {1.0, 8.0, 24.0, 72.0}) {
            for (const QString &caption : captions) {
                for (const int backStyle : {0, 1}) {
                    labels.show(specimenFont(family, points), caption, backStyle);
                    const QString what = QStringLiteral("%1 %2 pt \"%3\" BackStyle %4")
                                             .arg(family)
                                             .arg(points)
                                             .arg(caption)
                                             .arg(backStyle);
                    ASSERT_EQ(labels.ahead->size(), labels.itself->size()) << qPrintable(what);
                    ASSERT_EQ(labels.ahead->size(), labels.itself->sizeHint()) << qPrintable(what);
                    ASSERT_EQ(labels.shown(*labels.ahead), labels.shown(*labels.itself)) << qPrintable(what);
                    const auto look = labels.ahead->transparentLook(labels.ahead->font(), caption);
                    ASSERT_TRUE(look) << qPrintable(what);
                    if (backStyle == 0 && !toolkit::preparedText(*look)->picture.isNull())
                        ++pictures;
                }
            }
        }
    }
    // Not every case may fall back to the label's own drawing.
    EXPECT_GT(pictures, QFontDatabase::families().size() * 4 * 3);
}

// Where a picture might not have the label's own pixels, the label draws
// the text itself: Qt draws onto a window with what each engine was set up
// for (here no antialiasing), onto a picture with greyscale antialiasing;
// a disabled label draws in other colours.
TEST(DrawnAhead, TheLabelDrawsItselfWhereAPictureWouldDiffer)
{
    SideBySide labels;
    const QFont plain = specimenFont(QStringLiteral("DejaVu Sans"), 24);
    const QFont aliased = specimenFont(QStringLiteral("DejaVu Sans"), 24, QFont::NoAntialias);
    labels.show(aliased, QStringLiteral("Font Text"), 0);
    EXPECT_EQ(labels.shown(*labels.ahead), labels.shown(*labels.itself));
    const auto look = labels.ahead->transparentLook(aliased, QStringLiteral("Font Text"));
    ASSERT_TRUE(look);
    EXPECT_TRUE(toolkit::preparedText(*look)->picture.isNull());
    EXPECT_EQ(toolkit::preparedText(*look)->extent, labels.itself->size()) << "still measured ahead";

    labels.show(plain, QStringLiteral("Font Text"), 0);
    labels.itself->setEnabled(false);
    labels.ahead->setEnabled(false);
    labels.window.repaint();
    EXPECT_FALSE(labels.ahead->transparentLook(plain, QStringLiteral("Font Text")));
    EXPECT_EQ(labels.shown(*labels.ahead), labels.shown(*labels.itself));
}

// A hidden label lets go of its picture as it does of its font's engine;
// the window keeps only so much once it rests.
TEST(DrawnAhead, PicturesAreLetGo)
{
    SideBySide labels;
    labels.show(specimenFont(QStringLiteral("DejaVu Serif"), 48), QStringLiteral("Let go"), 0);
    const auto look = labels.ahead->transparentLook(labels.ahead->font(), QStringLiteral("Let go"));
    ASSERT_TRUE(look);
    std::weak_ptr<const toolkit::PreparedText> picture = toolkit::preparedText(*look);
    ASSERT_FALSE(picture.expired());
    ASSERT_FALSE(picture.lock()->picture.isNull());

    labels.ahead->hide();
    toolkit::forgetPreparedTextBeyond(0, 0);
    EXPECT_EQ(toolkit::preparedTextHeld().texts, 0);
    EXPECT_FALSE(picture.expired()) << "the label still holds it";
    labels.ahead->setFitsWhenNeeded(true);
    EXPECT_TRUE(labels.ahead->releaseFontEngine());
    EXPECT_TRUE(picture.expired());

    labels.ahead->show();
    labels.window.repaint();
    EXPECT_EQ(labels.shown(*labels.ahead), labels.shown(*labels.itself)) << "drawn again when shown again";
}

// Where the desktop has engines draw onto windows otherwise (subpixel
// antialiasing, here none at all), so that no picture can be used, labels
// stop having their texts measured ahead and measure and draw them
// themselves, loading each engine once rather than twice.
TEST(DrawnAhead, LabelsDrawThemselvesWhereNoPictureCanBeUsed)
{
    SideBySide labels;
    const QFont plain = specimenFont(QStringLiteral("DejaVu Sans"), 24);
    ASSERT_TRUE(labels.ahead->transparentLook(plain, QStringLiteral("Font Text")));
    for (int size = 10; size < 40; ++size) {
        labels.show(specimenFont(QStringLiteral("DejaVu Sans"), size, QFont::NoAntialias), QStringLiteral("Font Text"),
                    0);
        EXPECT_EQ(labels.shown(*labels.ahead), labels.shown(*labels.itself)) << size << " pt";
    }
    EXPECT_FALSE(labels.ahead->transparentLook(plain, QStringLiteral("Font Text")));
    labels.show(plain, QStringLiteral("Font Text"), 0);
    EXPECT_EQ(labels.ahead->size(), labels.itself->size());
    EXPECT_EQ(labels.shown(*labels.ahead), labels.shown(*labels.itself));
}
