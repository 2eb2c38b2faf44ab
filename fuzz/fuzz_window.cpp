/*
 * Builds the one QApplication and main window that the fuzz targets share, and gives them their
 * invariant check and text reader. libFuzzer calls the initializer once before the first input, so
 * the window already stands when a target asks for it.
 */
#include "fuzz_window.h"

#include "testing/pinned_fonts.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {
// QApplication keeps a reference to argc, so this must outlive it.
int applicationArgc = 1;
char applicationName[] = "typorium_fuzz";
char *applicationArgv[] = {applicationName, nullptr};
} // namespace

// libFuzzer's own flags stay out of Qt's sight.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    usePinnedFonts();
    new QApplication(applicationArgc, applicationArgv);
    fuzzWindow();
    return 0;
}

MainWindow &fuzzWindow()
{
    static auto *window = new MainWindow;
    return *window;
}

void require(bool holds, const QString &what)
{
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", qPrintable(what));
    std::abort();
}

QString FuzzInput::rest(bool utf16)
{
    const auto *from = m_data + m_at;
    const std::size_t left = m_size - m_at;
    m_at = m_size;
    if (!utf16)
        return QString::fromUtf8(reinterpret_cast<const char *>(from), qsizetype(left));
    // An odd last byte is dropped: five bytes give two code units.
    QString text(qsizetype(left / 2), Qt::Uninitialized);
    for (std::size_t i = 0; i < left / 2; ++i)
        text[qsizetype(i)] = QChar(char16_t(from[2 * i] | from[2 * i + 1] << 8));
    return text;
}
