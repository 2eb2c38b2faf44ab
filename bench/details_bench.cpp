// Opening the details window of a family with many faces, with the fonts of
// this machine (bench/install-fonts.sh installs the bench set): Ctrl+I in
// the list until the window is painted (the time reported), then until
// every face is in (complete_ms), and the longest turn of the event loop
// meanwhile (longest_turn_ms: how long the main window could wait for an
// event). "Cold" opens it once in a process that has drawn none of the
// family's faces yet (run each on its own, as bench/run.sh details does);
// "Warm" opens it again and again, each window closed and deleted before
// the next.
#include "font_details/details_form.h"
#include "testing/main_window.h"
#include "testing/pinned_fonts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGroupBox>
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
