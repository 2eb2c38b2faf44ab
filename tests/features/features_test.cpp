// Specimens set with OpenType features and a variable face's axes, in fonts
// made when the tests are built (make_fonts.py), drawn by the renderer from
// their files.
#include "../pdf_tools.h"

#include "font_kinds/face_kinds.h"
#include "fonts/specimen_cache.h"
#include "fonts/specimen_renderer.h"
#include "fonts/specimen_style.h"
#include "fonts/worker_threads.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <fontconfig/fcfreetype.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

fonts::SpecimenFace faceOf(const char *file)
{
    fonts::SpecimenFace face;
    face.file = std::string(FEATURES_FONT_DIR "/") + file;
    // The rendering settings are fontconfig's for the face's own pattern.
    FcPattern *pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8 *>(face.file.c_str()), 0, nullptr, nullptr);
    face.pattern = std::shared_ptr<FcPattern>(pattern, FcPatternDestroy);
    return face;
}

fonts::SpecimenLook lookOf(const QString &text, fonts::SpecimenStyle style = {})
{
    fonts::SpecimenLook look;
    look.family = QStringLiteral("Feature Sans");
    look.points = 36;
    look.text = text;
    look.foreground = 0xff000000;
    look.background = 0xffffffff;
    look.style = std::move(style);
    return look;
}

QImage drawn(const fonts::SpecimenFace &face, const fonts::SpecimenLook &look)
{
    const auto measured = fonts::measureSpecimen(face, look);
    if (!measured)
        return QImage();
    return fonts::drawSpecimen(*measured);
}

// The widest run of dark pixels across the picture's middle row.
int widestInk(const QImage &picture)
{
    const int row = picture.height() / 2;
    int widest = 0, run = 0;
    for (int x = 0; x < picture.width(); ++x) {
        run = qGray(picture.pixel(x, row)) < 128 ? run + 1 : 0;
        widest = std::max(widest, run);
    }
    return widest;
}

// The dark pixels of a picture.
int inkOf(const QImage &picture)
{
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ink += qGray(picture.pixel(x, y)) < 128;
    }
    return ink;
}

// The program's status writing a sheet with these arguments, in the
// pinned fonts and this test's own.
int writeSheet(const QTemporaryDir &folder, const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), QStringLiteral(FEATURES_FONTCONFIG_FILE));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), folder.filePath(QStringLiteral("cache")));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TYPORIUM_PROGRAM), QStringList{QStringLiteral("--export-sheet")} + arguments);
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return -1;
    return program.exitCode();
}

} // namespace

TEST(SpecimenStyle, ListsAreCheckedByHarfBuzzItemByItem)
{
    using List = std::vector<std::string>;
    EXPECT_EQ(fonts::parseFeatureList(""), List{});
    EXPECT_EQ(fonts::parseFeatureList("smcp,-liga,ss01,cv01=2,+onum"),
              (List{"smcp", "-liga", "ss01", "cv01=2", "+onum"}));
    EXPECT_EQ(fonts::parseVariationList("wght=300,wdth=80"), (List{"wght=300", "wdth=80"}));
    for (const char *bad : {"smcp,", ",smcp", "smcp,,onum", "=2", "smcp=", "cv01=x", "smcp[", "-"})
        EXPECT_EQ(fonts::parseFeatureList(bad), std::nullopt) << bad;
    for (const char *bad : {"wght", "wght=", "=300", "wght=300,", "wght=abc"})
        EXPECT_EQ(fonts::parseVariationList(bad), std::nullopt) << bad;
}

// The kinds' feature tags and the features a style lacks are one reading
// of the font's GSUB and GPOS tables (a tag HarfBuzz writes four
// characters long).
TEST(SpecimenStyle, AFacesFeaturesAreThoseItsTablesList)
{
    using Tags = std::vector<std::string>;
    const struct {
        const char *file;
        Tags tags;
        Tags lacking;
    } cases[] = {
        {"FeatureSans.ttf", {"liga", "onum", "smcp"}, {"ss01", "cv1 "}},
        {"WeightAxisSans.ttf", {}, {"smcp", "ss01", "cv1 "}},
        {"missing.ttf", {}, {"smcp", "ss01", "cv1 "}},
    };
    const fonts::SpecimenStyle style{{"smcp", "-liga", "ss01", "cv1", "onum=0"}, {}};
    for (const auto &c : cases) {
        const fonts::SpecimenFace face = faceOf(c.file);
        EXPECT_EQ(font_kinds::measureFace(face.file, 0, face.pattern.get()).features, c.tags) << c.file;
        EXPECT_EQ(fonts::featureTags(face.file, 0), c.tags) << c.file;
        EXPECT_EQ(fonts::lackingFeatures(face.file, 0, style), c.lacking) << c.file;
    }
}

// Each feature the font has changes the pixels of the text it applies to;
// one it lacks, or one turned off that is off already, leaves them as the
// plain specimen's, as does the default-on ligature turned on.
TEST(SpecimenStyle, FeaturesChangeTheGlyphsDrawn)
{
    const fonts::SpecimenFace face = faceOf("FeatureSans.ttf");
    struct Case {
        const char *text;
        const char *features;
        bool differs;
    };
    for (const Case &c : {Case{"aaa", "smcp", true}, Case{"aaa", "+smcp", true}, Case{"aaa", "-smcp", false},
                          Case{"aaa", "smcp=0", false}, Case{"111", "onum", true}, Case{"111", "smcp", false},
                          Case{"fi", "-liga", true}, Case{"fi", "liga", false}, Case{"aaa", "ss01", false},
                          Case{"aaa", "smcp[1:2]", true}, Case{"a1fi", "smcp,onum,-liga", true}}) {
        const QString text = QString::fromLatin1(c.text);
        const QImage plain = drawn(face, lookOf(text));
        ASSERT_FALSE(plain.isNull());
        const auto features = fonts::parseFeatureList(c.features);
        ASSERT_TRUE(features) << c.features;
        const QImage styled = drawn(face, lookOf(text, {*features, {}}));
        EXPECT_EQ(styled != plain, c.differs) << c.text << " with " << c.features;
    }
}

// The stem of the variable face grows with the weight; axes the face lacks
// and a face that is not variable change nothing; and a face the style
// varied is set back for the next specimen without one, as the faces stay
// open between specimens.
TEST(SpecimenStyle, AxesMoveAVariableFacesOutlines)
{
    const fonts::SpecimenFace variable = faceOf("WeightAxisSans.ttf");
    fonts::SpecimenLook look = lookOf(QStringLiteral("l"));
    look.points = 72;
    const QImage plain = drawn(variable, look);
    ASSERT_FALSE(plain.isNull());
    int last = widestInk(plain);
    EXPECT_GT(last, 0);
    for (const char *weight : {"wght=500", "wght=700", "wght=900"}) {
        look.style.variations = {weight};
        const int now = widestInk(drawn(variable, look));
        EXPECT_GT(now, last) << weight;
        last = now;
    }
    // Beyond the axis's end, as far as its end.
    look.style.variations = {"wght=5000"};
    EXPECT_EQ(widestInk(drawn(variable, look)), last);
    look.style.variations = {"wdth=50"};
    EXPECT_EQ(drawn(variable, look), plain);
    look.style.variations = {"wght=400"};
    EXPECT_EQ(drawn(variable, look), plain);
    look.style.variations = {};
    EXPECT_EQ(drawn(variable, look), plain);

    const fonts::SpecimenFace fixed = faceOf("FeatureSans.ttf");
    const fonts::SpecimenLook plainFixed = lookOf(QStringLiteral("a1fi"));
    fonts::SpecimenLook weighted = plainFixed;
    weighted.style.variations = {"wght=900"};
    EXPECT_EQ(drawn(fixed, weighted), drawn(fixed, plainFixed));
}

// The style is part of what a kept specimen is kept by: a look that differs
// only by it is drawn anew, and the plain one is still found as it was.
TEST(SpecimenStyle, TheCacheDrawsAStyleChangeAnew)
{
    const fonts::SpecimenFace face = faceOf("FeatureSans.ttf");
    const auto measure = [face](const fonts::FaceIndex &, const fonts::SpecimenLook &look) {
        return fonts::measureSpecimen(face, look);
    };
    fonts::WorkerThreads workers(
        2, [] {}, [] { fonts::closeFacesBeyond(0); });
    fonts::SpecimenCache cache(workers, measure);
    const fonts::SpecimenLook plain = lookOf(QStringLiteral("aaa"));
    fonts::SpecimenLook small = plain;
    small.style.features = {"smcp"};
    EXPECT_NE(qHash(plain), qHash(small));
    cache.newLayout();
    const auto first = cache.find(plain);
    const auto styled = cache.find(small);
    ASSERT_FALSE(first->picture.isNull());
    ASSERT_FALSE(styled->picture.isNull());
    EXPECT_NE(first->picture, styled->picture);
    EXPECT_EQ(cache.held().specimens, 2);
    EXPECT_EQ(cache.find(plain), first);
    cache.forgetBeyond(0, 0);
}

// A sheet with --variations draws a variable face at those axes, heavier
// with the weight, and one with --features draws the alternates.
TEST(SpecimenStyle, ASheetIsSetWithTheFeaturesAndAxesGiven)
{
    QTemporaryDir folder;
    const auto sheet = [&](const QString &name, const QString &family, const QString &text, QStringList more) {
        const QString path = folder.filePath(name);
        EXPECT_EQ(writeSheet(folder, QStringList{path, QStringLiteral("--family"), family, QStringLiteral("--text"),
                                                 text, QStringLiteral("--size"), QStringLiteral("72")} +
                                         more),
                  0)
            << name.toStdString();
        return QImage(path);
    };
    const QString weights = QStringLiteral("Weight Axis Sans");
    const QImage regular = sheet(QStringLiteral("regular.png"), weights, QStringLiteral("llll"), {});
    const QImage light = sheet(QStringLiteral("light.png"), weights, QStringLiteral("llll"),
                               {QStringLiteral("--variations"), QStringLiteral("wght=100")});
    const QImage heavy = sheet(QStringLiteral("heavy.png"), weights, QStringLiteral("llll"),
                               {QStringLiteral("--variations"), QStringLiteral("wght=900")});
    ASSERT_FALSE(regular.isNull());
    ASSERT_FALSE(heavy.isNull());
    // The bold face the sheet takes is the default instance: the light
    // end cannot be thinner than it is.
    EXPECT_GT(inkOf(heavy), inkOf(regular) * 2);
    EXPECT_LE(inkOf(light), inkOf(regular) + 50);
    const QImage absent = sheet(QStringLiteral("absent.png"), weights, QStringLiteral("llll"),
                                {QStringLiteral("--variations"), QStringLiteral("wdth=50")});
    // Shaped by HarfBuzz as with a feature it lacks, and so drawn alike.
    const QImage lacking = sheet(QStringLiteral("lacking.png"), weights, QStringLiteral("llll"),
                                 {QStringLiteral("--features"), QStringLiteral("smcp")});
    EXPECT_EQ(absent, lacking) << "an axis the face lacks";

    const QString features = QStringLiteral("Feature Sans");
    const QImage plain = sheet(QStringLiteral("plain.png"), features, QStringLiteral("aaa"), {});
    const QImage small = sheet(QStringLiteral("small.png"), features, QStringLiteral("aaa"),
                               {QStringLiteral("--features"), QStringLiteral("smcp")});
    const QImage off = sheet(QStringLiteral("off.png"), features, QStringLiteral("aaa"),
                             {QStringLiteral("--features"), QStringLiteral("-smcp")});
    ASSERT_FALSE(plain.isNull());
    EXPECT_NE(small, plain);
    EXPECT_NE(small, off);
}

namespace {

// Whether a column of the page has ink between these heights, points.
bool inkInColumn(const QImage &page, int x, double top, double bottom)
{
    for (int y = std::max(0, int(top)); y < std::min(page.height(), int(std::ceil(bottom))); ++y) {
        if (qGray(page.pixel(x, y)) < 128)
            return true;
    }
    return false;
}

} // namespace

// A PDF sheet draws the glyphs that the window draws and keeps its text:
// each word of the sample reads back as its characters, whichever glyphs
// show it (alternates of a feature, a ligature, a variable face's instance,
// the missing glyph of a character the face lacks), and lies over them,
// so that a reader selects and finds it where it is seen.
TEST(SpecimenStyle, APdfSheetKeepsTheTextOverTheGlyphsItDraws)
{
    const struct {
        const char *what;
        QString family;
        QString text;
        QStringList style;
    } cases[] = {
        {"small capitals and old-style figures", "Feature Sans", "aa 11 a", {"--features", "smcp,onum"}},
        {"a ligature the face makes unasked", "Feature Sans", "fi afi", {}},
        {"a ligature beside an alternate", "Feature Sans", "fia 1", {"--features", "smcp"}},
        {"a variable face at its axes", "Weight Axis Sans", "ll l", {"--variations", "wght=900"}},
        {"characters the face lacks", "Latin Only Sans", "x\u2192y \u03a9z", {}},
    };
    // At 72 dots an inch, a page's pixels are its points.
    constexpr int Dpi = 72;
    // How far a word's box may stray from its glyphs' ink, points: the
    // glyphs' side bearings.
    constexpr double Slack = 6;
    QTemporaryDir folder;
    for (const auto &c : cases) {
        const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        ASSERT_EQ(writeSheet(folder, QStringList{pdf, QStringLiteral("--family"), c.family, QStringLiteral("--text"),
                                                 c.text, QStringLiteral("--size"), QStringLiteral("72")} +
                                         c.style),
                  0)
            << c.what;
        // The family's name is set at 8 points; the sample's words are the
        // tall ones.
        QList<PdfWord> sample;
        for (const PdfWord &word : pdfWords(pdf)) {
            if (word.box.height() > 30)
                sample.append(word);
        }
        QStringList read;
        for (const PdfWord &word : sample)
            read.append(word.text);
        EXPECT_EQ(read, c.text.split(u' ')) << c.what << ": " << pdfText(pdf).toStdString();
        if (sample.isEmpty())
            continue;

        const QImage page = pdfPage(pdf, Dpi);
        ASSERT_FALSE(page.isNull()) << c.what;
        const double top = sample.first().box.top();
        const double bottom = sample.first().box.bottom();
        // Each word's box has its glyphs' ink in it, and every inked column
        // of the sample's line lies in some word's box.
        for (const PdfWord &word : sample) {
            bool inked = false;
            for (int x = int(word.box.left()); x < int(std::ceil(word.box.right())) && !inked; ++x)
                inked = inkInColumn(page, x, top, bottom);
            EXPECT_TRUE(inked) << c.what << ": " << word.text.toStdString();
        }
        QList<int> uncovered;
        for (int x = 0; x < page.width(); ++x) {
            const bool covered = std::any_of(sample.cbegin(), sample.cend(), [&](const PdfWord &word) {
                return x >= word.box.left() - Slack && x <= word.box.right() + Slack;
            });
            if (!covered && inkInColumn(page, x, top, bottom))
                uncovered.append(x);
        }
        EXPECT_EQ(uncovered, QList<int>()) << c.what << ": inked columns (pt) outside every word's box";
    }
}
