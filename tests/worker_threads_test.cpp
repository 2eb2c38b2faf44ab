#include "fonts/worker_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr int Threads = 4;
constexpr int Queued = 25;

// Long enough for any machine to tell every thread to stop; only a pool
// that fails to drop its queues waits this out.
constexpr auto GivingUp = std::chrono::seconds(10);

} // namespace

// The program's end: the threads are busy, each with jobs waiting behind
// the one under way. None that waits runs, on any thread, and what it held
// is let go of when the end is asked for, not once the threads are done.
TEST(WorkerThreads, EndingDropsEveryJobNotStartedOnEveryThread)
{
    std::atomic<int> starts = 0, ends = 0, finished = 0, late = 0;
    auto threads = std::make_unique<fonts::WorkerThreads>(
        Threads, [&] { ++starts; }, [&] { ++ends; });

    // The jobs under way end once every job waiting has been let go of:
    // each waiting job holds the gate's key.
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    auto key = std::shared_ptr<void>(nullptr, [&gate](void *) { gate.set_value(); });
    std::latch underWay(Threads);
    for (int worker = 0; worker < Threads; ++worker) {
        threads->post(worker, [&, opened] {
            underWay.count_down();
            if (opened.wait_for(GivingUp) == std::future_status::ready)
                ++finished;
        });
    }
    for (int worker = 0; worker < Threads; ++worker) {
        for (int i = 0; i < Queued; ++i) {
            threads->post(worker, [&late, key] { ++late; });
            threads->postLater(worker, [&late, key] { ++late; });
            threads->postIdle(worker, [&late, key] { ++late; });
        }
    }
    key.reset();
    underWay.wait();

    threads->stop();
    EXPECT_EQ(late, 0) << "jobs that had not started ran after the end was asked for";
    EXPECT_EQ(finished, Threads) << "a job under way waited for jobs that were to be dropped";
    EXPECT_EQ(starts, Threads);
    EXPECT_EQ(ends, Threads);

    // Stopped, they take no more jobs; ending them again is harmless.
    threads->post(0, [&late] { ++late; });
    threads.reset();
    EXPECT_EQ(late, 0);
}

// Every job posted first runs before any posted later, and those before
// any posted for idle time, whatever the order they were posted in, each
// queue in its own order.
TEST(WorkerThreads, JobsPostedFirstRunBeforeThosePostedLaterAndThoseBeforeIdleOnes)
{
    fonts::WorkerThreads threads(
        1, [] {}, [] {});
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::mutex mutex;
    std::vector<int> order;
    const auto record = [&](int job) {
        return [&, job] {
            const std::lock_guard<std::mutex> lock(mutex);
            order.push_back(job);
        };
    };
    threads.post(0, [opened] { opened.wait(); });
    threads.postIdle(0, record(5));
    threads.postLater(0, record(3));
    threads.post(0, record(1));
    threads.postIdle(0, record(6));
    threads.postLater(0, record(4));
    threads.post(0, record(2));
    std::promise<void> done;
    threads.postIdle(0, [&done] { done.set_value(); });
    gate.set_value();
    done.get_future().wait();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}
