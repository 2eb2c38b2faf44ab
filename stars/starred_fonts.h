#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

// The user's starred font families, kept in a plain text file that a user
// can read, edit and sync: one family per line, UTF-8, in the order they
// were starred. Families that are not installed stay in it, so that a font
// removed and installed again keeps its star.
//
// Nothing the user saved is ever lost: every change is written at once, to
// a new file that takes the old one's place only when it is complete, and
// is made to the file as it is on disk then (another running program may
// have changed it). A file that cannot be read, or is not valid UTF-8, is
// never written over: stars are then unavailable until it is mended.
// Changes that another program makes to the file are taken in as they
// happen.
class StarredFonts : public QObject {
    Q_OBJECT
public:
    // typorium/starred.txt in the user's configuration folder
    // ($XDG_CONFIG_HOME, ~/.config by default).
    static QString defaultPath();

    explicit StarredFonts(const QString &path = defaultPath(), QObject *parent = nullptr);

    const QString &path() const { return m_path; }

    // False while the file can be neither read nor written over; problem()
    // then says why, in one line.
    bool isAvailable() const { return m_problem.isEmpty(); }
    const QString &problem() const { return m_problem; }

    bool isStarred(const QString &family) const { return m_starred.contains(family); }
    // Every starred family, in the order starred, installed or not.
    const QStringList &families() const { return m_families; }

    // Stars or unstars a family and writes the file. False, with nothing
    // changed on disk or here, when stars are unavailable or the file could
    // not be written; `error` then says why.
    bool setStarred(const QString &family, bool starred, QString *error = nullptr);

signals:
    // The starred families or whether stars are available changed, here
    // or in the file.
    void Changed();

private:
    struct Read {
        QStringList families;
        QString problem;
    };
    Read readFile() const;
    // Takes in the file as it is now; says whether anything changed.
    bool reload();
    void watch();

    QString m_path;
    QStringList m_families;
    QSet<QString> m_starred;
    QString m_problem;
    QFileSystemWatcher m_watcher;
};
