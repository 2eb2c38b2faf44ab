#include "fonts/specimen_workers.h"

#include "fonts/specimen_cache.h"
#include "fonts/specimen_face.h"
#include "fonts/specimen_limits.h"
#include "fonts/worker_threads.h"

#include <QCoreApplication>
#include <QThread>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <vector>

namespace fonts {

namespace {

// The heap each worker reserves when it starts, bytes.
constexpr size_t ReservedHeap = 16 * 1024 * 1024;

// The looks not kept that a round ahead takes at most: some pages of new
// families at 1920 x 1080, where a page shows some 70 and a class ticked
// brings some 30 never drawn, and more at the design size. Each is a face
// opened and a picture kept, as scrolling to it would.
constexpr int MostAhead = 128;

// Freed heap kept for reuse until the window rests, bytes.
constexpr int HeapKeptUntilRest = 64 * 1024 * 1024;

// A worker's heap is grown once to the size its faces and pictures take:
// grown as they come, a little at a time, each step would take the
// kernel's lock of the address space that every other worker's steps wait
// for. Memory reserved so is not touched.
void reserveHeap()
{
    void *volatile reserved = std::malloc(ReservedHeap);
    std::free(reserved);
}

// The threads with the cache of what they measure and draw.
class Specimens {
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
        m_cache = std::make_unique<SpecimenCache>(*m_workers, measureInFaces);
    }

    Specimens(const Specimens &) = delete;
    Specimens &operator=(const Specimens &) = delete;

    SpecimenCache &cache() { return *m_cache; }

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
        m_workers->post(0, [] { faceIndex(); });
    }

private:
    // One a core, each measuring and drawing the specimens of its share of
    // the families: every specimen waiting to be measured before any
    // waiting to be drawn, since a layout waits for the extents and only
    // its paint for the pictures. Made once the heap's settings are made;
    // destroyed first: every job is done with what it was given, the
    // cache's count of bytes among it, once its worker has ended.
    std::unique_ptr<SpecimenCache> m_cache;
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
        specimens().cache().newLayout();
    for (const SpecimenLook &look : looks)
        specimens().cache().measure(look);
}

void drawSpecimensAhead(const QList<SpecimenLook> &looks, bool newRound)
{
    specimens().cache().measureAhead(looks, newRound, MostAhead);
}

QSize specimenExtent(const SpecimenLook &look)
{
    return specimens().cache().extent(look);
}

std::shared_ptr<const Specimen> drawnSpecimen(const SpecimenLook &look)
{
    return specimens().cache().find(look);
}

void startSpecimenWorkers()
{
    specimens().start();
}

void forgetSpecimensBeyond(qint64 bytes, int count)
{
    if (theSpecimens)
        theSpecimens->cache().forgetBeyond(bytes, count);
}

int closeSpecimenFaces()
{
    return theSpecimens ? theSpecimens->closeFaces() : 0;
}

SpecimensHeld specimensHeld()
{
    return theSpecimens ? theSpecimens->cache().held() : SpecimensHeld{};
}

} // namespace fonts
