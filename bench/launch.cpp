// Times programs from exec to their first fully painted window (the line
// "painted" that --exit-after-first-paint writes), in wall-clock and CPU
// time, and takes their peak memory, over repeated runs, and prints the
// medians, beside each program it is measured against. Run it under an X
// server: bench/run.sh launch starts one with xvfb-run.
//   typorium_launch RUNS PROGRAM [ARGS...] -- FLOOR [ARGS...] [-- OTHER [ARGS...]]...

#include "process_cpu.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Run {
    double milliseconds = 0;
    double cpuMilliseconds = 0;
    double peakMegabytes = 0;
};

bool runOnce(std::vector<char *> argv, Run &run)
{
    int out[2];
    if (::pipe(out) != 0)
        return false;
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execvp(argv[0], argv.data());
        std::perror(argv[0]);
        ::_exit(127);
    }
    ::close(out[1]);
    std::string said;
    char buffer[256];
    bool painted = false;
    for (ssize_t got; !painted && (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, got);
        painted = said.find("painted\n") != std::string::npos;
    }
    const auto end = std::chrono::steady_clock::now();
    // Read at once: the program is quitting, and its exit is no part of it.
    run.cpuMilliseconds = threadsCpuMilliseconds(pid);
    ::close(out[0]);
    int status = 0;
    rusage usage = {};
    ::wait4(pid, &status, 0, &usage);
    run.milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    run.peakMegabytes = usage.ru_maxrss / 1024.0;
    return painted && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Medians {
    double milliseconds;
    double cpuMilliseconds;
    double peakMegabytes;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [ARGS...] -- FLOOR [ARGS...] [-- OTHER [ARGS...]]...\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<std::vector<char *>> programs(1);
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            programs.emplace_back();
        else
            programs.back().push_back(argv[i]);
    }
    const size_t count = programs.size();
    if (count < 2 || std::any_of(programs.begin(), programs.end(), [](const auto &p) { return p.empty(); })) {
        std::fprintf(stderr, "%s: name a program and a floor, split by --\n", argv[0]);
        return 2;
    }
    // Taking each in turn spreads any drift of the machine over all; the
    // first round warms the page cache and is not counted.
    std::vector<std::vector<double>> times(count), cpuTimes(count), peaks(count);
    for (int round = 0; round <= runs; ++round) {
        for (size_t p = 0; p < count; ++p) {
            Run run;
            if (!runOnce(programs[p], run)) {
                std::fprintf(stderr, "%s: %s did not paint and exit cleanly\n", argv[0], programs[p][0]);
                return 1;
            }
            if (round > 0) {
                times[p].push_back(run.milliseconds);
                cpuTimes[p].push_back(run.cpuMilliseconds);
                peaks[p].push_back(run.peakMegabytes);
            }
        }
    }
    std::vector<Medians> m(count);
    for (size_t p = 0; p < count; ++p)
        m[p] = {median(times[p]), median(cpuTimes[p]), median(peaks[p])};
    std::printf("medians of %d runs: exec to first full paint, wall and CPU; peak memory\n", runs);
    for (size_t p = 0; p < count; ++p) {
        std::string command;
        for (const char *word : programs[p])
            command += (command.empty() ? "" : " ") + std::string(word);
        const char *role = p == 0 ? "program" : p == 1 ? "floor" : "other";
        std::printf("  %-8s %8.1f ms  %8.1f ms CPU  %7.1f MB   %s\n", role, m[p].milliseconds, m[p].cpuMilliseconds,
                    m[p].peakMegabytes, command.c_str());
    }
    // The program's times as a share of each other's: the floor's line
    // first, as "ratio", then one for each further program.
    for (size_t p = 1; p < count; ++p)
        std::printf("  %-8s %8.2fx     %8.2fx      %s\n", p == 1 ? "ratio" : "to other",
                    m[0].milliseconds / m[p].milliseconds, m[0].cpuMilliseconds / m[p].cpuMilliseconds, programs[p][0]);
    return 0;
}
