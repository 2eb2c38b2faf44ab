// The size box's rules on any text, caret and current size, through the
// real window: the box, its buttons and its key events.
//
// Input: one byte for how the text arrives (typed key by key, pasted with
// Ctrl+V, or written whole as the program would) and its encoding, two for
// the current size to start from, one for the caret, then the text.

#include "fuzz_window.h"

#include "font_browser/input_rules.h"
#include "testing/specimen_rules.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

enum class Arrival { Typed, Pasted, Written };

void requireSoundBox(const Typorium &window, const toolkit::TextBox &box, const char *after)
{
    const QString text = box.Text();
    require(text.isEmpty() || text == input_rules::decimalText(window.currentSize()),
            QStringLiteral("after %1 the box holds \"%2\" at size %3").arg(after, text).arg(window.currentSize()));
    require(window.currentSize() >= 1, QStringLiteral("after %1 the size is %2").arg(after).arg(window.currentSize()));
    require(box.SelStart() >= 0 && box.SelStart() + box.SelLength() <= text.size(),
            QStringLiteral("after %1 the caret is at %2 in \"%3\"").arg(after).arg(box.SelStart()).arg(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    MainWindow &fuzzed = fuzzWindow();
    const Typorium &window = fuzzed.form();
    toolkit::TextBox &box = fuzzed.sizeBox();
    QPushButton &up = fuzzed.button("FontSizeUp");
    QPushButton &down = fuzzed.button("FontSizeDown");

    FuzzInput input(data, size);
    const std::uint8_t how = input.byte();
    const auto arrival = Arrival(how % 3);
    const std::uint16_t start = input.word();
    const std::uint8_t caret = input.byte();
    const QString text = input.rest(how & 0x80);

    // Any size the box can hold, reached as a user would: written into the
    // box, then stepped once with a button, which also passes 32767 → wrap.
    box.setText(input_rules::decimalText(start % 32767 + 1));
    QTest::mouseClick(how & 0x40 ? &down : &up, Qt::LeftButton);
    requireSoundBox(window, box, "a button");
    const toolkit::Int16 before = window.currentSize();

    box.setFocus();
    box.setSelStart(caret);
    switch (arrival) {
    case Arrival::Typed:
        for (const QChar c : text) {
            // A key of its own for ASCII letters and digits, as a keyboard
            // sends; any other character comes as text only, as an input
            // method sends it.
            const char16_t u = c.toUpper().unicode();
            const auto key = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') ? Qt::Key(u) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, &box, key, QString(c), Qt::NoModifier);
            requireSoundBox(window, box, "a keystroke");
        }
        break;
    case Arrival::Pasted:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        requireSoundBox(window, box, "a paste");
        break;
    case Arrival::Written:
        QTest::keyClick(&box, Qt::Key_Shift);
        box.setText(text);
        requireSoundBox(window, box, "a write");
        if (!text.isEmpty()) {
            const auto accepted = input_rules::acceptedSize(text);
            require(window.currentSize() == (accepted ? *accepted : before),
                    QStringLiteral("\"%1\" left size %2").arg(text).arg(window.currentSize()));
        }
        break;
    }
    // Back to the event loop, as the program goes after each event.
    QApplication::processEvents();
    const QStringList breaks = specimenRuleBreaks(window);
    require(breaks.isEmpty(), breaks.join(QStringLiteral("; ")));
    return 0;
}
