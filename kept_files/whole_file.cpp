#include "kept_files/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace kept_files {

namespace {

// Linux's own bound on the links one path may pass through (MAXSYMLINKS).
constexpr int MaxLinks = 40;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Qt keeps a failed write's errno only when that write(2) wrote nothing:
// one cut short first (at a file size limit, on a disk that fills up) is
// left as "Unknown error". A byte more at the file's end asks the system
// again; the file is given up either way.
QString whyWriteFailed(QFileDevice &file, const QString &said)
{
    struct stat status {};
    if (::fstat(file.handle(), &status) == 0 && ::pwrite(file.handle(), "", 1, status.st_size) < 0)
        return systemError(errno);
    return said;
}

} // namespace

Target targetOf(const QString &path)
{
    QString current = path;
    for (int links = 0; links <= MaxLinks; ++links) {
        const QByteArray name = QFile::encodeName(current);
        struct stat status {};
        if (::lstat(name.constData(), &status) != 0) {
            if (errno == ENOENT)
                return {Target::Kind::Absent, current, {}};
            return {Target::Kind::Refused, current, systemError(errno)};
        }
        if (S_ISLNK(status.st_mode)) {
            // A relative target is read from the link's own folder.
            const QString target = QFile::symLinkTarget(current);
            if (target.isEmpty())
                return {Target::Kind::Refused, current, systemError(errno)};
            current = target;
            continue;
        }
        if (S_ISREG(status.st_mode))
            return {Target::Kind::Regular, current, {}};
        if (S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode))
            return {Target::Kind::Stream, current, {}};
        if (S_ISDIR(status.st_mode))
            return {Target::Kind::Refused, current, systemError(EISDIR)};
        return {Target::Kind::Refused, current, QStringLiteral("it is neither a file, a FIFO nor a device")};
    }
    return {Target::Kind::Refused, path, systemError(ELOOP)};
}

QString writeWhole(const QString &path, const std::function<QString(QIODevice &)> &write, bool streams)
{
    const Target target = targetOf(path);
    if (target.kind == Target::Kind::Refused)
        return target.why;
    if (target.kind == Target::Kind::Stream) {
        if (!streams)
            return QStringLiteral("it is a FIFO or a device, not a file");
        QFile stream(target.path);
        if (!stream.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return stream.errorString();
        const QString failed = write(stream);
        if (!failed.isEmpty())
            return failed;
        if (stream.error() != QFileDevice::NoError)
            return stream.errorString();
        return {};
    }

    // The link's target, not the link, is the file that is replaced.
    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QString failed = write(file);
    // QSaveFile::commit() can report success when its own last flush
    // failed (a full disk, a file size limit), and leaves nothing to tell
    // it by: the bytes are flushed and synced here, where errors show.
    if (failed.isEmpty() && file.error() != QFileDevice::NoError)
        failed = file.errorString();
    if (failed.isEmpty() && !file.flush())
        failed = file.errorString();
    if (failed.isEmpty() && ::fdatasync(file.handle()) != 0)
        failed = systemError(errno);
    if (!failed.isEmpty() && file.error() != QFileDevice::NoError)
        failed = whyWriteFailed(file, failed);
    if (!failed.isEmpty()) {
        file.cancelWriting();
        return failed;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace kept_files
