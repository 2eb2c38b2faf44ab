/*
 * Keeps a file watcher pointed at one path, at the target when that path is a link, and at the
 * nearest existing folder above each. A change in what is watched first runs rearm(), which works
 * out the wanted paths afresh and adds or drops only the difference, then emits Changed(). The
 * inode remembered for each file tells a replaced file from one written in place.
 */
#include "kept_files/file_watch.h"

#include "kept_files/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace kept_files {

namespace {

bool isFolder(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

FileWatch::FileWatch(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
{
    const auto changed = [this] {
        rearm();
        emit Changed();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
    rearm();
}

void FileWatch::rearm()
{
    QStringList files{m_path};
    const Target target = targetOf(m_path);
    if (target.path != m_path && !target.path.isEmpty())
        files << target.path;
    QStringList folders;
    for (const QString &file : std::as_const(files)) {
        QString folder = QFileInfo(file).absolutePath();
        // With only /a there, the path /a/b/c/file climbs from /a/b/c through /a/b to /a. The
        // second test ends the climb at the root, which is its own parent.
        while (!isFolder(folder) && QFileInfo(folder).absolutePath() != folder)
            folder = QFileInfo(folder).absolutePath();
        folders << folder;
    }
    for (const QString &watched : m_watcher.directories()) {
        if (!folders.contains(watched))
            m_watcher.removePath(watched);
    }
    for (const QString &watched : m_watcher.files()) {
        if (!files.contains(watched)) {
            m_watcher.removePath(watched);
            m_watched.remove(watched);
        }
    }
    for (const QString &folder : std::as_const(folders)) {
        if (!m_watcher.directories().contains(folder))
            m_watcher.addPath(folder);
    }
    for (const QString &file : std::as_const(files)) {
        struct stat status {};
        if (::stat(QFile::encodeName(file).constData(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        // A file replaced whole is a new one, watched anew.
        const bool watched = m_watcher.files().contains(file);
        if (watched && m_watched.value(file) == status.st_ino)
            continue;
        // The watcher refuses a path it already lists, so the entry for the replaced inode has to
        // go before the new one is added.
        if (watched)
            m_watcher.removePath(file);
        if (m_watcher.addPath(file))
            m_watched.insert(file, status.st_ino);
    }
}

} // namespace kept_files
