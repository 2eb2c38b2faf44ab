#include "app/runtime_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

// The user's name as Qt finds it for the folder's name: empty where the
// user has no entry in the password database.
QString userName(uid_t user)
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
    struct passwd entry {};
    struct passwd *found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    return QFile::decodeName(found->pw_name);
}

} // namespace

void provideRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const uid_t user = ::geteuid();
    const QByteArray folder = QFile::encodeName(QDir::tempPath() + QLatin1String("/runtime-") + userName(user));
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return;
    // In a folder that everyone writes to, the name may be another user's
    // folder or a link laid there: opened without following a link, and
    // taken only when it is the user's own.
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat status {};
    const bool own = ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == user &&
                     ((status.st_mode & 07777) == 0700 || ::fchmod(descriptor, 0700) == 0);
    ::close(descriptor);
    if (own)
        qputenv("XDG_RUNTIME_DIR", folder);
}

} // namespace app
