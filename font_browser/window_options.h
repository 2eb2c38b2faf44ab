#pragma once

#include <QString>

// The window's options that a user turns on in its menus and finds as they
// were at the next start: kept with QSettings in
// ~/.config/typorium/typorium.conf ($XDG_CONFIG_HOME when set), one key an
// option. Every key is read and written on its own, so that what other
// Typoriums or the user keep there stays; a file that cannot be read, or
// is not UTF-8, is left as it is.
namespace window_options {

QString path();

// The option as kept; off where it was never kept or the file cannot be
// read.
bool kept(const QString &key);

// Keeps the option. Empty when it was kept; otherwise why not, and the
// file is as it was.
QString keep(const QString &key, bool on);

} // namespace window_options
