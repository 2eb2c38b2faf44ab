#include "stars/starred_fonts.h"

#include "kept_files/file_lock.h"
#include "kept_files/file_watch.h"
#include "kept_files/kept_text.h"
#include "kept_files/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStringTokenizer>

#include <cerrno>
#include <chrono>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a write waits for another program's write to the same file, a
// matter of milliseconds, before it gives up and says who holds the lock.
constexpr std::chrono::milliseconds LockWait(10000);

qint64 nanoseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

bool isFolder(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// QDir::mkpath keeps no errno: the nearest folder above that exists says
// why nothing can be made in it (EACCES, EROFS), in the system's words.
QString cannotBeMade(const QString &folder)
{
    QString above = folder;
    while (!isFolder(above) && QFileInfo(above).absolutePath() != above)
        above = QFileInfo(above).absolutePath();
    //: %1 is a folder, %2 the system's reason.
    if (::access(QFile::encodeName(above).constData(), W_OK) != 0)
        return QCoreApplication::translate("StarredFonts", "%1 cannot be made: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    return QCoreApplication::translate("StarredFonts", "%1 cannot be made").arg(folder);
}

} // namespace

QString StarredFonts::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/typorium/starred.txt");
}

StarredFonts::StarredFonts(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_watch(path, nullptr)
{
    m_writer.setMaxThreadCount(1);
    reload();
    // While a change is being written, the writer's answer takes in the
    // file as it is then.
    connect(&m_watch, &kept_files::FileWatch::Changed, this, [this] {
        if (!isWriting() && reload())
            emit Changed();
    });
}

StarredFonts::~StarredFonts()
{
    // Every change made is written before the program ends. What the
    // writer found can only be told on stderr by now.
    m_writer.waitForDone();
    const QSignalBlocker quiet(this);
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

StarredFonts::Stamp StarredFonts::stampOf(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {errno == ENOENT, false};
    return stampOf(status);
}

StarredFonts::Stamp StarredFonts::stampOf(const struct stat &status)
{
    return {true,
            true,
            status.st_dev,
            status.st_ino,
            status.st_size,
            nanoseconds(status.st_mtim),
            nanoseconds(status.st_ctim)};
}

StarredFonts::Kept StarredFonts::readFile(const QString &path)
{
    // A link is read through to its target; one whose target has yet to be
    // made is no stars yet, as no file is.
    const kept_files::KeptText read = kept_files::readText(path);
    if (!read.problem.isEmpty()) {
        Kept wrong;
        wrong.problem = read.problem;
        return wrong;
    }
    Kept kept;
    if (read.absent) {
        kept.stamp = {true, false};
        return kept;
    }
    if (read.status)
        kept.stamp = stampOf(*read.status);
    const QString &text = read.text;
    // The set keeps the reading of a long file linear in its lines.
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        // A file edited elsewhere may end its lines with CR LF.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        QString family = line.toString();
        if (!kept.starred.contains(family)) {
            kept.starred.insert(family);
            kept.families << std::move(family);
        }
    }
    return kept;
}

void StarredFonts::apply(Kept &file, const Change &change)
{
    if (change.starred && !file.starred.contains(change.family)) {
        file.starred.insert(change.family);
        file.families << change.family;
    } else if (!change.starred && file.starred.remove(change.family)) {
        file.families.removeOne(change.family);
    }
}

StarredFonts::Written StarredFonts::writeChange(const QString &path, const Change &change)
{
    // What the file holds whenever the change is not made: the truth to show.
    const auto failure = [&](const QString &why) { return Written{readFile(path), why}; };
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return failure(cannotBeMade(folder));
    kept_files::FileLock lock(path);
    if (const QString why = lock.take(LockWait); !why.isEmpty())
        return failure(why);

    // The file as it is on disk now, which another program may have
    // changed since it was last read here.
    Kept file = readFile(path);
    if (!file.problem.isEmpty())
        return {file, file.problem};
    if (change.starred == file.starred.contains(change.family))
        return {file, {}};
    apply(file, change);

    // A link whose target has yet to be made gets it, in a folder made as
    // the configuration folder is: the user chose where the stars go.
    const kept_files::Target target = kept_files::targetOf(path);
    if (target.kind == kept_files::Target::Kind::Absent && target.path != path) {
        const QString targetFolder = QFileInfo(target.path).absolutePath();
        if (!QDir().mkpath(targetFolder))
            return failure(cannotBeMade(targetFolder));
    }
    QByteArray text;
    for (const QString &name : std::as_const(file.families)) {
        text += name.toUtf8();
        text += '\n';
    }
    const QString failed = kept_files::writeWhole(
        path, [&](QIODevice &out) { return out.write(text) == text.size() ? QString() : out.errorString(); }, false);
    if (!failed.isEmpty())
        return failure(tr("%1 cannot be written: %2").arg(path, failed));
    // Still under the lock, the file is the one written, so the watcher's
    // news of it need not read it again; one of another size is not.
    file.stamp = stampOf(path);
    if (file.stamp.size != text.size())
        file.stamp = {};
    return {std::move(file), {}};
}

bool StarredFonts::reload()
{
    if (m_stamp.known && stampOf(m_path) == m_stamp)
        return false;
    return show(readFile(m_path));
}

bool StarredFonts::show(Kept file)
{
    if (!file.problem.isEmpty() && file.problem != m_problem)
        qWarning("typorium: %s", qPrintable(tr("stars are unavailable: %1").arg(file.problem)));
    const Stamp stamp = file.stamp;
    // What the writer is still to write shows already.
    if (file.problem.isEmpty()) {
        for (const Change &change : std::as_const(m_writing))
            apply(file, change);
    }
    const bool changed = file.families != m_families || file.problem != m_problem;
    m_families = std::move(file.families);
    m_starred = std::move(file.starred);
    m_problem = std::move(file.problem);
    // An unreadable file is read again at every word of the watcher, to
    // see it mended (a mode changed back changes no time of it).
    m_stamp = m_problem.isEmpty() ? stamp : Stamp{};
    return changed;
}

bool StarredFonts::setStarred(const QString &family, bool starred)
{
    // The file as it is now: another program may have changed it since it
    // was last read here. What that changed shows even when nothing is
    // written after it, before the watcher would tell.
    bool changed = reload();
    QString refused;
    if (!isAvailable())
        refused = m_problem;
    else if (family.isEmpty() || family.contains(u'\n') || family.contains(u'\r'))
        refused = tr("\"%1\" cannot be kept on a line of its own").arg(family);
    if (refused.isEmpty() && starred != isStarred(family)) {
        const Change change{family, starred};
        m_writing << change;
        Kept shown{std::move(m_families), std::move(m_starred), {}, {}};
        apply(shown, change);
        m_families = std::move(shown.families);
        m_starred = std::move(shown.starred);
        m_writer.start([this, path = m_path, change] {
            Written written = writeChange(path, change);
            QMetaObject::invokeMethod(
                this, [this, written = std::move(written)]() mutable { taken(std::move(written)); },
                Qt::QueuedConnection);
        });
        changed = true;
    }
    if (changed)
        emit Changed();
    if (!refused.isEmpty()) {
        notKept({family, starred}, refused);
        return false;
    }
    return true;
}

void StarredFonts::taken(Written written)
{
    const Change change = m_writing.takeFirst();
    bool changed = show(std::move(written.file));
    // Another program may have written the file since.
    changed = reload() || changed;
    m_watch.rearm();
    if (changed)
        emit Changed();
    if (!written.failed.isEmpty())
        notKept(change, written.failed);
}

void StarredFonts::waitForWrites()
{
    m_writer.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void StarredFonts::notKept(const Change &change, const QString &why)
{
    qWarning("typorium: %s", qPrintable(tr("the star of \"%1\" was not saved: %2").arg(change.family, why)));
    emit NotKept(change.family, change.starred, why);
}
