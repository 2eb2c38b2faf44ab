#pragma once

#include <cstdio>
#include <string>

#include <dirent.h>
#include <sys/types.h>
#include <unistd.h>

// CPU time that all live threads of a running process have had so far,
// milliseconds, to the nanosecond (/proc/PID/task/*/schedstat): far less
// disturbed by other work on the machine than wall-clock time.
inline double threadsCpuMilliseconds(pid_t pid)
{
    double total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *dir = ::opendir(tasks.c_str())) {
        while (const dirent *task = ::readdir(dir)) {
            if (task->d_name[0] == '.')
                continue;
            if (FILE *stat = std::fopen((tasks + "/" + task->d_name + "/schedstat").c_str(), "r")) {
                unsigned long long nanoseconds = 0;
                if (std::fscanf(stat, "%llu", &nanoseconds) == 1)
                    total += nanoseconds / 1e6;
                std::fclose(stat);
            }
        }
        ::closedir(dir);
    }
    return total;
}

// This process's resident memory now, megabytes (/proc/self/statm).
inline double residentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * double(::sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}
