#include "kept_files/file_lock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include <unistd.h>

namespace kept_files {

namespace {

// Between two tries for a lock that another program holds. Qt's own wait
// starts at 100 ms and doubles; a kept file's write takes milliseconds, so
// the tries start at 1 ms and stay frequent.
constexpr std::chrono::milliseconds FirstPause(1);
constexpr std::chrono::milliseconds LongestPause(50);

} // namespace

FileLock::FileLock(const QString &path)
    : m_lock(path + QStringLiteral(".lock"))
{
}

QString FileLock::take(std::chrono::milliseconds wait)
{
    const QDeadlineTimer deadline(wait);
    std::chrono::milliseconds pause = FirstPause;
    // Each try also takes over a lock whose program has ended.
    while (!m_lock.tryLock(0)) {
        if (m_lock.error() != QLockFile::LockFailedError) {
            // QLockFile keeps no errno; the folder says why it cannot be
            // made (EACCES, EROFS), in the system's words.
            const QString folder = QFileInfo(m_lock.fileName()).absolutePath();
            const QString why = ::access(QFile::encodeName(folder).constData(), W_OK) != 0
                                    ? QString::fromLocal8Bit(std::strerror(errno))
                                    : QCoreApplication::translate("KeptFiles", "it could not be made");
            //: The lock file's path, then why it cannot be made.
            return QCoreApplication::translate("KeptFiles", "the lock %1 cannot be made: %2")
                .arg(m_lock.fileName(), why);
        }
        if (deadline.hasExpired()) {
            qint64 pid = 0;
            QString host;
            QString program;
            if (m_lock.getLockInfo(&pid, &host, &program))
                //: The lock file's path, the program that holds it, its process ID and its host.
                return QCoreApplication::translate("KeptFiles", "%1 is held by %2 (process %3 on %4)")
                    .arg(m_lock.fileName(), program)
                    .arg(pid)
                    .arg(host);
            return QCoreApplication::translate("KeptFiles", "%1 is held by another program").arg(m_lock.fileName());
        }
        std::this_thread::sleep_for(std::min(pause, std::chrono::milliseconds(deadline.remainingTime())));
        pause = std::min(pause * 2, LongestPause);
    }
    return {};
}

} // namespace kept_files
