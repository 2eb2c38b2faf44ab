// Any sample text through a real layout: control characters, right-to-left
// runs, combining marks, lone surrogates, and texts of 100,000 characters
// and more. Each must lay out, end, and leave the specimens by the rules.
//
// Input: two bytes for how many times the text repeats, one for its
// encoding, the cap and the window's height, then the text.

#include "fuzz_window.h"

#include "testing/specimen_rules.h"

#include <QApplication>

#include <algorithm>

namespace {
// Room for the 100,000-character texts that a paste can bring.
constexpr qsizetype LongestText = 120000;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    MainWindow &fuzzed = fuzzWindow();
    Typorium &window = fuzzed.form();
    toolkit::TextBox &sample = fuzzed.sampleBox();
    toolkit::CheckBox &cap = fuzzed.cap();

    FuzzInput input(data, size);
    const int repeats = input.word();
    const std::uint8_t flags = input.byte();
    const QString unit = input.rest(flags & 0x80);
    if (unit.isEmpty())
        return 0;
    const qsizetype times = std::clamp<qsizetype>(repeats, 1, LongestText / unit.size() + 1);
    const QString text = unit.repeated(times).left(LongestText);

    cap.setValue(flags & 0x40 ? 1 : 0);
    window.resize(569, 40 + (flags & 0x3f) * 8);
    QApplication::processEvents();
    sample.setText(text);
    window.ArrangeSpecimens();
    // Back to the event loop, as the program goes after each event.
    QApplication::processEvents();
    const QStringList breaks = specimenRuleBreaks(window);
    require(breaks.isEmpty(), breaks.join(QStringLiteral("; ")));
    return 0;
}
