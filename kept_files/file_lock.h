#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>

namespace kept_files {

// Keeps every other program that writes a kept file out of it between its
// read and its write: a lock file beside the file, named after the path as
// given (a link's own name, not its target's, so that every program that
// is given the same path shares it). A lock left by a program that died
// is taken over. Released when this goes.
class FileLock {
public:
    explicit FileLock(const QString &path);

    // Waits for the lock for at most `wait`. Empty once held; otherwise
    // why it is not, in the system's words where it has any.
    QString take(std::chrono::milliseconds wait);

private:
    QLockFile m_lock;
};

} // namespace kept_files
