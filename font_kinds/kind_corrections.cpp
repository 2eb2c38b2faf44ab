/*
 * Reads a text file of one correction a line into a map from family to correction, and writes
 * single changes back to it. Text passes through keptOf(), which has parsed() judge the lines, and
 * show() then puts the result in place and reports whether it differs from what was held. change()
 * edits the lines and the map together from the file's present text, so what it shows is what it
 * wrote. A refused change reads the file again before it reports the refusal.
 */
#include "font_kinds/kind_corrections.h"

#include "font_kinds/kind_filter.h"
#include "kept_files/file_watch.h"
#include "kept_files/kept_text.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringTokenizer>

namespace font_kinds {

namespace {

const QString MonospaceWord = QStringLiteral("monospace");
const QString ProportionalWord = QStringLiteral("proportional");

// A line's word and family, or none for a line not understood.
struct Line {
    QString family;
    // parsed() sets exactly one of these two, which is how change() tells a class line from a
    // spacing line.
    std::optional<FontClass> fontClass;
    std::optional<bool> monospace;
};

std::optional<Line> parsed(QStringView text)
{
    const qsizetype tab = text.indexOf(u'\t');
    // Refuses a line with no tab (-1), one that starts with a tab (0) and one with nothing after
    // it: "serif" and a tab has the tab at 5 and a size of 6, so 5 + 1 >= 6.
    if (tab <= 0 || tab + 1 >= text.size())
        return std::nullopt;
    // The word is trimmed but the family is not, so spaces around the name count as part of it.
    const QString word = text.first(tab).trimmed().toString();
    Line line;
    line.family = text.sliced(tab + 1).toString();
    if (word.compare(MonospaceWord, Qt::CaseInsensitive) == 0)
        line.monospace = true;
    else if (word.compare(ProportionalWord, Qt::CaseInsensitive) == 0)
        line.monospace = false;
    else if (const std::optional<FontClass> named = classNamed(word))
        line.fontClass = named;
    else
        return std::nullopt;
    return line;
}

} // namespace

FamilyKinds corrected(FamilyKinds kinds, const KindCorrection &correction)
{
    if (correction.fontClass)
        kinds.fontClass = *correction.fontClass;
    if (correction.monospace)
        kinds.monospace = *correction.monospace;
    return kinds;
}

QString KindCorrections::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/typorium/kind-corrections.txt");
}

KindCorrections::KindCorrections(const QString &path, QObject *parent)
    : QObject(parent)
    , m_path(path)
    , m_watch(path, nullptr)
{
    // Read before anyone can be connected to this object, so the first load emits no Changed.
    reload();
    connect(&m_watch, &kept_files::FileWatch::Changed, this, [this] {
        if (reload())
            emit Changed();
    });
}

KindCorrections::Kept KindCorrections::readFile(const QString &path)
{
    return keptOf(kept_files::readText(path));
}

KindCorrections::Kept KindCorrections::keptOf(const kept_files::KeptText &read)
{
    Kept kept;
    // Lines and corrections stay empty with a problem, so showing this result also drops the
    // corrections held until then.
    if (!read.problem.isEmpty()) {
        kept.problem = read.problem;
        return kept;
    }
    const QString &text = read.text;
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        // Without this, a file with CRLF line ends would give family names ending in a carriage
        // return, which match no family asked for.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        kept.lines << line.toString();
        // A later line of a family says what it is now.
        if (const std::optional<Line> read = parsed(line)) {
            // Lines of one family merge: a serif line and a monospace line for it leave one
            // correction with both fields set.
            KindCorrection &correction = kept.corrections[read->family];
            if (read->fontClass)
                correction.fontClass = read->fontClass;
            if (read->monospace)
                correction.monospace = read->monospace;
        }
    }
    return kept;
}

bool KindCorrections::setClass(const QString &family, std::optional<FontClass> fontClass)
{
    // The flag says which kind is meant, since dropping a class and dropping a spacing both arrive
    // with two unset values.
    return change({family, true, fontClass, std::nullopt});
}

bool KindCorrections::setMonospace(const QString &family, std::optional<bool> monospace)
{
    return change({family, false, std::nullopt, monospace});
}

bool KindCorrections::change(const Change &change)
{
    const auto refuse = [&](const QString &why) {
        //: A family's name, then why its kind was not saved.
        qWarning("typorium: %s", qPrintable(tr("the kind of \"%1\" was not saved: %2").arg(change.family, why)));
        // What the file holds now, which another program may have changed.
        if (reload())
            emit Changed();
        emit NotKept(change.family, why);
        return false;
    };
    // A line break would split the entry in two, and parsed() refuses an empty name. A tab within
    // the name does no harm, as parsed() splits at the first tab.
    if (change.family.isEmpty() || change.family.contains(u'\n') || change.family.contains(u'\r') ||
        change.family.trimmed() != change.family)
        return refuse(tr("\"%1\" cannot be kept on a line of its own").arg(change.family));
    Kept file;
    const QString failed = kept_files::rewriteText(m_path, [&](const kept_files::KeptText &now) {
        // The file as it is on disk now: another program may have changed
        // it. The family's lines of this kind go; every other line stays as
        // it is, those not understood here among them.
        file = keptOf(now);
        QStringList lines;
        for (const QString &line : std::as_const(file.lines)) {
            const std::optional<Line> read = parsed(line);
            // With a serif and a monospace line for a family, setting its class to script removes
            // the serif line, keeps the monospace one and appends a script line at the end.
            const bool replaced = read && read->family == change.family &&
                                  (change.ofClass ? bool(read->fontClass) : bool(read->monospace));
            if (!replaced)
                lines << line;
        }
        KindCorrection &correction = file.corrections[change.family];
        if (change.ofClass) {
            correction.fontClass = change.fontClass;
            if (change.fontClass)
                lines << classWord(*change.fontClass) + u'\t' + change.family;
        } else {
            correction.monospace = change.monospace;
            if (change.monospace)
                lines << (*change.monospace ? MonospaceWord : ProportionalWord) + u'\t' + change.family;
        }
        // An emptied entry must go, because keptOf() never makes one: left in, the next reload
        // would find the maps unequal and report a change that did not happen. The reference above
        // is invalid after this.
        if (correction.isEmpty())
            file.corrections.remove(change.family);
        file.lines = lines;
        QString text;
        for (const QString &line : std::as_const(lines))
            text += line + u'\n';
        return text;
    });
    if (!failed.isEmpty())
        return refuse(failed);
    if (show(std::move(file)))
        emit Changed();
    m_watch.rearm();
    return true;
}

bool KindCorrections::reload()
{
    return show(readFile(m_path));
}

bool KindCorrections::show(Kept file)
{
    // Warns when the problem is a new one, so reloading a file that stays unreadable for the same
    // reason does not repeat the message.
    if (!file.problem.isEmpty() && file.problem != m_problem)
        qWarning("typorium: %s", qPrintable(tr("kind corrections are unavailable: %1").arg(file.problem)));
    // Must be worked out before the moves below empty the file's fields. Lines are not compared,
    // so reordering different families or editing a line not understood here counts as no change.
    const bool changed = file.corrections != m_corrections || file.problem != m_problem;
    m_corrections = std::move(file.corrections);
    m_problem = std::move(file.problem);
    return changed;
}

} // namespace font_kinds
