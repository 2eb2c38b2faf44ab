#pragma once

#include "fonts/specimen_renderer.h"

#include <QHash>
#include <QList>

#include <atomic>
#include <functional>
#include <future>
#include <list>
#include <memory>

// The specimens kept once measured, and drawn: each look measured once on
// the worker that draws its family, its picture drawn with the measuring
// when small and once asked for when large, and the least recently found
// let go of beyond the bounds given.
//
// Call from the interface thread.
namespace fonts {

class WorkerThreads;

// How many drawn specimens are kept, and the bytes of their pictures; of
// the specimens, how many are still to be measured.
struct SpecimensHeld {
    int specimens = 0;
    qint64 bytes = 0;
    int measuring = 0;
};

// The measuring a cache is usually built with: the look's face chosen in
// the index of the faces, then the look measured in it; null where the
// family has no face.
std::shared_ptr<const MeasuredSpecimen> measureInFaces(const FaceIndex &faces, const SpecimenLook &look);

class SpecimenCache {
public:
    using Drawn = std::shared_ptr<const Specimen>;
    // Measures a look on a worker, in the index of the faces as it stood
    // when the look was asked for: null where nothing shows, a throw
    // where it fails (out of memory, say).
    using Measure =
        std::function<std::shared_ptr<const MeasuredSpecimen>(const FaceIndex &faces, const SpecimenLook &look)>;

    // Measures with `measure` and draws on `workers`, which must end
    // before the cache is destroyed: their jobs count the bytes they draw
    // here.
    SpecimenCache(WorkerThreads &workers, Measure measure);

    SpecimenCache(const SpecimenCache &) = delete;
    SpecimenCache &operator=(const SpecimenCache &) = delete;

    // Starts measuring the look unless it is kept or under way; one
    // waiting to be measured ahead is measured before any other work.
    void measure(const SpecimenLook &look);
    // Has the looks measured, and drawn as `measure` has them, once the
    // workers have nothing else to do: for a layout that may come, so that
    // it finds them done. At most `most` looks not kept are taken a round;
    // a new round first lets go of the looks of the one before that no
    // layout has wanted since, as no longer wanted.
    void measureAhead(const QList<SpecimenLook> &looks, bool newRound, int most);
    // A new layout: the pictures asked for ahead by the ones before it,
    // and not drawn yet, are not drawn unless asked for again.
    void newLayout() { ++m_layout; }

    // The look's extent, waiting only until it is measured; its picture is
    // drawn meanwhile. Empty where it could not be measured.
    QSize extent(const SpecimenLook &look);
    // The look drawn, waiting for it if it is under way and drawing it
    // first if it is neither.
    Drawn find(const SpecimenLook &look);

    // Lets go of the specimens found least recently until at most `count`
    // are kept, with at most `bytes` of pictures. One under way stays.
    void forgetBeyond(qint64 bytes, int count);

    SpecimensHeld held() const;

private:
    using Measured = std::shared_ptr<const MeasuredSpecimen>;
    // A specimen measured, and drawn too where it was drawn at once.
    struct Measurement {
        Measured measured;
        Drawn drawn;
    };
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
        // Set by whoever runs its measuring first, which is then not run
        // again, nor by a round ahead that lets it go.
        std::shared_ptr<std::atomic<bool>> taken;
        // For a look measured ahead: its measuring, to be posted again
        // before the idle work once a layout wants it.
        std::function<void()> hurry;
    };

    // Starts measuring the look, which is not kept, ahead or at once.
    void startMeasuring(const SpecimenLook &look, bool ahead);
    void hurry(Entry &entry);
    static void failedToMeasure(std::promise<Measurement> &measurement, const SpecimenLook &look, const char *why);
    static void takeDrawnAtOnce(Entry &entry);
    void askForPicture(Entry &entry, bool now);
    QHash<SpecimenLook, Entry>::iterator entryOf(const SpecimenLook &look);
    void forget(QHash<SpecimenLook, Entry>::iterator entry);
    void settleUnaccounted();

    WorkerThreads &m_workers;
    // Called on the workers, each with a copy of its own.
    Measure m_measure;
    // The bytes of the pictures drawn and not let go of, counted by the
    // workers as they draw them.
    std::atomic<qint64> m_bytes = 0;
    std::atomic<unsigned> m_layout = 0;
    std::list<std::shared_future<Drawn>> m_unaccounted;
    // The most recently found first.
    std::list<SpecimenLook> m_lru;
    QHash<SpecimenLook, Entry> m_entries;
    // The looks of this round ahead, in the order they were taken.
    QList<SpecimenLook> m_ahead;
};

} // namespace fonts
