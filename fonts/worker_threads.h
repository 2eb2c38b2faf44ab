#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace fonts {

// Threads that each run the jobs handed to them, one at a time: every job
// posted first before any posted later. Ending them drops every job not
// yet started on every thread at once; a job under way finishes, then its
// thread ends. The program does not wait on work nobody will see, however
// much was queued.
//
// Call from one thread.
class WorkerThreads {
public:
    using Job = std::function<void()>;

    // `count` threads, each of which runs `atStart` before its first job
    // and `atEnd` after its last.
    WorkerThreads(int count, Job atStart, Job atEnd);
    // Ends them all, as `stop()`.
    ~WorkerThreads();

    WorkerThreads(const WorkerThreads &) = delete;
    WorkerThreads &operator=(const WorkerThreads &) = delete;

    int count() const { return static_cast<int>(m_threads.size()); }

    // A job for thread `worker` to run before those posted later.
    void post(int worker, Job job);
    // A job for thread `worker` to run once no job posted first waits.
    void postLater(int worker, Job job);
    // A job for thread `worker` to run once neither waits: work that only
    // may be wanted, which nothing asked for is kept waiting by.
    void postIdle(int worker, Job job);

    // Drops every job not started, on every thread, and waits for the jobs
    // under way and each thread's end. Jobs posted after are dropped too.
    void stop();

private:
    class Thread;
    std::vector<std::unique_ptr<Thread>> m_threads;
};

} // namespace fonts
