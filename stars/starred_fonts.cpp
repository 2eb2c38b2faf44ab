#include "stars/starred_fonts.h"

#include "kept_files/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {

QStringList linesOf(const QString &text)
{
    QStringList families;
    for (QString line : text.split(u'\n')) {
        // A file edited elsewhere may end its lines with CR LF.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.isEmpty() && !families.contains(line))
            families << line;
    }
    return families;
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
{
    reload();
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        watch();
        if (reload())
            emit Changed();
    });
    // The file is replaced, not written in place, and may not exist yet.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        watch();
        if (reload())
            emit Changed();
    });
    watch();
}

void StarredFonts::watch()
{
    // The file, its folder, and the folder above while that one has yet to
    // be made: another program may make both.
    const QString folder = QFileInfo(m_path).absolutePath();
    const QString above = QFileInfo(folder).absolutePath();
    QStringList paths{m_path, folder, above};
    if (QFileInfo::exists(folder))
        paths.removeLast();
    for (const QString &path : paths) {
        if (QFileInfo::exists(path) && !m_watcher.files().contains(path) && !m_watcher.directories().contains(path))
            m_watcher.addPath(path);
    }
}

StarredFonts::Read StarredFonts::readFile() const
{
    QFile file(m_path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("%1 cannot be read: %2").arg(m_path, file.errorString())};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, QStringLiteral("%1 cannot be read: %2").arg(m_path, file.errorString())};
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return {{}, QStringLiteral("%1 is not valid UTF-8").arg(m_path)};
    return {linesOf(text), {}};
}

bool StarredFonts::reload()
{
    Read read = readFile();
    if (read.families == m_families && read.problem == m_problem)
        return false;
    if (!read.problem.isEmpty() && read.problem != m_problem)
        qWarning("typorium: stars are unavailable: %s", qPrintable(read.problem));
    m_families = std::move(read.families);
    m_starred = QSet<QString>(m_families.cbegin(), m_families.cend());
    m_problem = std::move(read.problem);
    return true;
}

bool StarredFonts::setStarred(const QString &family, bool starred, QString *error)
{
    // The file as it is now: another program may have changed it since it
    // was last read here. What that changed shows even when nothing is
    // written after it, before the watcher would tell.
    const bool changedElsewhere = reload();
    const auto showElsewhereChange = [&] {
        if (changedElsewhere)
            emit Changed();
    };
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        showElsewhereChange();
        return false;
    };
    if (!isAvailable())
        return fail(m_problem);
    if (family.isEmpty() || family.contains(u'\n') || family.contains(u'\r'))
        return fail(QStringLiteral("\"%1\" cannot be kept on a line of its own").arg(family));
    if (starred == isStarred(family)) {
        showElsewhereChange();
        return true;
    }

    QStringList families = m_families;
    if (starred)
        families << family;
    else
        families.removeAll(family);

    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("%1 cannot be made").arg(folder));
    QByteArray text;
    for (const QString &name : families)
        text += name.toUtf8() + '\n';
    const QString failed = kept_files::writeWhole(
        m_path, [&](QIODevice &file) { return file.write(text) == text.size() ? QString() : file.errorString(); },
        false);
    if (!failed.isEmpty())
        return fail(QStringLiteral("%1 cannot be written: %2").arg(m_path, failed));

    m_families = families;
    m_starred = QSet<QString>(m_families.cbegin(), m_families.cend());
    watch();
    emit Changed();
    return true;
}
