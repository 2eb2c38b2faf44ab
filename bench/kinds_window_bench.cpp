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
//       the specimens are kept waiting by it.
#include "font_kinds/face_kinds.h"
#include "font_kinds/kinds_index.h"
#include "testing/main_window.h"
#include "testing/pinned_fonts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <ctime>
#include <memory>

namespace {

constexpr QSize FullHd(1920, 1080);

double processCpuSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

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

} // namespace

BENCHMARK(BM_MeasureEveryFace_1920x1080)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_WarmIndex_1920x1080)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ColdPage_1920x1080_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_ColdPageWhileMeasuring_1920x1080_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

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
