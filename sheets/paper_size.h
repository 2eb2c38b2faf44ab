#pragma once

#include <QPageSize>

namespace sheets {

// The paper of a locale's LC_PAPER category (the C library's paper width
// and height), matched to its standard name where it has one; A4 when the
// locale cannot be loaded or names no paper. The empty name is the user's
// locale, as the environment sets it (LC_ALL, LC_PAPER, LANG).
QPageSize localePaperSize(const char *localeName = "");

} // namespace sheets
