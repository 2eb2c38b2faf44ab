#pragma once

#include "font_kinds/family_kinds.h"

#include <QHash>
#include <QObject>
#include <QThreadPool>

#include <memory>
#include <optional>

// The kinds of every listed family, measured in the background once the
// window is up: on threads of their own, fewer than the cores and at the
// idle priority, so that the specimens' workers are never kept waiting,
// with every face the cache keeps taken from it.
//
// Call from the interface thread.
namespace font_kinds {

class KindsIndex : public QObject {
    Q_OBJECT

public:
    // Measures with `measure`, keeping the results in the cache at
    // `cachePath`.
    KindsIndex(Measure measure, QString cachePath, QObject *parent = nullptr);
    // Drops every face not measured yet and waits for those under way.
    ~KindsIndex() override;

    KindsIndex(const KindsIndex &) = delete;
    KindsIndex &operator=(const KindsIndex &) = delete;

    // Lists the installed faces and the list's families as they stand and
    // starts measuring them; once done, Ready is raised. Again while under
    // way, nothing; again once ready, what changed since is measured, the
    // kinds before answering meanwhile.
    void start();

    bool isReady() const { return m_ready; }
    // The family's kinds as last measured; none before the first run is
    // ready, or for a name that is no listed family's.
    std::optional<FamilyKinds> kindsOf(const QString &family) const;
    // Why the cache could not be written at the last run, or nothing.
    const QString &cacheFailure() const { return m_cacheFailure; }

    int workerCount() const { return m_pool.maxThreadCount(); }

signals:
    void Ready();

private:
    struct Run;
    void finish(const std::shared_ptr<Run> &run);

    Measure m_measure;
    QString m_cachePath;
    QThreadPool m_pool;
    std::shared_ptr<Run> m_run;
    bool m_ready = false;
    QHash<QString, FamilyKinds> m_families;
    QString m_cacheFailure;
};

} // namespace font_kinds
