/*
 * Reads a kept file into text and rewrites it under a lock. readText() opens a path only when
 * targetOf() finds a regular file there, and puts every failure into `problem`. rewriteText()
 * makes the folder first, because the lock file lies in it, and reads only once the lock is held,
 * so that `edit` works on the latest text.
 */
#include "kept_files/kept_text.h"

#include "kept_files/file_lock.h"
#include "kept_files/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <chrono>

namespace kept_files {

KeptText readText(const QString &path)
{
    KeptText read;
    const auto unreadable = [&](const QString &why) {
        //: A file's path, then why it cannot be read.
        read.problem = QCoreApplication::translate("KeptFiles", "%1 cannot be read: %2").arg(path, why);
        return read;
    };
    const Target target = targetOf(path);
    switch (target.kind) {
    case Target::Kind::Absent:
        read.absent = true;
        return read;
    case Target::Kind::Refused:
        return unreadable(target.why);
    case Target::Kind::Stream:
        return unreadable(QCoreApplication::translate("KeptFiles", "it is a FIFO or a device, not a file"));
    case Target::Kind::Regular:
        break;
    }
    QFile file(target.path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(file.errorString());
    // Asked of the open descriptor, not the path, so that the status belongs to the file whose
    // bytes are read even if another replaces it meanwhile.
    struct stat status {};
    if (::fstat(file.handle(), &status) == 0)
        read.status = status;
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got before a failure, so only error() tells a partial read.
    if (file.error() != QFileDevice::NoError)
        return unreadable(file.errorString());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    read.text = utf8.decode(bytes);
    if (utf8.hasError()) {
        // The decoder puts U+FFFD for bad bytes; that altered text must not reach a caller.
        read.text.clear();
        read.problem = QCoreApplication::translate("KeptFiles", "%1 is not valid UTF-8").arg(path);
    }
    return read;
}

QString rewriteText(const QString &path, const std::function<QString(const KeptText &now)> &edit)
{
    // As the stars wait for another program's write: a matter of
    // milliseconds, said who holds it after this.
    constexpr std::chrono::milliseconds LockWait(10000);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("KeptFiles", "%1 cannot be made", "a folder").arg(folder);
    FileLock lock(path);
    if (const QString why = lock.take(LockWait); !why.isEmpty())
        return why;
    const KeptText now = readText(path);
    // An absent file has no problem: `edit` then gets empty text and the file is made.
    if (!now.problem.isEmpty())
        return now.problem;
    const QByteArray text = edit(now).toUtf8();
    const Target target = targetOf(path);
    // The folder made above is the link's own. A failure here is not checked, as the write below
    // then fails and tells why.
    if (target.kind == Target::Kind::Absent && target.path != path)
        QDir().mkpath(QFileInfo(target.path).absolutePath());
    const QString failed = writeWhole(
        path, [&](QIODevice &out) { return out.write(text) == text.size() ? QString() : out.errorString(); }, false);
    if (!failed.isEmpty())
        //: A file's path, then why it cannot be written.
        return QCoreApplication::translate("KeptFiles", "%1 cannot be written: %2").arg(path, failed);
    return {};
}

} // namespace kept_files
