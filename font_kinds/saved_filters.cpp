/*
 * Keeps named sets of filters in a text file that may also be edited by hand or by another
 * program. The text is split into blocks, one for each "[Name]" line and one for what comes before
 * the first, and the sets are read from those blocks. save and remove both go through change,
 * which edits the blocks of the file as it is on disk and writes them back, so lines outside the
 * edited set survive. What is shown, m_sets and m_problem, is replaced only by show, and Changed
 * tells of it.
 */
#include "font_kinds/saved_filters.h"

#include "kept_files/file_watch.h"
#include "kept_files/kept_text.h"

#include <QFile>
#include <QStandardPaths>

namespace font_kinds {

namespace {

// These two words are both written by linesOf and recognised by readLine, so changing one makes
// existing files lose that choice.
const QString Showable = QStringLiteral("can-show-text");
const QString Starred = QStringLiteral("starred");

// "[Name]", the name trimmed; none for another line.
std::optional<QString> nameOn(QStringView line)
{
    // "[ Body text ]" gives "Body text", while "[]" gives an empty name, which starts a block that
    // setsOfBlocks then passes over.
    const QStringView trimmed = line.trimmed();
    if (trimmed.size() < 2 || !trimmed.startsWith(u'[') || !trimmed.endsWith(u']'))
        return std::nullopt;
    return trimmed.mid(1, trimmed.size() - 2).trimmed().toString();
}

// What one line of a set asks; a line of another kind asks nothing.
void readLine(SavedFilter &set, const QString &line)
{
    const QString trimmed = line.trimmed();
    // Only the first space divides the line, so a value may have spaces of its own: "script Old
    // Italic" gives "script" and "Old Italic".
    const qsizetype space = trimmed.indexOf(u' ');
    const QString word = trimmed.left(space < 0 ? trimmed.size() : space);
    const QString value = space < 0 ? QString() : trimmed.mid(space + 1).trimmed();
    KindFilter &kinds = set.kinds;
    // A value that its lookup does not know adds nothing, and the rest of the set is still read.
    if (word == QLatin1String("class")) {
        if (const auto fontClass = classNamed(value))
            kinds.classes.push_back(*fontClass);
    } else if (word == QLatin1String("script")) {
        if (const auto code = scriptNamed(value))
            kinds.scripts.push_back(*code);
    } else if (word == QLatin1String("feature")) {
        if (const auto tag = featureTagNamed(value))
            kinds.features.push_back(*tag);
    } else if (word == QLatin1String("weight")) {
        if (const auto weight = weightNamed(value))
            kinds.weights.push_back(*weight);
    } else if (word == QLatin1String("width")) {
        // The words below stand alone: "starred" is taken, but "starred yes" has a value and asks
        // nothing.
        if (const auto width = widthNamed(value))
            kinds.widths.push_back(*width);
    } else if (value.isEmpty()) {
        const std::pair<const char *, bool *> flags[] = {{"monospace", &kinds.monospace},
                                                         {"has-italic", &kinds.hasItalic},
                                                         {"variable", &kinds.variable},
                                                         {"colour", &kinds.colour}};
        for (const auto &[flag, asked] : flags) {
            if (word == QLatin1String(flag))
                *asked = true;
        }
        if (word == Showable)
            set.onlyShowable = true;
        else if (word == Starred)
            set.onlyStarred = true;
    }
}

// Whether a name comes back from its heading unchanged: nameOn trims what it reads, and a line
// break would split the heading in two.
bool keepsOnALine(const QString &name)
{
    return !name.isEmpty() && name == name.trimmed() && !name.contains(u'\n') && !name.contains(u'\r');
}

} // namespace

QString SavedFilters::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/typorium/saved-filters.txt");
}

SavedFilters::SavedFilters(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_watch(path, nullptr)
{
    // Read before the watch is connected, so the sets are there once the object is made, and no
    // signal is raised for this first read.
    reload();
    connect(&m_watch, &kept_files::FileWatch::Changed, this, [this] {
        // A change on disk that leaves the sets and the problem the same, such as an added blank
        // line, is not announced.
        if (reload())
            emit Changed();
    });
}

std::optional<SavedFilter> SavedFilters::named(const QString &name) const
{
    for (const SavedFilter &set : m_sets) {
        if (set.name == name)
            return set;
    }
    return std::nullopt;
}

// The reverse of readLine, in a fixed order of kinds. reload also uses it to tell whether two sets
// are equal, so a new field of a set has to be added here to be both kept and noticed.
QStringList SavedFilters::linesOf(const SavedFilter &set)
{
    QStringList lines{QStringLiteral("[%1]").arg(set.name)};
    const QStringList classes = classNames();
    for (const FontClass fontClass : set.kinds.classes) {
        for (const QString &name : classes) {
            // Finds the class's word by trying each name, as names are only mapped one way here; a
            // class that no name stands for gets no line.
            if (classNamed(name) == fontClass)
                lines << QStringLiteral("class %1").arg(name);
        }
    }
    // The same words as in readLine's table, which has to know each of them for the flag to be
    // read back.
    const std::pair<bool, const char *> flags[] = {{set.kinds.monospace, "monospace"},
                                                   {set.kinds.hasItalic, "has-italic"},
                                                   {set.kinds.variable, "variable"},
                                                   {set.kinds.colour, "colour"}};
    for (const auto &[asked, flag] : flags) {
        if (asked)
            lines << QLatin1String(flag);
    }
    for (const std::string &script : set.kinds.scripts)
        lines << QStringLiteral("script %1").arg(QString::fromStdString(script));
    for (const std::string &tag : set.kinds.features)
        lines << QStringLiteral("feature %1").arg(featureTagWord(tag));
    for (const int weight : set.kinds.weights)
        lines << QStringLiteral("weight %1").arg(weightWord(weight));
    for (const int width : set.kinds.widths)
        lines << QStringLiteral("width %1").arg(widthWord(width));
    if (set.onlyShowable)
        lines << Showable;
    if (set.onlyStarred)
        lines << Starred;
    return lines;
}

QList<SavedFilters::Block> SavedFilters::blocksOf(const QString &text)
{
    // Starts with a nameless block for the lines before the first heading, so the list is never
    // empty and blocks.last() below is valid. "# note\n[A]\nstarred\n" gives a nameless block with
    // "# note" and a block A with "[A]" and "starred".
    QList<Block> blocks{Block{}};
    QStringList lines = text.split(u'\n');
    // The newline that ends the last line starts no line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        // A file edited elsewhere may end its lines with CR LF.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (const auto name = nameOn(line))
            blocks.append(Block{*name, {}});
        // The heading is the first line of its own block, and lines are kept untrimmed, unknown
        // ones too, so that the file can be written back from the blocks.
        blocks.last().lines << line;
    }
    return blocks;
}

QList<SavedFilter> SavedFilters::setsOf(const QString &text)
{
    return setsOfBlocks(blocksOf(text));
}

QList<SavedFilter> SavedFilters::setsOfBlocks(const QList<Block> &blocks)
{
    QList<SavedFilter> sets;
    QStringList names;
    for (const Block &block : blocks) {
        // Of several blocks with one name the first counts, the same one that save puts its new
        // lines into.
        if (block.name.isEmpty() || names.contains(block.name))
            continue;
        SavedFilter set;
        set.name = block.name;
        for (const QString &line : block.lines.mid(1))
            readLine(set, line);
        names << set.name;
        sets << set;
    }
    return sets;
}

SavedFilters::Kept SavedFilters::readFile(const QString &path)
{
    return keptOf(kept_files::readText(path));
}

SavedFilters::Kept SavedFilters::keptOf(const kept_files::KeptText &read)
{
    Kept kept;
    // A file that does not exist yet reads as one empty nameless block, so that save has a last
    // block to append after.
    kept.blocks = {Block{}};
    if (!read.problem.isEmpty()) {
        Kept wrong;
        wrong.problem = read.problem;
        return wrong;
    }
    if (read.absent)
        return kept;
    const QString &text = read.text;
    kept.blocks = blocksOf(text);
    return kept;
}

QString SavedFilters::save(const SavedFilter &set)
{
    // Refused before the file is touched. It also means the name is not empty, so the search below
    // cannot take the nameless first block for the set.
    if (!keepsOnALine(set.name)) {
        const QString why =
            tr("\"%1\" cannot be a saved set's name: it must be one line, and not begin or end with a space")
                .arg(set.name);
        qWarning("typorium: %s", qPrintable(tr("the filters were not saved: %1").arg(why)));
        return why;
    }
    return change(tr("the filters \"%1\" were not saved").arg(set.name), [&](QList<Block> &blocks) {
        const Block saved{set.name, linesOf(set)};
        bool placed = false;
        // The index moves on only when a block stays: after removeAt the next block has slid into
        // the same place and still has to be looked at.
        for (qsizetype i = 0; i < blocks.size();) {
            if (blocks.at(i).name != set.name) {
                ++i;
            } else if (!placed) {
                // Where it was, and with the blank lines that followed it.
                QStringList kept = saved.lines;
                const QStringList &old = blocks.at(i).lines;
                // Counts blank lines from the end and stops above the heading: for "[A]",
                // "starred", "", "" it adds two. The block's other old lines are replaced by the
                // set's new ones.
                for (qsizetype last = old.size(); last > 1 && old.at(last - 1).trimmed().isEmpty(); --last)
                    kept << QString();
                blocks[i] = Block{set.name, kept};
                placed = true;
                ++i;
            } else {
                // Later blocks of the same name go, leaving one block for the set.
                blocks.removeAt(i);
            }
        }
        if (!placed) {
            // A blank line is put before the new heading unless one is there or the block is
            // empty, as in a new file. This comes before the append, which may move the blocks and
            // leave the reference dangling.
            QStringList &before = blocks.last().lines;
            if (!before.isEmpty() && !before.last().trimmed().isEmpty())
                before << QString();
            blocks.append(saved);
        }
    });
}

QString SavedFilters::remove(const QString &name)
{
    return change(tr("the filters \"%1\" were not deleted").arg(name), [&](QList<Block> &blocks) {
        // Takes out all blocks of that name, since a second one left behind would show up as the
        // set in its place. Nameless blocks stay even when the name given is empty.
        blocks.removeIf([&](const Block &block) { return !block.name.isEmpty() && block.name == name; });
    });
}

// The common path of save and remove: returns an empty string once written, otherwise the reason,
// which has then been logged with `what` in front.
QString SavedFilters::change(const QString &what, const std::function<void(QList<Block> &)> &edit)
{
    const auto failed = [&](const QString &why) {
        //: What was not done, then why.
        qWarning("typorium: %s", qPrintable(tr("%1: %2").arg(what, why)));
        // After a failure the file is read again, so what is shown is what the disk holds and not
        // the edit that was not kept.
        if (reload())
            emit Changed();
        return why;
    };
    // An earlier problem may be over by now, so the file is read once more before the edit.
    if (!m_problem.isEmpty() && reload())
        emit Changed();
    // Declared outside the callback because the edited blocks are shown after the write, without
    // reading the file again.
    Kept file;
    const QString notWritten = kept_files::rewriteText(m_path, [&](const kept_files::KeptText &now) {
        // The file as it is on disk now, which another program may have
        // changed since it was last read here.
        file = keptOf(now);
        edit(file.blocks);
        QString text;
        for (const Block &block : std::as_const(file.blocks)) {
            // Each line gets its newline, the last one included, which is the one blocksOf drops
            // when reading. Lines that ended with CR LF come back with LF alone.
            for (const QString &line : block.lines)
                text += line + u'\n';
        }
        return text;
    });
    if (!notWritten.isEmpty())
        return failed(notWritten);
    show(file);
    m_watch.rearm();
    // Raised after each successful write, even when the edit altered nothing, unlike the reloads
    // above.
    emit Changed();
    return {};
}

bool SavedFilters::reload()
{
    // Copies taken before show replaces both members, to compare with afterwards.
    const QList<SavedFilter> sets = m_sets;
    const QString problem = m_problem;
    show(readFile(m_path));
    const auto same = [](const SavedFilter &a, const SavedFilter &b) {
        return a.name == b.name && linesOf(a) == linesOf(b);
    };
    // The order of the sets counts too: the same sets in another order are a change.
    return problem != m_problem || !std::equal(sets.begin(), sets.end(), m_sets.begin(), m_sets.end(), same);
}

void SavedFilters::show(const Kept &file)
{
    // Compared with the old problem before that is replaced, so a problem that lasts through
    // several reads is logged once, and logged again if it returns after a good read.
    if (!file.problem.isEmpty() && file.problem != m_problem)
        qWarning("typorium: %s", qPrintable(tr("saved filters are unavailable: %1").arg(file.problem)));
    m_problem = file.problem;
    m_sets = setsOfBlocks(file.blocks);
}

} // namespace font_kinds
