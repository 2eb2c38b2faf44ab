// The Font Kinds panel over a long list: a choice clicked in it, from the
// click until the list holds what passes, the title says so and every
// choice's count is shown again (BM_KindChoiceClicked), and the counts
// alone (BM_KindCounts). N families of made-up kinds, each of a class, a
// third monospaced, half with an italic, each of one to four of twelve
// scripts and one to six weights, so that the counts do the work of a real
// set's.
#include "font_browser/kind_filters_window.h"
#include "font_browser/list_filters.h"
#include "stars/starred_fonts.h"
#include "testing/pinned_fonts.h"
#include "toolkit/list_box.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>

namespace {

using font_kinds::FamilyKinds;
using font_kinds::FontClass;

constexpr std::array<const char *, 12> Scripts{"Arab", "Beng", "Cyrl", "Deva", "Grek", "Hani",
                                               "Hebr", "Jpan", "Kore", "Latn", "Taml", "Thai"};

FamilyKinds madeUp(int family)
{
    FamilyKinds kinds;
    kinds.fontClass = FontClass(1 + family % 6);
    kinds.monospace = family % 3 == 0;
    kinds.hasItalic = family % 2 == 0;
    kinds.variable = family % 7 == 0;
    kinds.colour = family % 97 == 0;
    for (int i = 0; i <= family % 4; ++i)
        kinds.scripts.push_back(Scripts[(family + i * 5) % Scripts.size()]);
    std::sort(kinds.scripts.begin(), kinds.scripts.end());
    // One to six faces' weights (fontconfig's, some between its names),
    // and one or two widths, as the bench set's families have.
    constexpr std::array<int, 12> Weights{0, 40, 50, 75, 80, 100, 180, 190, 200, 205, 210, 215};
    for (int i = 0; i <= family % 6; ++i)
        kinds.weights.push_back(Weights[(family + i * 7) % Weights.size()]);
    std::sort(kinds.weights.begin(), kinds.weights.end());
    kinds.weights.erase(std::unique(kinds.weights.begin(), kinds.weights.end()), kinds.weights.end());
    kinds.widths = family % 5 == 0 ? std::vector<int>{75, 100} : std::vector<int>{100};
    return kinds;
}

// A window's list of N families, its filters with their kinds known, and
// the panel open over them.
struct Panel {
    explicit Panel(int families)
    {
        qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
        list = new toolkit::ListBox(QStringLiteral("FontList"), &window);
        list->setSorted(true);
        QStringList names;
        for (int i = 0; i < families; ++i)
            names << QStringLiteral("Family %1").arg(i, 6, 10, QLatin1Char('0'));
        list->replaceItems(names);
        stars = std::make_unique<StarredFonts>(folder.filePath(QStringLiteral("starred.txt")));
        filters = new ListFilters(
            list, stars.get(), [](const QStringList &) { return QList<int>(); }, &window);
        filters->setKinds(
            [](const QString &family) { return std::optional<FamilyKinds>(madeUp(family.mid(7).toInt())); });
        window.show();
        panel = new KindFiltersWindow(filters, &window);
        panel->show();
        QApplication::processEvents();
    }

    QTemporaryDir folder;
    QWidget window;
    toolkit::ListBox *list = nullptr;
    std::unique_ptr<StarredFonts> stars;
    ListFilters *filters = nullptr;
    KindFiltersWindow *panel = nullptr;
};

void BM_KindChoiceClicked(benchmark::State &state)
{
    Panel shown(int(state.range(0)));
    auto *serif = shown.panel->findChild<QCheckBox *>(QStringLiteral("ClassSerif"));
    auto *monospace = shown.panel->findChild<QCheckBox *>(QStringLiteral("Monospace"));
    // With another choice on, so that the counts take both into account.
    QTest::mouseClick(monospace, Qt::LeftButton, {}, QPoint(6, monospace->height() / 2));
    for (auto _ : state)
        QTest::mouseClick(serif, Qt::LeftButton, {}, QPoint(6, serif->height() / 2));
    state.counters["shown"] = double(shown.filters->shownCount());
}

void BM_KindCounts(benchmark::State &state)
{
    Panel shown(int(state.range(0)));
    shown.filters->setKindFilter({{FontClass::Serif}, true});
    int scripts = 0;
    for (auto _ : state) {
        const ListFilters::KindCounts counts = shown.filters->kindCounts();
        scripts = int(counts.scripts.size());
        benchmark::DoNotOptimize(scripts);
    }
    state.counters["scripts"] = double(scripts);
}

} // namespace

BENCHMARK(BM_KindChoiceClicked)->Arg(2400)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KindCounts)->Arg(2400)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    useOffscreenPlatform();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
