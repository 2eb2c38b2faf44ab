#pragma once

#include "font_kinds/kind_filter.h"

#include "kept_files/file_watch.h"
#include "kept_files/kept_text.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace font_kinds {

// A set of the list's filters that the user named.
struct SavedFilter {
    QString name;
    KindFilter kinds;
    // Only Fonts That Can Show This Text, and Only Starred Fonts.
    bool onlyShowable = false;
    bool onlyStarred = false;
};

// The user's saved sets of filters, kept in a plain text file that a user
// can read and edit, UTF-8, a set a block:
//
//   [Name of the set]
//   class serif          a class, as --class names it (any of those named)
//   monospace            and has-italic, variable, colour
//   script Cyrl          an ISO 15924 code (all of those named)
//   feature smcp         an OpenType feature's tag, as --has-feature takes
//                        it (all of those named)
//   weight semi-bold     a weight, as --weight names it (any of those named)
//   width condensed      a width, as --width names it (any of those named)
//   can-show-text        Only Fonts That Can Show This Text
//   starred              Only Starred Fonts
//
// Blank lines and lines that start with # are for the reader; a line this
// program does not know is kept as it is, and so is every set it does not
// change. Every change is made to the file as it is on disk then, under
// the lock that every Typorium takes (kept_files/file_lock.h), and written
// whole (kept_files/whole_file.h). A file that cannot be read, or is not
// valid UTF-8, is never written over: saved sets are then unavailable
// until it is mended. A link is followed to its target.
class SavedFilters : public QObject {
    Q_OBJECT
public:
    // typorium/saved-filters.txt in the user's configuration folder
    // ($XDG_CONFIG_HOME, ~/.config by default).
    static QString defaultPath();

    explicit SavedFilters(const QString &path = defaultPath(), QObject *parent = nullptr);

    const QString &path() const { return m_path; }
    // False while the file can be neither read nor written over; problem()
    // then says why, in one line.
    bool isAvailable() const { return m_problem.isEmpty(); }
    const QString &problem() const { return m_problem; }

    // The sets, in the file's order, the first of a name where several
    // have it.
    const QList<SavedFilter> &sets() const { return m_sets; }
    std::optional<SavedFilter> named(const QString &name) const;

    // Saves a set, in place of one of the same name, or removes the sets
    // of a name. The file is written before they return (a set is saved
    // rarely, and the user waits to see it saved). Empty when done;
    // otherwise why not, also said on stderr.
    QString save(const SavedFilter &set);
    QString remove(const QString &name);

    // The set's lines in the file, its name's first.
    static QStringList linesOf(const SavedFilter &set);
    // The sets of a file's text, and the lines it keeps for each.
    static QList<SavedFilter> setsOf(const QString &text);

signals:
    // The sets or whether they are available changed, here or in the file.
    void Changed();

private:
    struct Block {
        // Empty for the lines before the first set.
        QString name;
        QStringList lines;
    };
    struct Kept {
        QList<Block> blocks;
        QString problem;
    };
    static Kept readFile(const QString &path);
    static Kept keptOf(const kept_files::KeptText &read);
    static QList<Block> blocksOf(const QString &text);
    static QList<SavedFilter> setsOfBlocks(const QList<Block> &blocks);
    // Under the lock: reads the file, changes its blocks and writes it.
    QString change(const QString &what, const std::function<void(QList<Block> &)> &edit);
    // Takes in the file as it is now; says whether anything shown changed.
    bool reload();
    void show(const Kept &file);

    QString m_path;
    QList<SavedFilter> m_sets;
    QString m_problem;
    kept_files::FileWatch m_watch;
};

} // namespace font_kinds
