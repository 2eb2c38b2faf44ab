// Opening the details window of a family with many faces, with the fonts of
// this machine (bench/install-fonts.sh installs the bench set): Ctrl+I in
// the list until the window is painted (the time reported), then until
// every face is in (complete_ms), and the longest turn of the event loop
// meanwhile (longest_turn_ms: how long the main window could wait for an
// event). "Cold" opens it once in a process that has drawn none of the
// family's faces yet (run each on its own, as bench/run.sh details does);
// "Warm" opens it again and again, each window closed and deleted before
// the next. Then its Waterfall tab: first shown, and a feature or an axis
// changed beside it.
#include "font_details/character_grid.h"
#include "font_details/details_form.h"
#include "testing/main_window.h"
#include "testing/pinned_fonts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <chrono>

namespace {

DetailsForm *openDetails()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *details = qobject_cast<DetailsForm *>(window); details && details->isVisible())
            return details;
    }
    return nullptr;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void OpenDetails(benchmark::State &state, const char *family)
{
    MainWindow window;
    toolkit::ListBox &list = window.list();
    const auto found = list.findItems(QLatin1String(family), Qt::MatchExactly);
    if (found.isEmpty()) {
        state.SkipWithError("the family is not installed: run bench/install-fonts.sh");
        return;
    }
    list.setCurrentItem(found.first());
    int faces = 0;
    double complete = 0, longestTurn = 0;
    for (auto _ : state) {
        // The list's keys act while its window is the active one.
        window.form().activateWindow();
        QApplication::processEvents();
        list.setFocus();
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(&list, Qt::Key_I, Qt::ControlModifier);
        DetailsForm *details = openDetails();
        if (!details) {
            state.SkipWithError("Ctrl+I opened no window");
            return;
        }
        details->repaint();
        state.SetIterationTime(millisecondsSince(start) / 1000);
        while (!details->isComplete()) {
            const auto turn = std::chrono::steady_clock::now();
            QApplication::processEvents();
            longestTurn = std::max(longestTurn, millisecondsSince(turn));
        }
        QApplication::processEvents();
        complete += millisecondsSince(start);
        faces = int(details->findChildren<QGroupBox *>().size());
        details->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["faces"] = faces;
    state.counters["complete_ms"] = benchmark::Counter(complete, benchmark::Counter::kAvgIterations);
    state.counters["longest_turn_ms"] = longestTurn;
}

// Ctrl+I on the family in the main window, and the details window once
// every face is in; null where the family is not listed or no window opened.
DetailsForm *openFamily(benchmark::State &state, MainWindow &window, const char *family)
{
    toolkit::ListBox &list = window.list();
    const auto found = list.findItems(QLatin1String(family), Qt::MatchExactly);
    if (found.isEmpty()) {
        state.SkipWithError("the family is not installed: run bench/install-fonts.sh");
        return nullptr;
    }
    list.setCurrentItem(found.first());
    window.form().activateWindow();
    QApplication::processEvents();
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_I, Qt::ControlModifier);
    DetailsForm *details = openDetails();
    if (!details) {
        state.SkipWithError("Ctrl+I opened no window");
        return nullptr;
    }
    while (!details->isComplete())
        QApplication::processEvents();
    QApplication::processEvents();
    return details;
}

// The Waterfall tab (1) shown and painted: the page made, the family's
// features read from each of its faces, the first face's 14 lines drawn;
// or the Characters tab (2): the first face's grid laid out and its first
// screen of glyphs drawn. "Cold" the first in the process, "Warm" each in a
// details window opened anew, the one before closed.
void TabOpen(benchmark::State &state, const char *family, int tab)
{
    MainWindow window;
    for (auto _ : state) {
        DetailsForm *details = openFamily(state, window, family);
        if (!details)
            return;
        auto *views = details->findChild<QTabWidget *>(QStringLiteral("Views"));
        const auto start = std::chrono::steady_clock::now();
        views->setCurrentIndex(tab);
        // The new page is shown, and laid out, in the event loop's later
        // turns; until then it has no size to paint. The grid is painted
        // once it has drawn its first glyphs.
        QApplication::processEvents();
        details->repaint();
        for (int turn = 0; turn < 100 && details->characters() && details->characters()->glyphsDrawn() == 0; ++turn) {
            QApplication::processEvents();
            details->repaint();
        }
        state.SetIterationTime(millisecondsSince(start) / 1000);
        if (CharacterGrid *grid = details->characters()) {
            state.counters["glyphs_drawn"] = double(grid->glyphsDrawn());
            if (grid->glyphsDrawn() == 0)
                state.SkipWithError("the grid drew no glyphs");
        }
        details->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A change beside the waterfall, each of its lines drawn anew and painted:
// the family's first feature clicked, on and off in turn, or for a variable
// face its first axis's slider a page up and down in turn.
void WaterfallChange(benchmark::State &state, const char *family, bool axis)
{
    MainWindow window;
    DetailsForm *details = openFamily(state, window, family);
    if (!details)
        return;
    details->findChild<QTabWidget *>(QStringLiteral("Views"))->setCurrentIndex(1);
    details->repaint();
    QWidget *panel = details->findChild<QWidget *>(QStringLiteral("WaterfallStyle"));
    auto *check = panel ? panel->findChild<QCheckBox *>() : nullptr;
    auto *slider = panel ? panel->findChild<QSlider *>() : nullptr;
    if (axis ? !slider : !check) {
        state.SkipWithError(axis ? "the family's first face has no axis" : "the family has no features");
        return;
    }
    bool up = false;
    for (auto _ : state) {
        up = !up;
        const auto start = std::chrono::steady_clock::now();
        if (axis)
            slider->triggerAction(up ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
        else
            check->click();
        details->repaint();
        state.SetIterationTime(millisecondsSince(start) / 1000);
    }
}

// A key typed in the main window's sample text, laid out and painted at
// 1920 x 1080, with a details window of many faces complete beside it, or
// with none: what the window costs the main one once it is open.
void SampleTextBeside(benchmark::State &state, bool withDetails)
{
    MainWindow window(1920, 1080);
    if (withDetails) {
        toolkit::ListBox &list = window.list();
        const auto found = list.findItems(QStringLiteral("Noto Sans"), Qt::MatchExactly);
        if (found.isEmpty()) {
            state.SkipWithError("Noto Sans is not installed: run bench/install-fonts.sh");
            return;
        }
        list.setCurrentItem(found.first());
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_I, Qt::ControlModifier);
        DetailsForm *details = openDetails();
        while (details && !details->isComplete())
            QApplication::processEvents();
    }
    const QString texts[] = {QStringLiteral("Font Text"), QStringLiteral("Font Texts")};
    int i = 0;
    for (auto _ : state) {
        window.sampleBox().setText(texts[++i % 2]);
        window.form().repaint();
    }
    state.counters["details_windows"] = openDetails() ? 1 : 0;
}

void registerFamily(const char *name, const char *family)
{
    benchmark::RegisterBenchmark((std::string("BM_DetailsCold_") + name).c_str(), OpenDetails, family)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_DetailsWarm_") + name).c_str(),
                                 [family](benchmark::State &state) { OpenDetails(state, family); })
        ->UseManualTime()
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
}

void registerTab(const char *tab, const char *name, const char *family, int index)
{
    benchmark::RegisterBenchmark((std::string("BM_") + tab + "Cold_" + name).c_str(), TabOpen, family, index)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_") + tab + "Warm_" + name).c_str(),
                                 [family, index](benchmark::State &state) { TabOpen(state, family, index); })
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
}

void registerWaterfall(const char *name, const char *family, bool variable)
{
    registerTab("Waterfall", name, family, 1);
    benchmark::RegisterBenchmark((std::string("BM_WaterfallFeature_") + name).c_str(), WaterfallChange, family, false)
        ->UseManualTime()
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
    if (variable)
        benchmark::RegisterBenchmark((std::string("BM_WaterfallAxis_") + name).c_str(), WaterfallChange, family, true)
            ->UseManualTime()
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    // The fonts of this machine, not the tests' pinned ones.
    useOffscreenPlatform();
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    registerFamily("DejaVuSans", "DejaVu Sans");
    registerFamily("Karla", "Karla");
    registerFamily("NimbusSans", "Nimbus Sans");
    registerFamily("NotoSans", "Noto Sans");
    registerWaterfall("DejaVuSans", "DejaVu Sans", false);
    registerWaterfall("NotoSans", "Noto Sans", false);
    registerWaterfall("Karla", "Karla", true);
    registerWaterfall("NotoSansCJKJP", "Noto Sans CJK JP", false);
    // The family of the largest face of the bench set (characters_bench).
    registerTab("CharactersTab", "NotoSansCJKHK", "Noto Sans CJK HK", 2);
    for (const bool withDetails : {false, true}) {
        benchmark::RegisterBenchmark(withDetails ? "BM_SampleTextBesideDetails_1920x1080_Paint"
                                                 : "BM_SampleTextAlone_1920x1080_Paint",
                                     SampleTextBeside, withDetails)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
