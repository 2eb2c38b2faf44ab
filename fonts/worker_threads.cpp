#include "fonts/worker_threads.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace fonts {

class WorkerThreads::Thread {
public:
    // The queues, each run only while those before it are empty.
    enum Queue { First, Later, Idle, Queues };

    Thread(Job atStart, Job atEnd)
        : m_thread([this, atStart = std::move(atStart), atEnd = std::move(atEnd)] { run(atStart, atEnd); })
    {
    }

    ~Thread()
    {
        askToStop();
        join();
    }

    void post(Job job, Queue queue)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                return;
            m_queues[queue].push_back(std::move(job));
        }
        m_wake.notify_one();
    }

    // Takes the jobs not started away, and lets them go here: what they
    // hold (a promise, say) is let go of now, not once the thread ends.
    void askToStop()
    {
        std::array<std::deque<Job>, Queues> jobs;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
            jobs.swap(m_queues);
        }
        m_wake.notify_one();
    }

    void join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    void run(const Job &atStart, const Job &atEnd)
    {
        atStart();
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                const auto waiting = [this] {
                    return std::find_if(m_queues.begin(), m_queues.end(),
                                        [](const std::deque<Job> &jobs) { return !jobs.empty(); });
                };
                m_wake.wait(lock, [&] { return m_stopping || waiting() != m_queues.end(); });
                if (m_stopping)
                    break;
                std::deque<Job> &jobs = *waiting();
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
        atEnd();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::array<std::deque<Job>, Queues> m_queues;
    bool m_stopping = false;
    std::thread m_thread;
};

WorkerThreads::WorkerThreads(int count, Job atStart, Job atEnd)
{
    for (int i = 0; i < count; ++i)
        m_threads.push_back(std::make_unique<Thread>(atStart, atEnd));
}

WorkerThreads::~WorkerThreads()
{
    stop();
}

void WorkerThreads::post(int worker, Job job)
{
    m_threads.at(worker)->post(std::move(job), Thread::First);
}

void WorkerThreads::postLater(int worker, Job job)
{
    m_threads.at(worker)->post(std::move(job), Thread::Later);
}

void WorkerThreads::postIdle(int worker, Job job)
{
    m_threads.at(worker)->post(std::move(job), Thread::Idle);
}

void WorkerThreads::stop()
{
    // Every thread is told before any is waited for: told one after
    // another's end, each would go on with its queue meanwhile, and the
    // program's end would wait for all of it.
    for (const auto &thread : m_threads)
        thread->askToStop();
    for (const auto &thread : m_threads)
        thread->join();
}

} // namespace fonts
