#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>

#include <sys/types.h>

// Telling when another program changes a file that the user keeps. Such a
// file is replaced whole, not written in place, and may not exist yet, so
// the file alone does not tell: its folder is watched too or, while that
// has yet to be made, the nearest one above it; a link's target and its
// folder as well, where the target may appear.
namespace kept_files {

class FileWatch : public QObject {
    Q_OBJECT
public:
    FileWatch(const QString &path, QObject *parent);

    // Watches what matters now: after a write of the owner's own, which
    // replaced the file, and after each change it tells.
    void rearm();

signals:
    // Something of the file or its folders changed; the owner reads the
    // file again to tell whether it was the file.
    void Changed();

private:
    QString m_path;
    QFileSystemWatcher m_watcher;
    // The file watched, by the inode it had then.
    QHash<QString, ino_t> m_watched;
};

} // namespace kept_files
