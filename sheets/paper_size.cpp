#include "sheets/paper_size.h"

#include <QSizeF>

#include <langinfo.h>
#include <locale.h>

#include <cstdint>

namespace sheets {

namespace {

std::uint32_t millimetres(const char *answer)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(answer));
}

} // namespace

QPageSize localePaperSize(const char *localeName)
{
    // A locale of its own, so that neither the program's current locale nor
    // another thread's is touched.
    const locale_t paper = newlocale(LC_PAPER_MASK, localeName, locale_t(nullptr));
    if (paper == locale_t(nullptr))
        return QPageSize(QPageSize::A4);
    // glibc answers these two with a 32-bit number in the pointer's place;
    // the rest of the pointer is not part of it.
    const auto width = millimetres(nl_langinfo_l(_NL_PAPER_WIDTH, paper));
    const auto height = millimetres(nl_langinfo_l(_NL_PAPER_HEIGHT, paper));
    freelocale(paper);
    if (width == 0 || height == 0)
        return QPageSize(QPageSize::A4);
    // Fuzzy: the locale's whole millimetres find Letter's 215.9 x 279.4.
    return QPageSize(QSizeF(double(width), double(height)), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

} // namespace sheets
