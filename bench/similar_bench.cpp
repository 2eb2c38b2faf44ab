// "Show Similar Fonts" over this machine's fonts (the bench set's some
// 2,400 families): one query as the window asks it, from the kinds index
// (each family's kinds looked up) through the spread of every measure to
// the 20 most alike; and the pure ordering alone over the same shapes.
// The shapes are a stand-in measure's, made of each face's file and
// index, since how long the query takes depends on how many families
// there are, not on what their shapes are.
#include "font_kinds/face_kinds.h"
#include "font_kinds/kinds_index.h"
#include "font_kinds/similar_fonts.h"
#include "fonts/families.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <random>

namespace {

font_kinds::FaceKinds standInMeasure(const std::string &file, int index, const FcPattern *pattern)
{
    font_kinds::FaceKinds kinds = font_kinds::measureFace(file, index, pattern);
    std::mt19937 random(unsigned(std::hash<std::string>{}(file) + unsigned(index)));
    std::uniform_real_distribution<float> measure(0.01f, 1.0f);
    for (float &value : kinds.shape)
        value = measure(random);
    return kinds;
}

struct Installed {
    QTemporaryDir folder;
    std::unique_ptr<font_kinds::KindsIndex> index;
    QStringList families;
};

Installed &installed()
{
    static Installed *kept = [] {
        auto *made = new Installed;
        made->index = std::make_unique<font_kinds::KindsIndex>(&standInMeasure,
                                                               made->folder.filePath(QStringLiteral("font-kinds")));
        QEventLoop measuring;
        QObject::connect(made->index.get(), &font_kinds::KindsIndex::Ready, &measuring, &QEventLoop::quit);
        made->index->start();
        if (!made->index->isReady())
            measuring.exec();
        made->families = fonts::installedFamilies();
        return made;
    }();
    return *kept;
}

void BM_SimilarQuery(benchmark::State &state)
{
    Installed &fonts = installed();
    const QString family = fonts.families.at(fonts.families.size() / 2);
    const auto shapeOf = [&fonts](const QString &name) {
        const std::optional<font_kinds::FamilyKinds> of = fonts.index->kindsOf(name);
        return of ? of->shape : font_kinds::Shape{};
    };
    qsizetype found = 0;
    for (auto _ : state) {
        const QStringList alike = font_kinds::mostAlikeFamilies(fonts.families, shapeOf, family);
        found = alike.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["families"] = double(fonts.families.size());
    state.counters["similar"] = double(found);
}

void BM_SimilarOrderingAlone(benchmark::State &state)
{
    Installed &fonts = installed();
    std::vector<font_kinds::Shape> shapes;
    for (const QString &name : std::as_const(fonts.families)) {
        const std::optional<font_kinds::FamilyKinds> of = fonts.index->kindsOf(name);
        shapes.push_back(of ? of->shape : font_kinds::Shape{});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(font_kinds::mostAlike(shapes, int(shapes.size() / 2)));
    state.counters["families"] = double(shapes.size());
}

} // namespace

BENCHMARK(BM_SimilarQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimilarOrderingAlone)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
