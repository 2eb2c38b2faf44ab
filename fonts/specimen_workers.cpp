#include "fonts/specimen_workers.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace fonts {

namespace {

// What is kept at most while the window is in use: some screens of
// specimens at the smallest sizes, a few at the largest.
constexpr qint64 MostKeptBytes = 64 * 1024 * 1024;
constexpr int MostKeptSpecimens = 16384;

// Once the window rests, a worker keeps this many faces open: those of the
// page shown.
constexpr int FacesKeptAtRest = 16;

using Drawn = std::shared_ptr<const Specimen>;

// A thread that draws the specimens of its share of the families, in turn.
class Worker {
public:
    Worker()
        : m_thread([this] { run(); })
    {
    }

    ~Worker()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    Worker(const Worker &) = delete;
    Worker &operator=(const Worker &) = delete;

    void post(std::function<void()> job)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

private:
    void run()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                if (m_stopping)
                    break;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
        // This thread's faces go with it.
        closeFacesBeyond(0);
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

class Specimens {
    struct Entry;

public:
    Specimens()
    {
        const int count = std::max(1, QThread::idealThreadCount());
        for (int i = 0; i < count; ++i)
            m_workers.push_back(std::make_unique<Worker>());
    }

    void draw(const SpecimenLook &look)
    {
        if (m_entries.contains(look))
            return;
        forgetBeyond(MostKeptBytes, MostKeptSpecimens - 1);
        // The face is chosen here, so that the workers share nothing.
        const std::optional<SpecimenFace> face = specimenFace(look.family, look.bold);
        auto extent = std::make_shared<std::promise<QSize>>();
        auto drawn = std::make_shared<std::promise<Drawn>>();
        m_lru.push_front(look);
        m_entries.insert(look, Entry{extent->get_future().share(), drawn->get_future().share(), m_lru.begin(), -1});
        m_workers[qHash(look.family) % m_workers.size()]->post([face, look, extent, drawn] {
            bool extentSaid = false;
            try {
                const auto sayExtent = [&](QSize size) {
                    extent->set_value(size);
                    extentSaid = true;
                };
                auto specimen = std::make_shared<const Specimen>(face ? renderSpecimen(*face, look, nullptr, sayExtent)
                                                                      : Specimen{});
                if (!extentSaid)
                    extent->set_value(specimen->extent);
                drawn->set_value(std::move(specimen));
            } catch (...) {
                if (!extentSaid)
                    extent->set_exception(std::current_exception());
                drawn->set_exception(std::current_exception());
            }
        });
    }

    // The entry of the look, drawing it first if it was not.
    QHash<SpecimenLook, Entry>::iterator entryOf(const SpecimenLook &look)
    {
        auto found = m_entries.find(look);
        if (found == m_entries.end()) {
            draw(look);
            found = m_entries.find(look);
        }
        m_lru.splice(m_lru.begin(), m_lru, found->where);
        return found;
    }

    QSize extent(const SpecimenLook &look)
    {
        auto found = entryOf(look);
        try {
            return found->extent.get();
        } catch (...) {
            // The label shows nothing rather than a failure.
            return QSize();
        }
    }

    Drawn find(const SpecimenLook &look)
    {
        auto found = entryOf(look);
        try {
            const Drawn drawn = found->drawn.get();
            count(*found);
            return drawn;
        } catch (...) {
            forget(found);
            return std::make_shared<const Specimen>();
        }
    }

    void forgetBeyond(qint64 bytes, int specimens)
    {
        // The least recently found first; one still under way is waited
        // for when it is found, so it stays.
        auto last = m_lru.end();
        while ((m_bytes > bytes || static_cast<int>(m_entries.size()) > specimens) && last != m_lru.begin()) {
            --last;
            auto entry = m_entries.find(*last);
            if (entry->drawn.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                continue;
            count(*entry);
            ++last;
            forget(entry);
        }
    }

    int closeFaces()
    {
        std::vector<std::future<int>> closed;
        for (const auto &worker : m_workers) {
            auto task = std::make_shared<std::packaged_task<int()>>([] { return closeFacesBeyond(FacesKeptAtRest); });
            closed.push_back(task->get_future());
            worker->post([task] { (*task)(); });
        }
        int faces = 0;
        for (auto &count : closed)
            faces += count.get();
        return faces;
    }

    // The faces are indexed on a worker meanwhile.
    void start()
    {
        m_workers.front()->post([] { specimenFace(QString(), true); });
    }

    SpecimensHeld held() const { return {static_cast<int>(m_entries.size()), m_bytes}; }

private:
    struct Entry {
        std::shared_future<QSize> extent;
        std::shared_future<Drawn> drawn;
        std::list<SpecimenLook>::iterator where;
        // Those of its picture, once it is ready; -1 until then.
        qint64 bytes;
    };

    void count(Entry &entry)
    {
        if (entry.bytes >= 0)
            return;
        try {
            entry.bytes = entry.drawn.get()->picture.sizeInBytes();
        } catch (...) {
            entry.bytes = 0;
        }
        m_bytes += entry.bytes;
    }

    void forget(QHash<SpecimenLook, Entry>::iterator entry)
    {
        m_bytes -= std::max<qint64>(entry->bytes, 0);
        m_lru.erase(entry->where);
        m_entries.erase(entry);
    }

    // Destroyed last, once every job is done with the entries.
    std::vector<std::unique_ptr<Worker>> m_workers;
    // The most recently found first.
    std::list<SpecimenLook> m_lru;
    QHash<SpecimenLook, Entry> m_entries;
    qint64 m_bytes = 0;
};

Specimens *theSpecimens = nullptr;

Specimens &specimens()
{
    if (!theSpecimens) {
        theSpecimens = new Specimens;
        // The workers end with the application, before fontconfig does.
        qAddPostRoutine([] {
            delete theSpecimens;
            theSpecimens = nullptr;
        });
    }
    return *theSpecimens;
}

} // namespace

void drawSpecimens(const QList<SpecimenLook> &looks)
{
    for (const SpecimenLook &look : looks)
        specimens().draw(look);
}

QSize specimenExtent(const SpecimenLook &look)
{
    return specimens().extent(look);
}

std::shared_ptr<const Specimen> drawnSpecimen(const SpecimenLook &look)
{
    return specimens().find(look);
}

void startSpecimenWorkers()
{
    specimens().start();
}

void forgetSpecimensBeyond(qint64 bytes, int count)
{
    if (theSpecimens)
        theSpecimens->forgetBeyond(bytes, count);
}

int closeSpecimenFaces()
{
    return theSpecimens ? theSpecimens->closeFaces() : 0;
}

SpecimensHeld specimensHeld()
{
    return theSpecimens ? theSpecimens->held() : SpecimensHeld{};
}

} // namespace fonts
