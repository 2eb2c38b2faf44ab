// 10,000 layouts in a row must leave the program's memory flat: the
// specimen labels are reused, nothing is kept per layout. Prints the
// resident set and the heap in use before and after each run of layouts;
// judged by the figures, not asserted.
//
//   build/bench/typorium_memory_flat [layouts]

#include "font_browser/input_rules.h"
#include "testing/main_window.h"
#include "testing/pinned_fonts.h"

#include <QApplication>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace {

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

long heapKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

struct Figures {
    long rss;
    long heap;
    int labels;
};

Figures measure(const MainWindow &window)
{
    QApplication::processEvents();
    malloc_trim(0);
    return {residentKiB(), heapKiB(), int(window.frame().findChildren<toolkit::Label *>().size())};
}

void run(const char *name, const MainWindow &window, int layouts, const std::function<void(int)> &layout)
{
    // Each layout is followed by a return to the event loop, as in the
    // program, where it paints what the layout changed.
    const auto layoutAndPaint = [&](int i) {
        layout(i);
        QApplication::processEvents();
    };
    // A warm-up fills Qt's glyph and font caches, which are meant to stay.
    for (int i = 0; i < 200; ++i)
        layoutAndPaint(i);
    const Figures before = measure(window);
    for (int i = 0; i < layouts; ++i)
        layoutAndPaint(i);
    const Figures after = measure(window);
    std::printf("%-26s %6d layouts  RSS %7ld -> %7ld KiB (%+ld)  heap %7ld -> %7ld KiB (%+ld)  labels %d -> %d\n", name,
                layouts, before.rss, after.rss, after.rss - before.rss, before.heap, after.heap,
                after.heap - before.heap, before.labels, after.labels);
}

} // namespace

int main(int argc, char **argv)
{
    usePinnedFonts();
    const int layouts = argc > 1 ? std::atoi(argv[1]) : 10000;
    QApplication application(argc, argv);
    MainWindow window(900, 600);
    toolkit::ListBox &list = window.list();
    // Rows enough for every specimen that fits, repeating the installed
    // families, so that dozens of labels are laid out and reused.
    const int installed = list.ListCount();
    for (int i = installed; installed > 0 && i < 200; ++i)
        list.AddItem(list.List(i % installed));
    window.form().ArrangeSpecimens();
    std::printf("start: RSS %ld KiB, heap %ld KiB, %d families in %d rows\n", residentKiB(), heapKiB(), installed,
                list.ListCount());

    run("same inputs", window, layouts, [&](int) { window.form().ArrangeSpecimens(); });
    run("size box 8 / 72", window, layouts,
        [&](int i) { window.sizeBox().setText(input_rules::decimalText(i % 2 ? 72 : 8)); });
    run("new sample text each", window, layouts,
        [&](int i) { window.sampleBox().setText(QStringLiteral("Sample %1").arg(i)); });
    run("cap on / off", window, layouts, [&](int i) { window.cap().setValue(i % 2); });
    run("scrolled, cap off", window, layouts, [&](int i) { list.setTopIndex(i % 100); });
    run("window 900x600 / 300x200", window, layouts,
        [&](int i) { window.form().resize(i % 2 ? 300 : 900, i % 2 ? 200 : 600); });
    run("rejected size texts", window, layouts,
        [&](int i) { window.sizeBox().setText(i % 2 ? QStringLiteral("x") : QStringLiteral("24")); });
    return 0;
}
