#include "font_browser/window_options.h"

#include "kept_files/kept_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace window_options {

namespace {

// Why the file cannot be read, in a line that names it, or empty when it
// can (or is not there). QSettings would read what it could of it, and write back only that.
QString whyUnreadable(const QString &file)
{
    return kept_files::readText(file).problem;
}

} // namespace

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/typorium/typorium.conf");
}

bool kept(const QString &key)
{
    const QString file = path();
    if (!whyUnreadable(file).isEmpty())
        return false;
    const QSettings settings(file, QSettings::IniFormat);
    return settings.status() == QSettings::NoError && settings.value(key, false).toBool();
}

QString keep(const QString &key, bool on)
{
    const QString file = path();
    if (const QString why = whyUnreadable(file); !why.isEmpty())
        return why;
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return QCoreApplication::translate("WindowOptions", "%1 cannot be read").arg(file);
    settings.setValue(key, on);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return QCoreApplication::translate("WindowOptions", "%1 cannot be written").arg(file);
    return QString();
}

} // namespace window_options
