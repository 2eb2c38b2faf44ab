#include "fonts/specimen_workers.h"

#include "fonts/specimen_limits.h"
#include "fonts/worker_threads.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <list>
#include <mutex>
#include <vector>

namespace fonts {

namespace {

// A picture of at most this many device pixels is drawn as soon as its
// specimen is measured, while its face is open: most are, at the sizes
// people read. Larger ones (hundreds of points) wait until a label asks
// for them, and are not drawn if a later layout came first.
constexpr qint64 DrawnAtOnce = 256 * 1024;

// The heap each worker reserves when it starts, bytes.
constexpr size_t ReservedHeap = 16 * 1024 * 1024;

// Freed heap kept for reuse until the window rests, bytes.
constexpr int HeapKeptUntilRest = 64 * 1024 * 1024;

using Drawn = std::shared_ptr<const Specimen>;

using Measured = std::shared_ptr<const MeasuredSpecimen>;

// The text whose measuring fails, for tests; none fails while the flag is
// down, at the cost of reading it.
std::mutex failingMutex;
QString failingText;
std::atomic<bool> anyFailing = false;

bool measuringFailsFor(const QString &text)
{
    if (!anyFailing)
        return false;
    const std::lock_guard<std::mutex> lock(failingMutex);
    return text == failingText;
}

// A specimen measured, and drawn too where it was drawn at once.
struct Measurement {
    Measured measured;
    Drawn drawn;
};

template <class T>
std::shared_future<T> readyFuture(T value)
{
    std::promise<T> promise;
    promise.set_value(std::move(value));
    return promise.get_future().share();
}

// A worker's heap is grown once to the size its faces and pictures take:
// grown as they come, a little at a time, each step would take the
// kernel's lock of the address space that every other worker's steps wait
// for. Memory reserved so is not touched.
void reserveHeap()
{
    void *volatile reserved = std::malloc(ReservedHeap);
    std::free(reserved);
}

bool drawnAtOnce(const SpecimenLook &look, QSize extent)
{
    const QSize shown = look.clip.isEmpty() ? extent : extent.boundedTo(look.clip);
    return qint64(shown.width()) * shown.height() * look.pixelRatio * look.pixelRatio <= DrawnAtOnce;
}

class Specimens {
    struct Entry;

public:
    Specimens()
    {
        // Workers open and close faces and draw pictures all the time; the C
        // library giving back each freed block at once has every thread
        // wait on the kernel's lock of the address space. The heap is given
        // back when the window rests (font_browser/idle_release.cpp).
        mallopt(M_TRIM_THRESHOLD, HeapKeptUntilRest);
        mallopt(M_MMAP_THRESHOLD, HeapKeptUntilRest);
        // A worker's faces go with it.
        m_workers = std::make_unique<WorkerThreads>(std::max(1, QThread::idealThreadCount()), reserveHeap,
                                                    [] { closeFacesBeyond(0); });
    }

    void measure(const SpecimenLook &look)
    {
        if (m_entries.contains(look))
            return;
        forgetBeyond(MostKeptBytes, MostKeptSpecimens - 1);
        // The worker chooses the face in the index as it stands now.
        const std::shared_ptr<const SpecimenFaces> faces = specimenFaces();
        auto measurement = std::make_shared<std::promise<Measurement>>();
        auto unwanted = std::make_shared<std::atomic<bool>>(false);
        const int worker = static_cast<int>(qHash(look.family) % m_workers->count());
        m_lru.push_front(look);
        m_entries.insert(look, Entry{measurement->get_future().share(), {}, m_lru.begin(), worker, unwanted});
        m_workers->post(worker, [faces, look, measurement, unwanted, bytes = &m_bytes] {
            try {
                Measurement done;
                if (measuringFailsFor(look.text))
                    throw std::bad_alloc();
                const std::optional<SpecimenFace> face = specimenFace(*faces, look.family, look.bold);
                done.measured = face ? measureSpecimen(*face, look) : nullptr;
                if (!done.measured) {
                    done.drawn = std::make_shared<const Specimen>();
                } else if (!*unwanted && drawnAtOnce(look, extentOf(*done.measured))) {
                    auto specimen = std::make_shared<Specimen>();
                    specimen->extent = extentOf(*done.measured);
                    specimen->picture = drawSpecimen(*done.measured);
                    *bytes += specimen->picture.sizeInBytes();
                    done.drawn = std::move(specimen);
                }
                measurement->set_value(std::move(done));
            } catch (const std::exception &failure) {
                failedToMeasure(*measurement, look, failure.what());
            } catch (...) {
                failedToMeasure(*measurement, look, "unknown failure");
            }
        });
    }

    // A new layout: the pictures asked for ahead by the ones before it,
    // and not drawn yet, are not drawn unless asked for again.
    void newLayout() { ++m_layout; }

    QSize extent(const SpecimenLook &look)
    {
        auto found = entryOf(look);
        try {
            const Measurement &measurement = found->measurement.get();
            takeDrawnAtOnce(*found);
            if (!found->drawn.valid())
                askForPicture(*found, false);
            return measurement.measured ? extentOf(*measurement.measured) : QSize();
        } catch (...) {
            // The label shows nothing rather than a failure.
            return QSize();
        }
    }

    Drawn find(const SpecimenLook &look)
    {
        auto found = entryOf(look);
        try {
            found->measurement.get();
            takeDrawnAtOnce(*found);
            // A picture asked for ahead may come back undrawn, a later
            // layout having come first.
            if (!found->drawn.valid() || !found->drawn.get())
                askForPicture(*found, true);
            return found->drawn.get();
        } catch (...) {
            forget(found);
            return std::make_shared<const Specimen>();
        }
    }

    void forgetBeyond(qint64 bytes, int specimens)
    {
        // The least recently found first. One not yet measured is waited
        // for when it is found, so it stays; one measured and not yet drawn
        // is not drawn.
        auto last = m_lru.end();
        while ((m_bytes > bytes || static_cast<int>(m_entries.size()) > specimens) && last != m_lru.begin()) {
            --last;
            auto entry = m_entries.find(*last);
            if (!ready(entry->measurement))
                continue;
            *entry->unwanted = true;
            ++last;
            forget(entry);
        }
    }

    int closeFaces()
    {
        std::vector<std::future<int>> closed;
        for (int worker = 0; worker < m_workers->count(); ++worker) {
            auto task = std::make_shared<std::packaged_task<int()>>([] { return closeFacesBeyond(FacesKeptAtRest); });
            closed.push_back(task->get_future());
            m_workers->postLater(worker, [task] { (*task)(); });
        }
        int faces = 0;
        for (auto &count : closed)
            faces += count.get();
        return faces;
    }

    // The faces are indexed on a worker meanwhile.
    void start()
    {
        m_workers->post(0, [] { specimenFaces(); });
    }

    SpecimensHeld held() const { return {static_cast<int>(m_entries.size()), m_bytes}; }

private:
    struct Entry {
        std::shared_future<Measurement> measurement;
        // Once the picture is asked for: the specimen drawn, or null when
        // a later layout came before it was.
        std::shared_future<Drawn> drawn;
        std::list<SpecimenLook>::iterator where;
        // The worker that measured it, which has its face open.
        int worker = 0;
        // Set once it is let go of.
        std::shared_ptr<std::atomic<bool>> unwanted;
    };

    // A look that could not be measured (out of memory, say) shows
    // nothing, as one without a face does, and leaves the cache as any
    // other: a failure kept in its place would come back at every look
    // the cache lets go of.
    static void failedToMeasure(std::promise<Measurement> &measurement, const SpecimenLook &look, const char *why)
    {
        std::fprintf(stderr, "typorium: a specimen of \"%s\" could not be drawn: %s\n", qUtf8Printable(look.family),
                     why);
        try {
            measurement.set_value(Measurement{nullptr, std::make_shared<const Specimen>()});
        } catch (...) {
            measurement.set_exception(std::current_exception());
        }
    }

    template <class T>
    static bool ready(const std::shared_future<T> &future)
    {
        return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // The picture drawn with the measuring, once it is measured.
    static void takeDrawnAtOnce(Entry &entry)
    {
        if (!entry.drawn.valid() && ready(entry.measurement)) {
            if (Drawn drawn = entry.measurement.get().drawn)
                entry.drawn = readyFuture(std::move(drawn));
        }
    }

    // Has the worker draw the picture once it has measured every specimen
    // waiting: for a label about to paint (`now`), or ahead of its paint,
    // in which case a later layout means it need not be drawn.
    void askForPicture(Entry &entry, bool now)
    {
        auto drawn = std::make_shared<std::promise<Drawn>>();
        entry.drawn = drawn->get_future().share();
        const unsigned layout = m_layout;
        m_workers->postLater(entry.worker, [measurement = entry.measurement, unwanted = entry.unwanted, drawn, now,
                                            layout, layouts = &m_layout, bytes = &m_bytes] {
            try {
                if (!now && (*unwanted || layout != *layouts)) {
                    drawn->set_value(nullptr);
                    return;
                }
                auto specimen = std::make_shared<Specimen>();
                if (const Measured measured = measurement.get().measured) {
                    specimen->extent = extentOf(*measured);
                    if (!*unwanted)
                        specimen->picture = drawSpecimen(*measured);
                }
                *bytes += specimen->picture.sizeInBytes();
                drawn->set_value(std::move(specimen));
            } catch (...) {
                drawn->set_exception(std::current_exception());
            }
        });
    }

    // The entry of the look, measuring it first if it was not.
    QHash<SpecimenLook, Entry>::iterator entryOf(const SpecimenLook &look)
    {
        auto found = m_entries.find(look);
        if (found == m_entries.end()) {
            measure(look);
            found = m_entries.find(look);
        }
        m_lru.splice(m_lru.begin(), m_lru, found->where);
        return found;
    }

    void forget(QHash<SpecimenLook, Entry>::iterator entry)
    {
        // A picture still to be drawn counts once it is; one drawn counts
        // until it is let go of here. A failed measuring has none.
        try {
            takeDrawnAtOnce(*entry);
        } catch (...) {
        }
        if (entry->drawn.valid())
            m_unaccounted.push_back(entry->drawn);
        m_lru.erase(entry->where);
        m_entries.erase(entry);
        settleUnaccounted();
    }

    // Pictures let go of leave the count once drawn.
    void settleUnaccounted()
    {
        for (auto drawn = m_unaccounted.begin(); drawn != m_unaccounted.end();) {
            if (!ready(*drawn)) {
                ++drawn;
                continue;
            }
            try {
                if (const Drawn specimen = drawn->get())
                    m_bytes -= specimen->picture.sizeInBytes();
            } catch (...) {
            }
            drawn = m_unaccounted.erase(drawn);
        }
    }

    // The bytes of the pictures drawn and not let go of, counted by the
    // workers as they draw them.
    std::atomic<qint64> m_bytes = 0;
    std::atomic<unsigned> m_layout = 0;
    std::list<std::shared_future<Drawn>> m_unaccounted;
    // The most recently found first.
    std::list<SpecimenLook> m_lru;
    QHash<SpecimenLook, Entry> m_entries;
    // One a core, each measuring and drawing the specimens of its share of
    // the families: every specimen waiting to be measured before any
    // waiting to be drawn, since a layout waits for the extents and only
    // its paint for the pictures. Made once the heap's settings are made;
    // destroyed first: every job is done with what it was given once its
    // worker has ended.
    std::unique_ptr<WorkerThreads> m_workers;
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

void drawSpecimens(const QList<SpecimenLook> &looks, bool newLayout)
{
    if (newLayout)
        specimens().newLayout();
    for (const SpecimenLook &look : looks)
        specimens().measure(look);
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

void failMeasuringForTests(const QString &text)
{
    const std::lock_guard<std::mutex> lock(failingMutex);
    failingText = text;
    anyFailing = !text.isEmpty();
}

} // namespace fonts
