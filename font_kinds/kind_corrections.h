#pragma once

#include "font_kinds/family_kinds.h"

#include "kept_files/file_watch.h"
#include "kept_files/kept_text.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace font_kinds {

// What the user says a family is where the measure is wrong: its class,
// its spacing, or both. Unset, the measure stands.
struct KindCorrection {
    std::optional<FontClass> fontClass;
    std::optional<bool> monospace;
    bool isEmpty() const { return !fontClass && !monospace; }
    bool operator==(const KindCorrection &) const = default;
};

// The family's kinds with the user's correction of them made.
FamilyKinds corrected(FamilyKinds kinds, const KindCorrection &correction);

// The user's corrections of the fonts' kinds, kept in a plain text file
// that a user can read and edit: one correction a line, a word, a tab and
// the family's name, UTF-8,
//
//   serif<TAB>Family Name          (or sans-serif, slab-serif, script,
//                                   display, symbol)
//   monospace<TAB>Family Name      (or proportional)
//
// A line this version does not understand is kept as it is.
//
// As the stars are kept (stars/starred_fonts.h): each change is made to
// the file as it is on disk then, under the lock that every Typorium takes
// to write it, and written whole (kept_files/whole_file.h) before it is
// shown; a file that cannot be read, or is not valid UTF-8, is never
// written over, and corrections are unavailable until it is mended.
// Changes that another program makes are taken in as they happen.
class KindCorrections : public QObject {
    Q_OBJECT
public:
    // typorium/kind-corrections.txt in the user's configuration folder
    // ($XDG_CONFIG_HOME, ~/.config by default).
    static QString defaultPath();

    explicit KindCorrections(const QString &path = defaultPath(), QObject *parent = nullptr);

    const QString &path() const { return m_path; }
    // False while the file can be neither read nor written over; problem()
    // then says why, in one line.
    bool isAvailable() const { return m_problem.isEmpty(); }
    const QString &problem() const { return m_problem; }

    KindCorrection correctionOf(const QString &family) const { return m_corrections.value(family); }
    const QHash<QString, KindCorrection> &all() const { return m_corrections; }
    FamilyKinds corrected(const FamilyKinds &kinds, const QString &family) const
    {
        return font_kinds::corrected(kinds, correctionOf(family));
    }

    // Sets or, with none, drops the family's class or spacing, written to
    // the file before it returns. False, with nothing changed, when the
    // file cannot be read or written or the name cannot be kept on a line;
    // then says why on stderr and with NotKept.
    bool setClass(const QString &family, std::optional<FontClass> fontClass);
    bool setMonospace(const QString &family, std::optional<bool> monospace);

signals:
    // The corrections or whether they are available changed, here or in
    // the file.
    void Changed();
    void NotKept(const QString &family, const QString &why);

public:
    // The file as read: its lines, each family's correction from them.
    struct Kept {
        QStringList lines;
        QHash<QString, KindCorrection> corrections;
        QString problem;
    };
    static Kept readFile(const QString &path);
    static Kept keptOf(const kept_files::KeptText &read);

private:
    struct Change {
        QString family;
        bool ofClass = false;
        std::optional<FontClass> fontClass;
        std::optional<bool> monospace;
    };
    bool change(const Change &change);
    // Takes in the file as it is now; says whether anything shown changed.
    bool reload();
    bool show(Kept file);

    QString m_path;
    QHash<QString, KindCorrection> m_corrections;
    QString m_problem;
    kept_files::FileWatch m_watch;
};

} // namespace font_kinds
