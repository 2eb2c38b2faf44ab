#include "support.h"

#include "fonts/coverage.h"
#include "fonts/families.h"
#include "fonts/specimen_cache.h"
#include "fonts/specimen_face.h"
#include "fonts/specimen_font.h"
#include "fonts/specimen_renderer.h"
#include "fonts/specimen_workers.h"
#include "fonts/worker_threads.h"
#include "toolkit/label.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <atomic>
#include <cmath>
#include <future>
#include <memory>
#include <mutex>

namespace {

// A label that Qt measures and draws itself, in a window as large as the
// screen, compared in the window's own pixels (what the screen is sent).
struct QtLabel {
    QWidget window;
    toolkit::Label *label = new toolkit::Label(QStringLiteral("Qt's"), &window, toolkit::Scale::Pixels);

    QtLabel()
    {
        window.resize(window.screen()->availableSize());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void show(const QFont &font, const QString &caption, int backStyle)
    {
        label->setAutoSize(false);
        label->setFont(font);
        label->setCaption(caption);
        label->setBackColor(toolkit::SystemColour::Highlight);
        label->setBackStyle(backStyle);
        label->setAutoSize(true);
        window.repaint();
    }

    // What the window shows of the label, at most the window.
    QImage shown() const
    {
        const QPixmap all = window.screen()->grabWindow(window.winId());
        const qreal ratio = all.devicePixelRatio();
        const QRect part = QRectF(label->geometry().topLeft() * ratio, label->size() * ratio).toRect();
        return all.copy(part.intersected(all.rect())).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The look the renderer is asked for to draw the label's caption.
    fonts::SpecimenLook look(const QString &family, double points, const QString &caption, int backStyle) const
    {
        fonts::SpecimenLook look;
        look.family = family;
        look.bold = true;
        look.points = points;
        look.text = caption;
        look.dpi = label->logicalDpiY();
        look.pixelRatio = label->devicePixelRatioF();
        look.foreground = label->palette().color(label->foregroundRole()).rgba();
        look.background =
            (backStyle == 1 ? label->palette().color(QPalette::Highlight) : window.palette().color(QPalette::Window))
                .rgba();
        return look;
    }
};

QFont specimenFont(const QString &family, double points)
{
    QFont font = fonts::inFamilyOnly(QFont(), family);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// How two pictures of text on one background differ: the mean absolute
// difference of their channels over the larger, and their ink (the sum of
// every channel's distance from the background).
struct Difference {
    double meanAbsolute = 0;
    double ink = 0;
    double otherInk = 0;
};

Difference differenceOf(const QImage &picture, const QImage &other, QRgb background)
{
    const QImage a = picture.convertToFormat(QImage::Format_RGB32);
    const QImage b = other.convertToFormat(QImage::Format_RGB32);
    const int width = std::max(a.width(), b.width());
    const int height = std::max(a.height(), b.height());
    Difference difference;
    double sum = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb p = a.rect().contains(x, y) ? a.pixel(x, y) : background;
            const QRgb q = b.rect().contains(x, y) ? b.pixel(x, y) : background;
            for (const int shift : {0, 8, 16}) {
                const int cp = (p >> shift) & 0xFF, cq = (q >> shift) & 0xFF, cb = (background >> shift) & 0xFF;
                sum += std::abs(cp - cq);
                difference.ink += std::abs(cp - cb);
                difference.otherInk += std::abs(cq - cb);
            }
        }
    }
    difference.meanAbsolute = width * height > 0 ? sum / (3.0 * width * height) : 0;
    return difference;
}

double inkOf(const QImage &picture, QRgb background)
{
    return differenceOf(picture, QImage(), background).ink;
}

// How many pixels stand apart from grey: a channel more than `apart` from
// another.
int colouredPixels(const QImage &picture, int apart)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int high = std::max({qRed(p), qGreen(p), qBlue(p)});
            const int low = std::min({qRed(p), qGreen(p), qBlue(p)});
            coloured += high - low > apart ? 1 : 0;
        }
    }
    return coloured;
}

// The pinned fonts' configuration with a rule of its own.
struct ConfigDeleter {
    void operator()(FcConfig *config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

Config configWith(const QString &rules)
{
    const QString text =
        QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"
                       "<fontconfig><include ignore_missing=\"no\">%1</include>%2</fontconfig>")
            .arg(QString::fromUtf8(PINNED_FONTCONFIG_FILE), rules);
    Config config(FcConfigCreate());
    const QByteArray xml = text.toUtf8();
    EXPECT_TRUE(
        FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8 *>(xml.constData()), FcTrue));
    return config;
}

const QStringList Captions{QStringLiteral("Font Text"), QStringLiteral("Ça fête l'été — Øy, Ärger"),
                           QStringLiteral("שלום עולם"), QStringLiteral("Font مرحبا بالعالم Text"),
                           QStringLiteral("two\nlines "), QStringLiteral("e\u0301 a\u0308o\u0323 n\u0303"),
                           // Right-to-left inside an isolate: the paragraph is left-to-right.
                           QStringLiteral("\u2067שלום\u2069 Font")};

} // namespace

// Every pinned family at the smallest, common and large sizes, plain and
// highlighted, in Latin, accented, right-to-left, Arabic among Latin,
// two-line, combining-mark and isolated text: the extent QLabel's size hint gives,
// within a pixel each way, and the picture Qt draws on the window, within
// 2 of 255 on average and 3 % of its ink.
TEST(SpecimenRenderer, DrawsEveryPinnedFamilyAsQtDrawsALabel)
{
    QtLabel qt;
    QStringList differing;
    int compared = 0;
    for (const QString &family : fonts::installedFamilies()) {
        for (const double points : {1.0, 8.0, 24.0, 72.0}) {
            for (const QString &caption : Captions) {
                for (const int backStyle : {0, 1}) {
                    qt.show(specimenFont(family, points), caption, backStyle);
                    const fonts::SpecimenLook look = qt.look(family, points, caption, backStyle);
                    const fonts::Specimen ours = fonts::renderSpecimen(look);
                    const QSize theirs = qt.label->sizeHint();
                    const QImage shown = qt.shown();
                    const Difference d =
                        differenceOf(ours.picture.copy(QRect(QPoint(), shown.size())), shown, look.background);
                    const double inkApart = d.otherInk > 0 ? std::abs(d.ink - d.otherInk) / d.otherInk : d.ink;
                    ++compared;
                    if (std::abs(ours.extent.width() - theirs.width()) > 1 ||
                        std::abs(ours.extent.height() - theirs.height()) > 1 || d.meanAbsolute > 2.0 ||
                        inkApart > 0.03) {
                        differing << QStringLiteral("%1 %2 pt \"%3\" BackStyle %4: extent %5x%6, Qt's %7x%8; "
                                                    "difference %9, ink %10 %")
                                         .arg(family)
                                         .arg(points)
                                         .arg(caption)
                                         .arg(backStyle)
                                         .arg(ours.extent.width())
                                         .arg(ours.extent.height())
                                         .arg(theirs.width())
                                         .arg(theirs.height())
                                         .arg(d.meanAbsolute, 0, 'f', 2)
                                         .arg(inkApart * 100, 0, 'f', 1);
                    }
                }
            }
        }
    }
    EXPECT_EQ(compared, fonts::installedFamilies().size() * 4 * Captions.size() * 2);
    EXPECT_TRUE(differing.isEmpty()) << differing.join(u'\n').toStdString();
}

// The face drawn is the one Qt takes for the family's bold specimen: the
// same font revision and names, for every pinned family, and for a name no
// face goes by the one both fall back to.
TEST(SpecimenRenderer, ChoosesTheFaceQtChooses)
{
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    for (const QString &family : fonts::installedFamilies() + QStringList{QStringLiteral("No Such Family")}) {
        const std::optional<fonts::SpecimenFace> face = fonts::specimenFace(family, true);
        ASSERT_TRUE(face) << qPrintable(family);
        FT_Face opened = nullptr;
        ASSERT_EQ(FT_New_Face(library, face->file.c_str(), face->index, &opened), 0) << face->file;
        const QRawFont qts = QRawFont::fromFont(specimenFont(family, 24));
        for (const char *tag : {"head", "name"}) {
            FT_ULong length = 0;
            const FT_ULong name = FT_MAKE_TAG(tag[0], tag[1], tag[2], tag[3]);
            ASSERT_EQ(FT_Load_Sfnt_Table(opened, name, 0, nullptr, &length), 0);
            QByteArray table(static_cast<qsizetype>(length), '\0');
            FT_Load_Sfnt_Table(opened, name, 0, reinterpret_cast<FT_Byte *>(table.data()), &length);
            EXPECT_EQ(table, qts.fontTable(tag)) << qPrintable(family) << " " << tag << " of " << face->file;
        }
        FT_Done_Face(opened);
    }
    FT_Done_FreeType(library);
}

// A family whose own name Qt reads as "Family [Foundry]" is drawn in its
// own face all the same, and what its specimen lacks is what that face
// lacks: Qt takes DejaVu Sans's bold face for "[Bracketed]" (no family
// name, any foundry's first exact bold) and fontconfig's default for
// "Bracket [Test]" (no family "Bracket"), both of which have Cyrillic.
TEST(SpecimenRenderer, AFamilyWhoseNameQtReadsAsAFoundryIsDrawnInItsOwnFace)
{
    const struct {
        const char *family;
        const char *file;
    } cases[] = {{"[Bracketed]", EXTRA_FONT_DIR "/BracketedSans.ttf"},
                 {"Bracket [Test]", EXTRA_FONT_DIR "/BracketTest.ttf"}};
    QList<int> added;
    for (const auto &c : cases) {
        added << QFontDatabase::addApplicationFont(QString::fromUtf8(c.file));
        ASSERT_GE(added.last(), 0) << c.file;
    }
    const QList<char32_t> cyrillic = fonts::charactersToShow(QStringLiteral("Жук"));
    for (const auto &c : cases) {
        const QString family = QString::fromUtf8(c.family);
        const QRawFont qts = QRawFont::fromFont(specimenFont(family, 24));
        ASSERT_NE(qts.familyName(), family) << c.family << ": Qt addresses it after all";
        for (const bool bold : {true, false}) {
            const std::optional<fonts::SpecimenFace> face = fonts::specimenFace(family, bold);
            ASSERT_TRUE(face) << c.family;
            EXPECT_EQ(face->file, c.file) << c.family << (bold ? " bold" : "");
            QFont style = specimenFont(family, 24);
            style.setBold(bold);
            EXPECT_TRUE(fonts::answeredByFontconfig(family, style)) << c.family;
            EXPECT_EQ(fonts::lackingCharacters(family, style, cyrillic), cyrillic) << c.family;
        }
        const QFont style = specimenFont(family, 24);
        const QList<int> showing =
            fonts::familiesShowing({QStringLiteral("DejaVu Sans"), family, qts.familyName()}, style, cyrillic);
        EXPECT_EQ(std::vector<int>(showing.begin(), showing.end()), (std::vector<int>{0, 2})) << c.family;
    }
    for (const int font : added)
        QFontDatabase::removeApplicationFont(font);
}

// Qt registers a foundry that is not ASCII by its bytes read as Latin-1
// ("Vendor Sans [\u00e9TEX]"), and the face asked for by that name is
// its foundry's (the bold, the only face it has) as Qt's is, not the other
// foundry's regular one.
TEST(SpecimenRenderer, AFoundryThatIsNotAsciiIsNamedAsQtNamesIt)
{
    const char *regular = EXTRA_FONT_DIR "/VendorSans-Regular.ttf";
    const char *bold = EXTRA_FONT_DIR "/VendorSans-Bold.ttf";
    QList<int> added;
    for (const char *file : {regular, bold}) {
        added << QFontDatabase::addApplicationFont(QString::fromUtf8(file));
        ASSERT_GE(added.last(), 0) << file;
    }
    const QString family = QStringLiteral("Vendor Sans [\u00e9TEX]");
    ASSERT_TRUE(QFontDatabase::families().contains(family)) << QFontDatabase::families().join(u',').toStdString();
    const QRawFont qts = QRawFont::fromFont(specimenFont(family, 24));
    EXPECT_EQ(qts.weight(), QFont::Bold);
    const std::optional<fonts::SpecimenFace> face = fonts::specimenFace(family, false);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->file, bold);
    EXPECT_TRUE(fonts::qtTakesSpecimenFace(family, false));
    for (const int font : added)
        QFontDatabase::removeApplicationFont(font);
}

// Where fontconfig asks for subpixel antialiasing, the glyphs have colour
// fringes; without, black text on grey is grey.
TEST(SpecimenRenderer, SubpixelRuleGivesColourFringes)
{
    QtLabel qt;
    const fonts::SpecimenLook look = qt.look(QStringLiteral("DejaVu Sans"), 24, QStringLiteral("Font Text"), 0);
    const Config subpixel = configWith(QStringLiteral(
        "<match target=\"pattern\"><edit name=\"rgba\" mode=\"assign\"><const>rgb</const></edit></match>"));
    const fonts::Specimen plain = fonts::renderSpecimen(look);
    const fonts::Specimen fringed = fonts::renderSpecimen(look, subpixel.get());
    EXPECT_EQ(fringed.extent, plain.extent);
    // Some schemes' colours are tinted themselves.
    const QRgb fore = look.foreground, back = look.background;
    const int apart = 24 + std::max({std::abs(qRed(back) - qGreen(back)), std::abs(qGreen(back) - qBlue(back)),
                                     std::abs(qRed(fore) - qGreen(fore)), std::abs(qGreen(fore) - qBlue(fore))});
    EXPECT_EQ(colouredPixels(plain.picture, apart), 0);
    EXPECT_GT(colouredPixels(fringed.picture, apart), 50);
}

// A family with no bold face is emboldened by fontconfig's own rule: its
// bold specimen has clearly more ink than its regular one, and without the
// rule it has the same.
TEST(SpecimenRenderer, FamilyWithoutBoldFaceIsEmboldenedByFontconfigsRule)
{
    ASSERT_GE(QFontDatabase::addApplicationFont(QStringLiteral(EXTRA_FONT_DIR "/RegularOnlySans.ttf")), 0);
    QtLabel qt;
    fonts::SpecimenLook bold = qt.look(QStringLiteral("Regular Only Sans"), 24, QStringLiteral("Font Text"), 0);
    fonts::SpecimenLook regular = bold;
    regular.bold = false;
    const Config synthetic =
        configWith(QStringLiteral("<include ignore_missing=\"no\">/usr/share/fontconfig/conf.avail/90-synthetic.conf"
                                  "</include>"));
    const double regularInk = inkOf(fonts::renderSpecimen(regular, synthetic.get()).picture, bold.background);
    const double boldInk = inkOf(fonts::renderSpecimen(bold, synthetic.get()).picture, bold.background);
    const double unruledInk = inkOf(fonts::renderSpecimen(bold).picture, bold.background);
    ASSERT_GT(regularInk, 0);
    EXPECT_GT(boldInk, regularInk * 1.15);
    EXPECT_NEAR(unruledInk, regularInk, regularInk * 0.01);
}

// A colour emoji font's glyphs come out in their colours, at the size asked
// for.
TEST(SpecimenRenderer, ColourEmojiComeOutInColour)
{
    ASSERT_GE(QFontDatabase::addApplicationFont(QStringLiteral(EXTRA_FONT_DIR "/NotoColorEmoji.ttf")), 0);
    QtLabel qt;
    const fonts::SpecimenLook look = qt.look(QStringLiteral("Noto Color Emoji"), 24, QStringLiteral("🍎🌳"), 0);
    const fonts::Specimen emoji = fonts::renderSpecimen(look);
    ASSERT_FALSE(emoji.picture.isNull());
    EXPECT_GT(emoji.extent.width(), 50);
    EXPECT_LT(emoji.extent.width(), 100);
    const QImage image = emoji.picture.convertToFormat(QImage::Format_RGB32);
    int red = 0, green = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            if (c.saturation() > 128 && c.value() > 64) {
                red += c.hue() < 20 || c.hue() > 340 ? 1 : 0;
                green += c.hue() > 80 && c.hue() < 160 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(red, 100) << "the apple";
    EXPECT_GT(green, 100) << "the tree";
}

// Full hinting snaps the stems to whole pixels and advances by whole pixels,
// as fontconfig's hint style says; no hinting leaves the outlines where
// they fall, more of their edges partly covered.
TEST(SpecimenRenderer, HintStyleChangesThePictureAsFontconfigSays)
{
    QtLabel qt;
    const fonts::SpecimenLook look = qt.look(QStringLiteral("DejaVu Sans"), 8, QStringLiteral("lllIIIHHH"), 0);
    const auto hintStyle = [](const char *style) {
        return configWith(QStringLiteral("<match target=\"pattern\"><edit name=\"hintstyle\" mode=\"assign\">"
                                         "<const>%1</const></edit></match>")
                              .arg(QLatin1String(style)));
    };
    const Config none = hintStyle("hintnone");
    const Config full = hintStyle("hintfull");
    const fonts::Specimen unhinted = fonts::renderSpecimen(look, none.get());
    const fonts::Specimen hinted = fonts::renderSpecimen(look, full.get());
    ASSERT_FALSE(unhinted.picture.isNull());
    ASSERT_FALSE(hinted.picture.isNull());
    // Qt hints nothing on a screen it scales, and the renderer neither.
    if (look.pixelRatio != 1.0) {
        EXPECT_EQ(unhinted.picture, hinted.picture);
        return;
    }
    EXPECT_NE(unhinted.picture, hinted.picture);
    EXPECT_NE(unhinted.extent, hinted.extent) << "whole-pixel advances";
    const auto partlyCovered = [&](const QImage &picture) {
        const QImage image = picture.convertToFormat(QImage::Format_Grayscale8);
        const int back = qGray(look.background), fore = qGray(look.foreground);
        int partly = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const double coverage = double(image.pixelColor(x, y).value() - back) / (fore - back);
                partly += coverage > 0.15 && coverage < 0.85 ? 1 : 0;
            }
        }
        return partly;
    };
    EXPECT_LT(partlyCovered(hinted.picture), partlyCovered(unhinted.picture) * 0.75);
}

// Another text measured in the settings of a first (the details window's
// character grid, a glyph a cell) is drawn as that text measured on its
// own in the same configuration, whose rules the first was measured by.
TEST(SpecimenRenderer, ATextRemeasuredKeepsTheSettingsOfTheFirst)
{
    QtLabel qt;
    const fonts::SpecimenLook first = qt.look(QStringLiteral("DejaVu Sans"), 8, QStringLiteral("H"), 0);
    const Config none = configWith(QStringLiteral("<match target=\"pattern\"><edit name=\"hintstyle\" "
                                                  "mode=\"assign\"><const>hintnone</const></edit></match>"));
    const std::optional<fonts::SpecimenFace> face = fonts::specimenFace(first.family, first.bold);
    ASSERT_TRUE(face);
    const auto measured = fonts::measureSpecimen(*face, first, none.get());
    ASSERT_NE(measured, nullptr);
    for (const QString &text : {QStringLiteral("lllIIIHHH"), QStringLiteral("\u0416"), QStringLiteral("H")}) {
        SCOPED_TRACE(text.toStdString());
        fonts::SpecimenLook look = first;
        look.text = text;
        const auto again = fonts::remeasureSpecimen(*measured, text);
        ASSERT_NE(again, nullptr);
        const fonts::Specimen alone = fonts::renderSpecimen(look, none.get());
        EXPECT_EQ(fonts::extentOf(*again), alone.extent);
        EXPECT_EQ(fonts::drawSpecimen(*again), alone.picture);
        // Not the current configuration's, which hints in full.
        if (look.pixelRatio == 1.0 && text.size() > 1) {
            EXPECT_NE(fonts::drawSpecimen(*again), fonts::renderSpecimen(look).picture);
        }
    }
}

// A look that cannot be measured (out of memory, say) shows nothing, and
// leaves the cache as any other does: the other specimens go on being
// drawn, and the same look is measured again once let go of.
TEST(SpecimenCache, ALookThatFailsToMeasureShowsNothingAndIsLetGo)
{
    QtLabel qt;
    const QString failing = QStringLiteral("Fails to measure");
    const fonts::SpecimenLook failed = qt.look(QStringLiteral("DejaVu Sans"), 24, failing, 0);
    const fonts::SpecimenLook fine = qt.look(QStringLiteral("DejaVu Sans"), 24, QStringLiteral("Font Text"), 0);
    // Measuring the failing text throws, as the renderer may, until the
    // flag is lowered.
    std::atomic<bool> failingNow = true;
    const auto measure = [&](const fonts::FaceIndex &faces, const fonts::SpecimenLook &look) {
        if (failingNow && look.text == failing)
            throw std::bad_alloc();
        return fonts::measureInFaces(faces, look);
    };
    // The workers end first: their jobs count the cache's bytes.
    std::unique_ptr<fonts::SpecimenCache> cache;
    fonts::WorkerThreads workers(
        2, [] {}, [] { fonts::closeFacesBeyond(0); });
    cache = std::make_unique<fonts::SpecimenCache>(workers, measure);
    cache->newLayout();
    cache->measure(failed);
    cache->measure(fine);
    EXPECT_EQ(cache->extent(failed), QSize());
    const std::shared_ptr<const fonts::Specimen> nothing = cache->find(failed);
    ASSERT_NE(nothing, nullptr);
    EXPECT_TRUE(nothing->picture.isNull());
    EXPECT_FALSE(cache->find(fine)->picture.isNull());
    cache->forgetBeyond(0, 0);
    EXPECT_EQ(cache->held().specimens, 0);

    failingNow = false;
    EXPECT_FALSE(cache->extent(failed).isEmpty());
    EXPECT_FALSE(cache->find(failed)->picture.isNull());
    cache->forgetBeyond(0, 0);
    EXPECT_EQ(cache->held().specimens, 0);
}

// Looks measured ahead, for a layout that may come, wait until the worker
// has nothing else to do: a layout that wants one has it measured before
// the work waiting, and the rest wait behind that work. A round takes at
// most as many looks not kept as it is given leave to, and a new one lets
// go of those of the round before that no layout wanted, done or not.
TEST(SpecimenCache, LooksMeasuredAheadWaitForIdleTimeUnlessALayoutWantsThem)
{
    QtLabel qt;
    std::mutex mutex;
    QStringList order;
    const auto record = [&](const QString &what) {
        const std::lock_guard<std::mutex> lock(mutex);
        order << what;
    };
    const auto measure = [&](const fonts::FaceIndex &faces, const fonts::SpecimenLook &look) {
        record(look.text);
        return fonts::measureInFaces(faces, look);
    };
    const auto look = [&](const char *text) {
        return qt.look(QStringLiteral("DejaVu Sans"), 24, QLatin1String(text), 0);
    };
    std::unique_ptr<fonts::SpecimenCache> cache;
    // One worker, so that the order is the queues'; kept busy meanwhile.
    fonts::WorkerThreads workers(
        1, [] {}, [] { fonts::closeFacesBeyond(0); });
    cache = std::make_unique<fonts::SpecimenCache>(workers, measure);
    std::promise<void> gate;
    workers.post(0, [opened = gate.get_future().share()] { opened.wait(); });

    cache->measureAhead({look("a"), look("b"), look("c")}, true, 2);
    EXPECT_EQ(cache->held().specimens, 2) << "a round took more looks than it was given leave to";
    EXPECT_EQ(cache->held().measuring, 2);
    // A layout wants b; a picture is asked for meanwhile.
    cache->measure(look("b"));
    workers.postLater(0, [&] { record(QStringLiteral("picture")); });
    // The next round: a, not started, is let go of; b, hurried, is kept.
    cache->measureAhead({look("d"), look("b")}, true, 2);
    EXPECT_EQ(cache->held().specimens, 2);
    std::promise<void> idle;
    workers.postIdle(0, [&idle] { idle.set_value(); });
    gate.set_value();
    idle.get_future().wait();
    EXPECT_EQ(order, (QStringList{"b", "picture", "d"}));
    EXPECT_EQ(cache->held().measuring, 0);
    // The round after that: d, done but wanted by no layout, goes too; b,
    // wanted, stays, and is not measured again.
    cache->measureAhead({}, true, 2);
    EXPECT_EQ(cache->held().specimens, 1);
    EXPECT_FALSE(cache->extent(look("b")).isEmpty());
    EXPECT_EQ(cache->held().specimens, 1);
    {
        const std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(order.size(), 3) << "a look measured ahead was measured again";
    }
}

// A font file cut short while a worker has its face open, as copying a new
// build over an installed font does (cp truncates, then writes): the face's
// further specimens show nothing, the one drawn before stays as drawn, and
// the other families are drawn as ever. The file is as large as a CJK
// font's, which the renderer once mapped: a read past the end of a mapping
// of a file cut short ends the process with SIGBUS.
TEST(SpecimenWorkers, AFontFileCutShortCostsItsOwnSpecimensOnly)
{
    QtLabel qt;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("SwollenSans.ttf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(EXTRA_FONT_DIR "/SwollenSans.ttf"), file));
    ASSERT_GT(QFile(file).size(), 2 * 1024 * 1024);
    ASSERT_TRUE(
        FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8 *>(QFile::encodeName(file).constData())));
    const QString swollen = QStringLiteral("Swollen Sans");
    const fonts::SpecimenLook before = qt.look(swollen, 24, QStringLiteral("Font Text"), 0);
    const std::shared_ptr<const fonts::Specimen> drawn = fonts::drawnSpecimen(before);
    ASSERT_NE(drawn, nullptr);
    ASSERT_GT(inkOf(drawn->picture, before.background), 0);

    // Cut before its glyphs, after its character map.
    ASSERT_TRUE(QFile(file).resize(40000));
    // New letters, at a new size: shaped and drawn from the file afresh.
    for (const QString &text : {QStringLiteral("Font Texts"), QStringLiteral("Quick brown fox \u00e9\u00ef")}) {
        for (const double points : {24.0, 31.0}) {
            const fonts::SpecimenLook after = qt.look(swollen, points, text, 0);
            fonts::drawSpecimens({after}, false);
            const std::shared_ptr<const fonts::Specimen> cut = fonts::drawnSpecimen(after);
            ASSERT_NE(cut, nullptr);
            EXPECT_EQ(inkOf(cut->picture, after.background), 0) << qPrintable(text) << " " << points;
            // And on the calling thread, which opens the face anew.
            EXPECT_EQ(inkOf(fonts::renderSpecimen(after).picture, after.background), 0) << qPrintable(text);
        }
    }
    EXPECT_EQ(fonts::drawnSpecimen(before)->picture, drawn->picture);
    const fonts::SpecimenLook other = qt.look(QStringLiteral("DejaVu Sans"), 24, QStringLiteral("Font Texts"), 0);
    EXPECT_GT(inkOf(fonts::drawnSpecimen(other)->picture, other.background), 0);
}
