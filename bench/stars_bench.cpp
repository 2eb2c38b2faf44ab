// The user's stars in a long file: loading it (the program's start, and
// what another program's change costs the window), and one star written
// into it from the call until the file is on disk (the writer's read of
// the file, the change, the write, its sync and the lock), with the part
// of that spent on the interface thread (interface_ms). A file of
// `lines` families, none of them installed, in a folder of its own.
#include "stars/starred_fonts.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace {

QString starsFile(const QTemporaryDir &folder, int lines)
{
    const QString path = folder.filePath(QStringLiteral("starred.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QByteArray text;
    for (int line = 0; line < lines; ++line)
        text += "Not Installed Family " + QByteArray::number(line) + '\n';
    file.write(text);
    return path;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_LoadStars(benchmark::State &state)
{
    const QTemporaryDir folder;
    const QString path = starsFile(folder, int(state.range(0)));
    qsizetype families = 0;
    for (auto _ : state) {
        auto stars = std::make_unique<StarredFonts>(path);
        families = stars->families().size();
        benchmark::DoNotOptimize(families);
        // Not its end: closing a watcher's inotify descriptor waits some
        // milliseconds in the kernel, once, as the program ends.
        state.PauseTiming();
        stars.reset();
        state.ResumeTiming();
    }
    state.counters["families"] = double(families);
}

void BM_StarWritten(benchmark::State &state)
{
    const QTemporaryDir folder;
    StarredFonts stars(starsFile(folder, int(state.range(0))));
    const QString family = QStringLiteral("Bench Family");
    double interface = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stars.setStarred(family, !stars.isStarred(family));
        interface += millisecondsSince(start);
        stars.waitForWrites();
        state.SetIterationTime(millisecondsSince(start) / 1000);
    }
    state.counters["interface_ms"] = benchmark::Counter(interface, benchmark::Counter::kAvgIterations);
    state.counters["families"] = double(stars.families().size());
}

} // namespace

BENCHMARK(BM_LoadStars)->Arg(5000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StarWritten)->Arg(5000)->Arg(100000)->Arg(200000)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
