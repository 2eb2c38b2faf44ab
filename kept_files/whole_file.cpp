#include "kept_files/whole_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kept_files {

namespace {

// Linux's own bound on the links one path may pass through (MAXSYMLINKS).
constexpr int MaxLinks = 40;
// What the sink gathers before it writes, bytes: a PDF is written a few
// bytes at a time.
constexpr qsizetype ChunkBytes = 64 * 1024;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes straight to a descriptor, keeping the system's reason when a
// write fails: Qt's file devices take a write cut short (a full disk, a
// file size limit) for an "Unknown error", and QSaveFile::commit() can
// even report success after its own last write failed.
class DescriptorSink : public QIODevice {
public:
    explicit DescriptorSink(int descriptor)
        : m_descriptor(descriptor)
    {
    }

    // Sequential, so that a writer that would seek back fails rather than
    // writing a broken file.
    bool isSequential() const override { return true; }

    // Writes what is gathered. The errno of the first failed write, or 0.
    int finish()
    {
        writePending();
        return m_failure;
    }
    int failure() const { return m_failure; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    // Once a write has failed, the rest is taken and dropped rather than
    // refused: the failure is told once, by finish(), and not also by the
    // writer in words of its own (libpng's "Write Error" on stderr).
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_failure != 0)
            return size;
        m_pending.append(data, size);
        if (m_pending.size() >= ChunkBytes)
            writePending();
        return size;
    }

private:
    int writePending()
    {
        const char *data = m_pending.constData();
        qsizetype left = m_pending.size();
        while (left > 0 && m_failure == 0) {
            const ssize_t written = ::write(m_descriptor, data, size_t(left));
            if (written > 0) {
                data += written;
                left -= written;
            } else if (written == 0) {
                m_failure = EIO;
            } else if (errno != EINTR) {
                m_failure = errno;
            }
        }
        m_pending.clear();
        return m_failure;
    }

    int m_descriptor;
    QByteArray m_pending;
    int m_failure = 0;
};

Target byStatus(const struct stat &status, const QString &path)
{
    if (S_ISREG(status.st_mode)) {
        // The file is replaced where it is, past every link (those of /proc
        // that /dev/stdout leads through too), so that a link stays a link.
        const QFileInfo info(path);
        const QString file = info.isSymLink() ? info.canonicalFilePath() : path;
        return {Target::Kind::Regular, file.isEmpty() ? path : file, {}, unsigned(status.st_mode & 0777)};
    }
    if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode))
        return {Target::Kind::Stream, path, {}};
    if (S_ISDIR(status.st_mode))
        return {Target::Kind::Refused, path, systemError(EISDIR)};
    return {Target::Kind::Refused, path,
            QCoreApplication::translate("KeptFiles", "it is neither a file, a FIFO nor a character device")};
}

QString writeStream(const QString &path, const std::function<QString(QIODevice &)> &write)
{
    // Opened as it is and never made: a FIFO or a device that went away
    // meanwhile is not replaced by a file. A FIFO waits for its reader.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return systemError(errno);
    // A reader that goes away early is a failed write ("Broken pipe"), not
    // the end of the program: SIGPIPE is held back on this thread while it
    // writes, and one that was raised is taken before it is let through.
    sigset_t pipe;
    sigset_t before;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &before);
    DescriptorSink sink(descriptor);
    sink.open(QIODevice::WriteOnly);
    QString failed = write(sink);
    // What was written before a failure goes out too, as cp's would.
    if (const int error = sink.finish(); error != 0)
        failed = systemError(error);
    if (::close(descriptor) != 0 && failed.isEmpty())
        failed = systemError(errno);
    const timespec now{};
    while (sigtimedwait(&pipe, nullptr, &now) == SIGPIPE) {}
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return failed;
}

QString replaceFile(const Target &target, const std::function<QString(QIODevice &)> &write)
{
    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // QSaveFile gives the new file the old one's permissions as QFileInfo
    // reads them, where root's right to write counts as the owner's: a
    // 0444 file came back 0644. Where the file system keeps no permissions
    // (FAT) there are none to keep, and its refusal is no failure.
    if (target.kind == Target::Kind::Regular)
        ::fchmod(file.handle(), mode_t(target.permissions));
    DescriptorSink sink(file.handle());
    sink.open(QIODevice::WriteOnly);
    QString failed = write(sink);
    if (failed.isEmpty())
        sink.finish();
    if (sink.failure() != 0)
        failed = systemError(sink.failure());
    // A write that the disk took may still fail on its way there.
    if (failed.isEmpty() && ::fdatasync(file.handle()) != 0)
        failed = systemError(errno);
    if (!failed.isEmpty()) {
        file.cancelWriting();
        return failed;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

Target targetOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        return byStatus(status, path);
    if (errno != ENOENT)
        return {Target::Kind::Refused, path, systemError(errno)};

    // Nothing there, or a link to a file not made yet: the links are
    // followed by their text to the name that is to be made.
    QString current = path;
    for (int links = 0; links <= MaxLinks; ++links) {
        if (::lstat(QFile::encodeName(current).constData(), &status) != 0) {
            if (errno == ENOENT)
                return {Target::Kind::Absent, current, {}};
            return {Target::Kind::Refused, current, systemError(errno)};
        }
        if (!S_ISLNK(status.st_mode))
            return byStatus(status, current);
        // A relative target is read from the link's own folder.
        const QString target = QFile::symLinkTarget(current);
        if (target.isEmpty())
            return {Target::Kind::Refused, current, systemError(errno)};
        current = target;
    }
    return {Target::Kind::Refused, path, systemError(ELOOP)};
}

QString writeWhole(const QString &path, const std::function<QString(QIODevice &)> &write, bool streams)
{
    const Target target = targetOf(path);
    switch (target.kind) {
    case Target::Kind::Refused:
        return target.why;
    case Target::Kind::Stream:
        if (!streams)
            return QCoreApplication::translate("KeptFiles", "it is a FIFO or a device, not a file");
        return writeStream(target.path, write);
    case Target::Kind::Absent:
    case Target::Kind::Regular:
        break;
    }
    return replaceFile(target, write);
}

} // namespace kept_files
