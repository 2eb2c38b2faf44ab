#pragma once

#include <QString>

#include <sys/stat.h>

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

} // namespace kept_files
