#include "sheets/paper_size.h"
#include "sheets/sheet_flow.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRectF>
#include <QTemporaryDir>

#include <cstdlib>
#include <limits>

using namespace sheets;

namespace {

const FlowMeasures Page{QSizeF(100, 100), 10, 5, 2};

QRectF placed(const SpecimenBlock &block, const BlockPlace &place, const FlowMeasures &measures)
{
    const double width = std::max(block.name.width(), block.sample.width() * place.sampleScale);
    const double height = block.name.height() + measures.nameGap + block.sample.height() * place.sampleScale;
    return {place.topLeft, QSizeF(width, height)};
}

// What holds of every flow: each block placed once, whole inside its page,
// over no other block of that page, and shrunk only where it would not fit.
void expectSound(const QList<SpecimenBlock> &blocks, const FlowMeasures &measures, const Flow &flow)
{
    ASSERT_EQ(flow.places.size(), blocks.size());
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const QRectF box = placed(blocks[i], flow.places[i], measures);
        EXPECT_GE(box.left(), 0) << i;
        EXPECT_GE(box.top(), 0) << i;
        EXPECT_LE(box.right(), measures.area.width() + 1e-9) << i;
        EXPECT_LE(box.bottom(), measures.area.height() + 1e-9) << i;
        EXPECT_LE(flow.places[i].sampleScale, 1.0) << i;
        const bool fitsAsItIs =
            blocks[i].sample.width() <= measures.area.width() &&
            blocks[i].name.height() + measures.nameGap + blocks[i].sample.height() <= measures.area.height();
        if (fitsAsItIs) {
            EXPECT_EQ(flow.places[i].sampleScale, 1.0) << i;
        }
        for (qsizetype j = 0; j < i; ++j) {
            if (flow.places[j].page == flow.places[i].page) {
                EXPECT_FALSE(placed(blocks[j], flow.places[j], measures).intersects(box)) << j << " and " << i;
            }
        }
    }
}

} // namespace

// Left to right, then the next row below the tallest of the last, then the
// next page; a sample too wide or too tall for a page alone shrinks to fit.
TEST(SheetFlow, BlocksRunInRowsAndPagesAndShrinkOnlyToFit)
{
    const SpecimenBlock word{{30, 5}, {40, 20}};
    const SpecimenBlock tall{{30, 5}, {40, 60}};
    const SpecimenBlock wide{{30, 5}, {200, 20}};
    const SpecimenBlock towering{{30, 5}, {50, 372}};
    const QList<SpecimenBlock> blocks = {word, word, tall, word, wide, towering, word};
    const Flow flow = flowBlocks(blocks, Page);
    expectSound(blocks, Page, flow);
    const struct {
        int page;
        QPointF topLeft;
        double scale;
    } expected[] = {
        {0, {0, 0}, 1}, // the first row: two words
        {0, {50, 0}, 1}, //
        {0, {0, 32}, 1}, // the next row, under the words and the gap
        {0, {50, 32}, 1}, // beside the tall one
        {1, {0, 0}, 0.5}, // no room left under the tall row: a new page, halved to its width
        {2, {0, 0}, 0.25}, // taller than a page under its name: a quarter, alone
        {2, {40, 0}, 1}, // and the next beside it
    };
    ASSERT_EQ(flow.places.size(), qsizetype(std::size(expected)));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(flow.places[i].page, expected[i].page) << i;
        EXPECT_EQ(flow.places[i].topLeft, expected[i].topLeft) << i;
        EXPECT_DOUBLE_EQ(flow.places[i].sampleScale, expected[i].scale) << i;
    }
    EXPECT_EQ(flow.pages, 3);
    EXPECT_DOUBLE_EQ(flow.bottom, 5 + 2 + 372 * 0.25);
}

// A picture is one page without end: it never breaks, and only width
// shrinks a sample.
TEST(SheetFlow, OnAPageWithoutEndOnlyWidthShrinks)
{
    const FlowMeasures picture{QSizeF(100, std::numeric_limits<double>::infinity()), 10, 5, 2};
    QList<SpecimenBlock> blocks;
    for (int i = 0; i < 200; ++i)
        blocks.append({{20, 5}, {double(10 + i % 7 * 30), double(5 + i % 5 * 40)}});
    blocks.append({{20, 5}, {400, 1000}});
    const Flow flow = flowBlocks(blocks, picture);
    expectSound(blocks, picture, flow);
    EXPECT_EQ(flow.pages, 1);
    EXPECT_DOUBLE_EQ(flow.places.constLast().sampleScale, 0.25);
    EXPECT_EQ(flowBlocks({}, picture).pages, 0);
}

TEST(SheetFlow, EveryBlockOfAnyMixIsPlacedWhole)
{
    std::srand(16);
    for (int round = 0; round < 20; ++round) {
        QList<SpecimenBlock> blocks;
        for (int i = 0; i < 60; ++i)
            blocks.append({{double(std::rand() % 60), 4}, {double(std::rand() % 250), double(std::rand() % 250)}});
        expectSound(blocks, Page, flowBlocks(blocks, Page));
    }
}

// glibc's newlocale keeps the search path that LOCPATH gives it (and only
// then): the locale made for the next test is found through LOCPATH, so
// the sanitizer build's leak checker is told of it here, where it is set.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:argz_add_sep\n";
}

// The paper of the locale's LC_PAPER: glibc's C locale has A4, the United
// States' has Letter; a locale that cannot be loaded leaves A4.
TEST(PaperSize, IsTheLocalesPaper)
{
    QTemporaryDir locales;
    ASSERT_TRUE(locales.isValid());
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("en_US"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                     locales.filePath(QStringLiteral("en_US.UTF-8"))});
    ASSERT_TRUE(localedef.waitForFinished(60000));
    ASSERT_EQ(localedef.exitCode(), 0) << "localedef (package locales): "
                                       << localedef.readAllStandardError().toStdString();
    const QByteArray before = qgetenv("LOCPATH");
    qputenv("LOCPATH", locales.path().toLocal8Bit());
    EXPECT_EQ(localePaperSize("en_US.UTF-8").id(), QPageSize::Letter);
    EXPECT_EQ(localePaperSize("C").id(), QPageSize::A4);
    EXPECT_EQ(localePaperSize("xx_NOWHERE.UTF-8").id(), QPageSize::A4);
    if (before.isNull())
        qunsetenv("LOCPATH");
    else
        qputenv("LOCPATH", before);
}
