#pragma once

#include <QString>

#include <sys/stat.h>

#include <functional>
#include <optional>

// Reading a file that the user keeps (the stars, the corrections, the saved
// filters) whole, as UTF-8 text, so that a file that cannot be read is told
// apart from one that is not there: the first is reported and never
// written over, the second is simply empty.
namespace kept_files {

struct KeptText {
    // Nothing there yet, or a link whose target has yet to be made.
    bool absent = false;
    QString text;
    // Why it cannot be read, as a line to show: "PATH cannot be read: WHY"
    // or "PATH is not valid UTF-8"; empty when it was read or is absent.
    QString problem;
    // The file as it was read, for telling later whether it changed.
    std::optional<struct stat> status;
};

// A link is read through to its target. A FIFO, a device or a folder is
// refused, and so is a file cut inside a character: a decoder that waits
// for more to come would take it for text, and the next write would drop
// those bytes.
KeptText readText(const QString &path);

// Changes a kept file as every Typorium does, so that nothing another one
// wrote meanwhile is lost: its folder (and a link's target's) made, the
// lock that they all take held, the file read again as it is now, and the
// text that `edit` makes of that written whole in its place. A file that
// cannot be read is left as it is. Empty when written; otherwise why not,
// as a line to show.
QString rewriteText(const QString &path, const std::function<QString(const KeptText &now)> &edit);

} // namespace kept_files
