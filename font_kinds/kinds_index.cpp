#include "font_kinds/kinds_index.h"

#include "fonts/families.h"
#include "fonts/specimen_face.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace font_kinds {

namespace {

// Faces measured by one job: few enough that a program ending waits for
// little, enough that the jobs' own cost is nothing.
constexpr size_t FacesPerJob = 16;

// Half the cores at most: the specimens' workers take one a core, and
// measuring, at the idle priority, waits for any of them; the rest of the
// machine keeps the other half.
int measuringThreads()
{
    return std::max(1, QThread::idealThreadCount() / 2);
}

// A job whose failure (out of memory) ends its part of the run, said once,
// and never the program: the index stays unready, as without measuring.
template <class Job>
auto guarded(Job job)
{
    return [job = std::move(job)] {
        try {
            job();
        } catch (const std::exception &failure) {
            qWarning("%s",
                     qPrintable(QCoreApplication::translate("KindsIndex", "The fonts' kinds could not be measured: %1")
                                    .arg(QString::fromLocal8Bit(failure.what()))));
        } catch (...) {
            qWarning("%s",
                     qPrintable(QCoreApplication::translate("KindsIndex", "The fonts' kinds could not be measured")));
        }
    };
}

} // namespace

// One listing's measuring, shared by its jobs, which may outlive the
// index's wish for it: `stopping` tells them.
struct KindsIndex::Run {
    Measure measure;
    std::vector<ListedFace> faces;
    QStringList families;
    std::shared_ptr<const fonts::FaceIndex> specimenFaces;
    std::unique_ptr<KindsCache> cache;
    std::atomic<bool> stopping = false;
    std::atomic<size_t> jobsLeft = 0;
    // Made by the last job.
    QHash<QString, FamilyKinds> familyKinds;
    QString cacheFailure;
};

KindsIndex::KindsIndex(Measure measure, QString cachePath, QObject *parent)
    : QObject(parent)
    , m_measure(std::move(measure))
    , m_cachePath(std::move(cachePath))
{
    m_pool.setMaxThreadCount(measuringThreads());
    // Linux runs an idle thread only where no other wants the core.
    m_pool.setThreadPriority(QThread::IdlePriority);
}

KindsIndex::~KindsIndex()
{
    if (m_run)
        m_run->stopping = true;
    m_pool.clear();
    m_pool.waitForDone();
}

void KindsIndex::start()
{
    if (m_run)
        return;
    auto run = std::make_shared<Run>();
    run->measure = m_measure;
    // fontconfig's sets and Qt's families are taken here, where they may
    // change.
    run->faces = installedFaces();
    run->families = fonts::installedFamilies();
    run->specimenFaces = fonts::faceIndex();
    m_run = run;

    m_pool.start(guarded([this, run, cachePath = m_cachePath] {
        run->cache = std::make_unique<KindsCache>(cachePath, run->faces);
        const std::vector<size_t> &toMeasure = run->cache->toMeasure();
        const size_t jobs = (toMeasure.size() + FacesPerJob - 1) / FacesPerJob;
        if (jobs == 0) {
            finish(run);
            return;
        }
        run->jobsLeft = jobs;
        for (size_t job = 0; job < jobs; ++job) {
            m_pool.start(guarded([this, run, job] {
                const std::vector<size_t> &toMeasure = run->cache->toMeasure();
                const size_t end = std::min(toMeasure.size(), (job + 1) * FacesPerJob);
                for (size_t i = job * FacesPerJob; i < end && !run->stopping; ++i)
                    run->cache->measureOne(toMeasure[i], run->measure, run->faces[toMeasure[i]]);
                if (--run->jobsLeft == 0)
                    finish(run);
            }));
        }
    }));
}

// On the last job's thread: the families' kinds, and the cache saved, then
// handed to the interface thread.
void KindsIndex::finish(const std::shared_ptr<Run> &run)
{
    if (run->stopping)
        return;
    run->cacheFailure = run->cache->save();
    run->familyKinds = kindsOfFamilies(run->families, run->faces, run->cache->kinds(), *run->specimenFaces);
    QMetaObject::invokeMethod(
        this,
        [this, run] {
            if (run != m_run)
                return;
            m_families = std::move(run->familyKinds);
            m_cacheFailure = run->cacheFailure;
            m_ready = true;
            m_run.reset();
            emit Ready();
        },
        Qt::QueuedConnection);
}

std::optional<FamilyKinds> KindsIndex::kindsOf(const QString &family) const
{
    if (!m_ready)
        return std::nullopt;
    const auto found = m_families.constFind(family);
    return found == m_families.cend() ? std::nullopt : std::optional<FamilyKinds>(*found);
}

} // namespace font_kinds
