#pragma once

#include "kept_files/file_watch.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <sys/stat.h>

// The user's starred font families, kept in a plain text file that a user
// can read, edit and sync: one family per line, UTF-8, in the order they
// were starred. Families that are not installed stay in it, so that a font
// removed and installed again keeps its star.
//
// Nothing the user saved is ever lost: every change is written at once, on
// a thread of its own, to a new file that takes the old one's place only
// when it is complete, and is made to the file as it is on disk then,
// under a lock that every Typorium takes to write it (another running
// program may be changing it too). A file that cannot be read, or is not
// valid UTF-8, is never written over: stars are then unavailable until it
// is mended. A link is followed to its target, which the first star makes
// (its folder too) if it has yet to be; a link that loops is refused.
// Changes that another program makes to the file, or its target, are
// taken in as they happen.
class StarredFonts : public QObject {
    Q_OBJECT
public:
    // typorium/starred.txt in the user's configuration folder
    // ($XDG_CONFIG_HOME, ~/.config by default).
    static QString defaultPath();

    explicit StarredFonts(const QString &path = defaultPath(), QObject *parent = nullptr);
    // Waits for the changes still being written: one made just before the
    // program ends is kept.
    ~StarredFonts() override;

    const QString &path() const { return m_path; }

    // False while the file can be neither read nor written over; problem()
    // then says why, in one line.
    bool isAvailable() const { return m_problem.isEmpty(); }
    const QString &problem() const { return m_problem; }

    // As shown: the file with the changes still being written.
    bool isStarred(const QString &family) const { return m_starred.contains(family); }
    // Every starred family, in the order starred, installed or not.
    const QStringList &families() const { return m_families; }

    // Stars or unstars a family: it shows at once, and the file is written
    // on the writer's thread, changes in the order made. False, with
    // nothing changed, when stars are unavailable or the name cannot be
    // kept on a line; a write that fails later takes the change back. Both
    // say why on stderr and with NotKept.
    bool setStarred(const QString &family, bool starred);

    // True while a change is still being written.
    bool isWriting() const { return !m_writing.isEmpty(); }
    // Waits until every change made is written, and takes in what the
    // writer found, without handling any other event: for tests and
    // benchmarks, since the window never waits for a write.
    void waitForWrites();

signals:
    // The starred families or whether stars are available changed, here
    // or in the file.
    void Changed();
    // A change asked for is not in the file, and not shown.
    void NotKept(const QString &family, bool starred, const QString &why);

private:
    // Of a file as read, to tell whether it has changed since.
    struct Stamp {
        bool known = false;
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        qint64 modified = 0;
        qint64 changed = 0;
        bool operator==(const Stamp &) const = default;
    };
    struct Change {
        QString family;
        bool starred = false;
    };
    // The file as it was read, or the reason it could not be.
    struct Kept {
        QStringList families;
        QSet<QString> starred;
        QString problem;
        Stamp stamp;
    };
    // The file after a change, or as it was when the change could not be
    // written, and why.
    struct Written {
        Kept file;
        QString failed;
    };

    // Of the file a path leads to, links followed.
    static Stamp stampOf(const QString &path);
    static Stamp stampOf(const struct stat &status);
    static Kept readFile(const QString &path);
    static void apply(Kept &file, const Change &change);
    // Under the lock: reads the file, makes the change and writes it.
    static Written writeChange(const QString &path, const Change &change);

    // Takes in the file as it is now, read only if it has changed since it
    // was last read or written here; says whether anything shown changed.
    bool reload();
    // Shows the file with the changes still being written made to it;
    // says whether anything shown changed.
    bool show(Kept file);
    // The writer's answer to the oldest change still being written.
    void taken(Written written);
    void notKept(const Change &change, const QString &why);

    QString m_path;
    QStringList m_families;
    QSet<QString> m_starred;
    QString m_problem;
    Stamp m_stamp;
    // Asked for and not yet answered by the writer, oldest first.
    QList<Change> m_writing;
    kept_files::FileWatch m_watch;
    // The inode each watched file had, since a file replaced whole is a new one.
    // One thread, so that the changes are written in the order made.
    QThreadPool m_writer;
};
