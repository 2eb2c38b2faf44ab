#include "font_browser/window_options.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

namespace window_options {

namespace {

// Why the file cannot be read, or empty when it can (or is not there).
// QSettings would read what it could of it, and write back only that.
QString whyUnreadable(const QString &file)
{
    if (!QFile::exists(file))
        return QString();
    QFile settings(file);
    if (!settings.open(QIODevice::ReadOnly))
        return settings.errorString();
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8(settings.readAll()));
    if (utf8.hasError())
        return QStringLiteral("it is not UTF-8");
    return QString();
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
        return QStringLiteral("%1 cannot be read: %2").arg(file, why);
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return QStringLiteral("%1 cannot be read").arg(file);
    settings.setValue(key, on);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return QStringLiteral("%1 cannot be written").arg(file);
    return QString();
}

} // namespace window_options
