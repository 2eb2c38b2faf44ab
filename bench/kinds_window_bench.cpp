// The fonts' kinds measured inside the window's own process, as the
// program measures them once its first page is up (bench/kinds-speed.sh
// runs each benchmark in a process of its own):
//   BM_MeasureEveryFace_1920x1080  a KindsIndex with no cache, the window
//       maximised and idle, from start() until Ready: the wall time, and
//       cpu_s, the CPU the whole process spent meanwhile (every thread);
//   BM_WarmIndex_1920x1080  the same with the cache of every face kept by
//       an earlier run: a start once the cache is warm;
//   BM_ColdPage_1920x1080_Paint, BM_ColdPageWhileMeasuring_1920x1080_Paint
//       a page of families never shown, laid out and painted, as
//       layout_bench's, alone and while such an index measures: whether
//       the specimens are kept waiting by it;
//   BM_KindFilterCold_*_Paint, BM_KindFilterWarm_*_Paint  a class ticked in
//       the Font Kinds panel with the kinds of every family known, from the
//       click until the list's rows, the title, the panel's counts and the
//       specimens are laid out and painted: ticking a class never ticked
//       (new families to show), and Serif on and off again (shown before);
//   BM_KindFilterPointed_*_Paint  the first of those with the event loop
//       run for a user's pointing at the class before the click (outside
//       the time): what the program does meanwhile, while the panel is open;
//       `new_looks` counts the specimens the click itself had to start.
#include "process_cpu.h"

#include "font_browser/kind_filters_window.h"
#include "font_browser/list_filters.h"
#include "font_kinds/face_kinds.h"
#include "font_kinds/kinds_index.h"
#include "fonts/specimen_workers.h"
#include "testing/main_window.h"
#include "testing/pinned_fonts.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <utility>

#include <unistd.h>

namespace {

constexpr QSize DesignSize(569, 359);
constexpr QSize FullHd(1920, 1080);
// The time a user takes to point at the next choice in the panel once the
// last one is shown, milliseconds: short of the window's rest (a second),
// after which it gives back what the specimens hold.
constexpr int PointingMs = 400;

double processCpuSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Longer than the window's rest, after which it gives back what the
// specimens hold (font_browser/idle_release.cpp), milliseconds.
constexpr int RestedMs = 1500;

// Rows below this were never shown by anything in this process.
int firstUnseenRow = 0;

class Window : public MainWindow {
public:
    explicit Window(QSize size)
        : MainWindow(size.width(), size.height())
    {
        firstUnseenRow = std::max<int>(firstUnseenRow, list().TopIndex() + form().labelsInUse());
    }

    int shown() { return form().labelsInUse(); }

    bool scrollToUnseen()
    {
        if (firstUnseenRow + 200 > list().ListCount())
            return false;
        list().setTopIndex(firstUnseenRow);
        firstUnseenRow += shown();
        return true;
    }
};

// An index of the installed families' kinds with a cache of its own that
// starts empty, so that it measures every face, as on a first start.
class ColdIndex {
public:
    explicit ColdIndex(Typorium &window)
        : m_index(font_kinds::measureFace, m_folder.filePath(QStringLiteral("font-kinds")))
    {
        window.setKindsIndex(&m_index);
    }

    font_kinds::KindsIndex &index() { return m_index; }

    // Until Ready, the event loop running as the program's does.
    void waitUntilReady()
    {
        if (m_index.isReady())
            return;
        QEventLoop measuring;
        QObject::connect(&m_index, &font_kinds::KindsIndex::Ready, &measuring, &QEventLoop::quit);
        measuring.exec();
    }

private:
    QTemporaryDir m_folder;
    font_kinds::KindsIndex m_index;
};

void BM_MeasureEveryFace_1920x1080(benchmark::State &state)
{
    Window window(FullHd);
    double cpu = 0;
    int workers = 0;
    for (auto _ : state) {
        ColdIndex cold(window.form());
        workers = cold.index().workerCount();
        const double cpuStart = processCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        cold.index().start();
        cold.waitUntilReady();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        cpu += processCpuSeconds() - cpuStart;
        window.form().setKindsIndex(nullptr);
    }
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["workers"] = workers;
    state.counters["cores"] = QThread::idealThreadCount();
}

void BM_WarmIndex_1920x1080(benchmark::State &state)
{
    Window window(FullHd);
    QTemporaryDir folder;
    const QString cache = folder.filePath(QStringLiteral("font-kinds"));
    {
        font_kinds::KindsIndex filling(font_kinds::measureFace, cache);
        QEventLoop measuring;
        QObject::connect(&filling, &font_kinds::KindsIndex::Ready, &measuring, &QEventLoop::quit);
        filling.start();
        measuring.exec();
    }
    double cpu = 0;
    for (auto _ : state) {
        font_kinds::KindsIndex warm(font_kinds::measureFace, cache);
        window.form().setKindsIndex(&warm);
        QEventLoop measuring;
        QObject::connect(&warm, &font_kinds::KindsIndex::Ready, &measuring, &QEventLoop::quit);
        const double cpuStart = processCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        warm.start();
        measuring.exec();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        cpu += processCpuSeconds() - cpuStart;
    }
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

// layout_bench's ColdPage_1920x1080_Paint, with an index measuring every
// face beside it when `measuring`: a new one whenever the last is done.
void ColdPage(benchmark::State &state, bool measuring)
{
    Window window(FullHd);
    std::unique_ptr<ColdIndex> cold;
    double specimens = 0, total = 0, whileMeasuring = 0;
    for (auto _ : state) {
        if (measuring && (!cold || cold->index().isReady())) {
            window.form().setKindsIndex(nullptr);
            cold.reset();
            cold = std::make_unique<ColdIndex>(window.form());
            cold->index().start();
        }
        // The index's threads under way before the page.
        QApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        if (!window.scrollToUnseen()) {
            state.SkipWithError("too few unseen families left: run this benchmark on its own");
            break;
        }
        window.form().repaint();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        total += took.count();
        specimens += window.shown();
        if (cold && !cold->index().isReady())
            ++whileMeasuring;
    }
    state.counters["specimens"] = benchmark::Counter(specimens, benchmark::Counter::kAvgIterations);
    if (specimens > 0)
        state.counters["ms_per_new_family"] = total * 1000 / specimens;
    // Of the pages, how many the index was still measuring by the end of.
    state.counters["pages_measuring"] = whileMeasuring;
    window.form().setKindsIndex(nullptr);
}

void BM_ColdPage_1920x1080_Paint(benchmark::State &state)
{
    ColdPage(state, false);
}
void BM_ColdPageWhileMeasuring_1920x1080_Paint(benchmark::State &state)
{
    ColdPage(state, true);
}

// A window with the kinds of every family known, measured once a process
// into a cache of its own, and its Font Kinds panel open.
class KindsKnown {
public:
    explicit KindsKnown(QSize size)
        : m_window(size)
    {
        static QTemporaryDir folder;
        static const QString cache = folder.filePath(QStringLiteral("font-kinds"));
        m_index = std::make_unique<font_kinds::KindsIndex>(font_kinds::measureFace, cache);
        m_window.form().setKindsIndex(m_index.get());
        QEventLoop measuring;
        QObject::connect(m_index.get(), &font_kinds::KindsIndex::Ready, &measuring, &QEventLoop::quit);
        m_index->start();
        measuring.exec();
        m_window.form().findChild<QAction *>(QStringLiteral("KindFiltersAction"))->trigger();
        QApplication::processEvents();
        m_panel = m_window.form().findChild<KindFiltersWindow *>();
    }

    Window &window() { return m_window; }
    ListFilters &filters() { return *m_window.form().findChild<ListFilters *>(); }
    QCheckBox &check(const char *name) { return *m_panel->findChild<QCheckBox *>(QLatin1String(name)); }

    // Clicks a choice in the panel as a user does, then paints the window
    // as its next expose would.
    void click(const char *name)
    {
        QCheckBox &box = check(name);
        const int looks = fonts::specimensHeld().specimens;
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
        const auto clicked = std::chrono::steady_clock::now();
        m_newLooks += fonts::specimensHeld().specimens - looks;
        m_window.form().repaint();
        const auto painted = std::chrono::steady_clock::now();
        m_clickSeconds += std::chrono::duration<double>(clicked - start).count();
        m_paintSeconds += std::chrono::duration<double>(painted - clicked).count();
    }
    // The time of the clicks since the last call, split into the click
    // itself (the list, the title, the counts and the specimens' layout)
    // and the paint after it, and starts again.
    std::pair<double, double> takeClickAndPaintSeconds()
    {
        const std::pair<double, double> taken(m_clickSeconds, m_paintSeconds);
        m_clickSeconds = m_paintSeconds = 0;
        return taken;
    }
    // The specimens that the clicks since the last take started measuring,
    // and starts again.
    int takeNewLooks() { return std::exchange(m_newLooks, 0); }

private:
    std::unique_ptr<font_kinds::KindsIndex> m_index;
    Window m_window;
    KindFiltersWindow *m_panel = nullptr;
    double m_clickSeconds = 0, m_paintSeconds = 0;
    int m_newLooks = 0;
};

void reportFilter(benchmark::State &state, KindsKnown &known)
{
    state.counters["families"] = known.filters().totalCount();
    state.counters["shown"] = known.filters().shownCount();
    state.counters["specimens"] = known.window().shown();
}

// Each class ticked alone in turn, the one before unticked first (outside
// the time): the families of each class shown for the first time. With a
// pause, the event loop runs that long before each timed click.
void KindFilterCold(benchmark::State &state, QSize size, int pauseMs = 0)
{
    static const char *const Classes[] = {"ClassSerif",  "ClassSansSerif", "ClassSlabSerif",
                                          "ClassScript", "ClassDisplay",   "ClassSymbol"};
    KindsKnown known(size);
    size_t next = 0;
    double clickTotal = 0, paintTotal = 0;
    int newLooks = 0;
    for (auto _ : state) {
        if (next > 0)
            known.click(Classes[next - 1]);
        if (pauseMs > 0)
            QTest::qWait(pauseMs);
        known.takeClickAndPaintSeconds();
        known.takeNewLooks();
        known.click(Classes[next]);
        newLooks += known.takeNewLooks();
        const auto [click, paint] = known.takeClickAndPaintSeconds();
        state.SetIterationTime(click + paint);
        clickTotal += click;
        paintTotal += paint;
        next = (next + 1) % std::size(Classes);
    }
    reportFilter(state, known);
    // Of the time, the click until the layout is done, and the paint.
    state.counters["click_ms"] = benchmark::Counter(clickTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["paint_ms"] = benchmark::Counter(paintTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["new_looks"] = benchmark::Counter(newLooks, benchmark::Counter::kAvgIterations);
    // The specimens kept and their pictures' bytes, then the same and the
    // process's resident memory once the window has rested.
    const fonts::SpecimensHeld held = fonts::specimensHeld();
    state.counters["kept"] = held.specimens;
    state.counters["kept_MB"] = double(held.bytes) / (1024 * 1024);
    QTest::qWait(RestedMs);
    state.counters["rested_kept_MB"] = double(fonts::specimensHeld().bytes) / (1024 * 1024);
    state.counters["rested_rss_MB"] = residentMegabytes();
}

// Serif ticked and unticked, both states shown before.
void KindFilterWarm(benchmark::State &state, QSize size)
{
    KindsKnown known(size);
    known.click("ClassSerif");
    known.click("ClassSerif");
    for (auto _ : state)
        known.click("ClassSerif");
    reportFilter(state, known);
}

void BM_KindFilterCold_569x359_Paint(benchmark::State &state)
{
    KindFilterCold(state, DesignSize);
}
void BM_KindFilterCold_1920x1080_Paint(benchmark::State &state)
{
    KindFilterCold(state, FullHd);
}
void BM_KindFilterPointed_569x359_Paint(benchmark::State &state)
{
    KindFilterCold(state, DesignSize, PointingMs);
}
void BM_KindFilterPointed_1920x1080_Paint(benchmark::State &state)
{
    KindFilterCold(state, FullHd, PointingMs);
}
void BM_KindFilterWarm_569x359_Paint(benchmark::State &state)
{
    KindFilterWarm(state, DesignSize);
}
void BM_KindFilterWarm_1920x1080_Paint(benchmark::State &state)
{
    KindFilterWarm(state, FullHd);
}

} // namespace

BENCHMARK(BM_MeasureEveryFace_1920x1080)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_WarmIndex_1920x1080)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ColdPage_1920x1080_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_ColdPageWhileMeasuring_1920x1080_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_KindFilterCold_569x359_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);
BENCHMARK(BM_KindFilterCold_1920x1080_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);
BENCHMARK(BM_KindFilterPointed_569x359_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);
BENCHMARK(BM_KindFilterPointed_1920x1080_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);
BENCHMARK(BM_KindFilterWarm_569x359_Paint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KindFilterWarm_1920x1080_Paint)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The fonts of this machine, not the tests' pinned ones.
    useOffscreenPlatform();
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
