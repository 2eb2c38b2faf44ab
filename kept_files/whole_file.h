#pragma once

#include <QIODevice>
#include <QString>

#include <functional>

// Writing a file that the user keeps, so that a failed write is never taken
// for a success and never leaves part of a file behind.
namespace kept_files {

// Where a write to a path lands, decided by stat() of the path as given,
// so that /dev/stdout and /proc/self/fd/N count as what they lead to. A
// symbolic link is followed to its target, whether or not that target
// exists yet, so that a link into a dotfiles repository stays a link.
struct Target {
    enum class Kind {
        Absent, // nothing there yet: a new regular file
        Regular, // replaced whole, keeping its permissions
        Stream, // a FIFO or a character device: written into, as cp would
        Refused, // anything else, or a link that loops: `why` says so
    };
    Kind kind = Kind::Absent;
    // The file itself, past every link; a stream's path as given.
    QString path;
    QString why;
    // A regular file's permission bits, which its replacement takes.
    unsigned permissions = 0;
};
Target targetOf(const QString &path);

// Writes a file whole: `write` puts its bytes into the device and returns
// why it could not, or nothing. A regular file is written beside its place
// and put there only once flushed and synced to the disk, so that what was
// there stays when any step fails; a stream gets what was written before a
// failure. Empty when written; otherwise the first error, in the system's
// words where the system refused. `streams` false refuses FIFOs and
// devices.
QString writeWhole(const QString &path, const std::function<QString(QIODevice &)> &write, bool streams);

} // namespace kept_files
