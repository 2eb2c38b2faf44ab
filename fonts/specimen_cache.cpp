#include "fonts/specimen_cache.h"

#include "fonts/specimen_face.h"
#include "fonts/specimen_limits.h"
#include "fonts/worker_threads.h"

#include <cstdio>
#include <utility>

namespace fonts {

namespace {

// A picture of at most this many device pixels is drawn as soon as its
// specimen is measured, while its face is open: most are, at the sizes
// people read. Larger ones (hundreds of points) wait until a label asks
// for them, and are not drawn if a later layout came first.
constexpr qint64 DrawnAtOnce = 256 * 1024;

template <class T>
std::shared_future<T> readyFuture(T value)
{
    std::promise<T> promise;
    promise.set_value(std::move(value));
    return promise.get_future().share();
}

template <class T>
bool ready(const std::shared_future<T> &future)
{
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool drawnAtOnce(const SpecimenLook &look, QSize extent)
{
    const QSize shown = look.clip.isEmpty() ? extent : extent.boundedTo(look.clip);
    return qint64(shown.width()) * shown.height() * look.pixelRatio * look.pixelRatio <= DrawnAtOnce;
}

} // namespace

std::shared_ptr<const MeasuredSpecimen> measureInFaces(const FaceIndex &faces, const SpecimenLook &look)
{
    const std::optional<SpecimenFace> face = specimenFace(faces, look.family, look.bold);
    return face ? measureSpecimen(*face, look) : nullptr;
}

SpecimenCache::SpecimenCache(WorkerThreads &workers, Measure measure)
    : m_workers(workers)
    , m_measure(std::move(measure))
{
}

void SpecimenCache::measure(const SpecimenLook &look)
{
    if (const auto found = m_entries.find(look); found != m_entries.end()) {
        hurry(*found);
        return;
    }
    startMeasuring(look, false);
}

void SpecimenCache::measureAhead(const QList<SpecimenLook> &looks, bool newRound, int most)
{
    if (newRound) {
        // What no layout has wanted goes, done or not, so that no more than
        // a round's looks are ever held ahead. One that a layout wanted is
        // kept as any other, and so is one under way, as one of its own.
        for (const SpecimenLook &look : std::as_const(m_ahead)) {
            const auto entry = m_entries.find(look);
            if (entry == m_entries.end() || !entry->hurry)
                continue;
            if (!entry->taken->exchange(true)) {
                m_lru.erase(entry->where);
                m_entries.erase(entry);
            } else if (ready(entry->measurement)) {
                forget(entry);
            } else {
                // Under way: kept, but no longer a job to post again, which
                // would hold what the job holds (the index of the faces).
                entry->hurry = nullptr;
            }
        }
        m_ahead.clear();
    }
    for (const SpecimenLook &look : looks) {
        if (m_ahead.size() >= most)
            break;
        if (m_entries.contains(look))
            continue;
        startMeasuring(look, true);
        m_ahead.append(look);
    }
}

SpecimensHeld SpecimenCache::held() const
{
    SpecimensHeld held{static_cast<int>(m_entries.size()), m_bytes, 0};
    for (const Entry &entry : m_entries)
        held.measuring += !ready(entry.measurement);
    return held;
}

void SpecimenCache::startMeasuring(const SpecimenLook &look, bool ahead)
{
    forgetBeyond(MostKeptBytes, MostKeptSpecimens - 1);
    // The worker chooses the face in the index as it stands now.
    const std::shared_ptr<const FaceIndex> faces = faceIndex();
    auto measurement = std::make_shared<std::promise<Measurement>>();
    auto unwanted = std::make_shared<std::atomic<bool>>(false);
    auto taken = std::make_shared<std::atomic<bool>>(false);
    const int worker = static_cast<int>(qHash(look.family) % m_workers.count());
    std::function<void()> job = [faces, look, measurement, unwanted, taken, measure = m_measure, bytes = &m_bytes] {
        if (taken->exchange(true))
            return;
        try {
            Measurement done;
            done.measured = measure(*faces, look);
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
    };
    m_lru.push_front(look);
    m_entries.insert(
        look,
        Entry{measurement->get_future().share(), {}, m_lru.begin(), worker, unwanted, taken, ahead ? job : nullptr});
    if (ahead)
        m_workers.postIdle(worker, std::move(job));
    else
        m_workers.post(worker, std::move(job));
}

// A look measured ahead that a layout wants now: its measuring posted again
// before any work waiting, run by whichever of the two comes first.
void SpecimenCache::hurry(Entry &entry)
{
    if (entry.hurry)
        m_workers.post(entry.worker, std::exchange(entry.hurry, nullptr));
}

QSize SpecimenCache::extent(const SpecimenLook &look)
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

SpecimenCache::Drawn SpecimenCache::find(const SpecimenLook &look)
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

void SpecimenCache::forgetBeyond(qint64 bytes, int specimens)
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

// A look that could not be measured (out of memory, say) shows
// nothing, as one without a face does, and leaves the cache as any
// other: a failure kept in its place would come back at every look
// the cache lets go of.
void SpecimenCache::failedToMeasure(std::promise<Measurement> &measurement, const SpecimenLook &look, const char *why)
{
    std::fprintf(stderr, "typorium: a specimen of \"%s\" could not be drawn: %s\n", qUtf8Printable(look.family), why);
    try {
        measurement.set_value(Measurement{nullptr, std::make_shared<const Specimen>()});
    } catch (...) {
        measurement.set_exception(std::current_exception());
    }
}

// The picture drawn with the measuring, once it is measured.
void SpecimenCache::takeDrawnAtOnce(Entry &entry)
{
    if (!entry.drawn.valid() && ready(entry.measurement)) {
        if (Drawn drawn = entry.measurement.get().drawn)
            entry.drawn = readyFuture(std::move(drawn));
    }
}

// Has the worker draw the picture once it has measured every specimen
// waiting: for a label about to paint (`now`), or ahead of its paint,
// in which case a later layout means it need not be drawn.
void SpecimenCache::askForPicture(Entry &entry, bool now)
{
    auto drawn = std::make_shared<std::promise<Drawn>>();
    entry.drawn = drawn->get_future().share();
    const unsigned layout = m_layout;
    m_workers.postLater(entry.worker, [measurement = entry.measurement, unwanted = entry.unwanted, drawn, now, layout,
                                       layouts = &m_layout, bytes = &m_bytes] {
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
QHash<SpecimenLook, SpecimenCache::Entry>::iterator SpecimenCache::entryOf(const SpecimenLook &look)
{
    auto found = m_entries.find(look);
    if (found == m_entries.end()) {
        measure(look);
        found = m_entries.find(look);
    } else {
        hurry(*found);
    }
    m_lru.splice(m_lru.begin(), m_lru, found->where);
    return found;
}

void SpecimenCache::forget(QHash<SpecimenLook, Entry>::iterator entry)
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
void SpecimenCache::settleUnaccounted()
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

} // namespace fonts
