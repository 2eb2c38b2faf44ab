/*
 * Checks a main window's layout against the rules it should keep and returns one line of text for
 * each one broken, so an empty list means that all held. It first finds the fixed controls, then
 * compares the frame, the count of specimens and the list's height with the client area. Last it
 * walks the specimens in index order, carrying the current column's left edge and width from one
 * to the next, since each place is judged by the specimens before it. It only reads the window.
 */
#include "testing/specimen_rules.h"

#include "font_browser/input_rules.h"
#include "font_browser/typorium.h"
#include "fonts/specimen_font.h"
#include "testing/controls.h"
#include "toolkit/shell.h"

#include <algorithm>

QStringList specimenRuleBreaks(const Typorium &window)
{
    QStringList breaks;
    const auto fail = [&](const QString &what) { breaks.append(what); };
    const MainWindowControls controls(window);
    const toolkit::ListBox *list = nullptr;
    const toolkit::Frame *frame = nullptr;
    const toolkit::TextBox *sample = nullptr;
    const toolkit::CheckBox *cap = nullptr;
    // The pointers are followed without a check from here on, so a missing control ends the check
    // with that as its only break.
    try {
        list = &controls.list();
        frame = &controls.frame();
        sample = &controls.sampleBox();
        cap = &controls.cap();
    } catch (const toolkit::ToolkitFailure &missing) {
        return {QString::fromUtf8(missing.what())};
    }
    const auto specimen = [&](int i) { return controls.specimen(i); };

    const toolkit::Rect client = toolkit::GetClientRect(window);
    const int clientWidth = client.right - client.left;
    const int clientHeight = client.bottom - client.top;
    const int rowsThatFit = rowLimit(clientHeight, list->Top());
    const int inUse = window.labelsInUse();
    const int top = list->TopIndex();
    const int size = window.currentSize();

    if (size < 1)
        fail(QStringLiteral("current size %1 is under 1").arg(size));
    if (!frame->Visible())
        fail(QStringLiteral("the frame is hidden"));
    // A frame that starts beyond the right edge is expected to be 0 wide: at 120 in a client 100
    // wide, max(0, -20).
    if (frame->Width() != std::max(0, clientWidth - frame->Left()) || frame->Height() != clientHeight)
        fail(QStringLiteral("the frame is %1x%2 in a %3x%4 window")
                 .arg(frame->Width())
                 .arg(frame->Height())
                 .arg(clientWidth)
                 .arg(clientHeight));
    // A list that its filters emptied shows no specimen and says so, and
    // keeps the height it had; a list of every installed font places one
    // specimen even when it holds none.
    const auto *noFontPasses = window.findChild<const toolkit::Label *>(QStringLiteral("NoFontPasses"));
    const bool saysNonePass = noFontPasses && noFontPasses->Visible();
    if (saysNonePass) {
        if (list->ListCount() != 0)
            fail(QStringLiteral("says no font passes the filters over %1 rows").arg(list->ListCount()));
        if (inUse != 0)
            fail(QStringLiteral("%1 specimens where no font passes the filters").arg(inUse));
    } else {
        // With 10 rows and row 8 at the top, at most 2 specimens may be in use; an empty list
        // still allows 1.
        if (inUse < 1 || inUse > std::max(1, list->ListCount() - top))
            fail(QStringLiteral("%1 specimens for %2 rows from row %3").arg(inUse).arg(list->ListCount()).arg(top));
        if (cap->Value() == 1 && inUse > std::max(1, rowsThatFit))
            fail(QStringLiteral("%1 specimens beyond the cap of %2 rows").arg(inUse).arg(rowsThatFit));
        const int listRows = std::min(inUse, rowsThatFit);
        // When few or no rows fit, the sum may fall below zero, a height no control can have, so
        // it is not compared.
        if (listRows * ListRowHeight + ListFrameAllowance >= 0 &&
            list->Height() != listRows * ListRowHeight + ListFrameAllowance)
            fail(QStringLiteral("the list is %1 high for %2 rows").arg(list->Height()).arg(listRows));
    }

    const bool blankSample = input_rules::trimSpaces(sample->Text()).isEmpty();
    int columnLeft = 0;
    int columnWidth = 0;
    for (int i = 0; i < inUse; ++i) {
        const toolkit::Label *label = specimen(i);
        if (!label) {
            fail(QStringLiteral("specimen %1 was never loaded").arg(i));
            continue;
        }
        const QString where = QStringLiteral("specimen %1: ").arg(i);
        if (!label->Visible())
            fail(where + QStringLiteral("hidden"));
        if (!blankSample && label->Caption() != sample->Text())
            fail(where + QStringLiteral("does not show the sample text"));
        // The one specimen of an empty list has no row to be compared with.
        if (top + i < list->ListCount() && label->FontName() != list->List(top + i))
            fail(where + QStringLiteral("shows %1 for row %2").arg(label->FontName(), list->List(top + i)));
        if (size <= fonts::MaxFontSize && label->FontSize() != size)
            fail(where + QStringLiteral("is %1 pt at size %2").arg(label->FontSize()).arg(size));
        // With row 5 at the top and row 7 selected, specimen 2 alone must have a back style of 1.
        if (label->BackStyle() != (top + i == list->ListIndex() ? 1 : 0))
            fail(where + QStringLiteral("highlight does not follow the selection"));
        const toolkit::Label *above = i > 0 ? specimen(i - 1) : nullptr;
        // Only a column's first specimen stands at the top.
        const bool headsColumn = label->y() == 0;
        if (headsColumn) {
            // Without a width before it, this column would start at the same x as the last and
            // cover it.
            if (i > 0 && columnWidth == 0)
                fail(where + QStringLiteral("heads a column after one of no width"));
            // A column at 0 whose specimens are 120 and 150 wide puts the next at 150, which then
            // becomes the left edge that the one after is measured from.
            if (label->x() != columnLeft + columnWidth)
                fail(where + QStringLiteral("heads a column at %1, not right of the last at %2")
                                 .arg(label->x())
                                 .arg(columnLeft + columnWidth));
            columnLeft = label->x();
            columnWidth = 0;
        } else if (!above || label->x() != above->x() || label->y() != above->y() + above->height() + SpecimenGap) {
            fail(where + QStringLiteral("at (%1, %2) is not %3 pixels below the one above at (%4, %5), %6 high")
                             .arg(label->x())
                             .arg(label->y())
                             .arg(SpecimenGap)
                             .arg(above ? above->x() : 0)
                             .arg(above ? above->y() : 0)
                             .arg(above ? above->height() : 0));
        } else if (label->y() + label->height() > clientHeight) {
            fail(where + QStringLiteral("crosses the bottom of the window"));
        }
        // A width beyond 16 bits is refused and leaves the column's as it was.
        if (label->width() <= 32767)
            columnWidth = std::max(columnWidth, label->width());
    }
    // Specimens loaded earlier may outnumber those in use and must be hidden; the first null ends
    // the walk.
    for (int i = inUse; specimen(i); ++i) {
        if (specimen(i)->Visible())
            fail(QStringLiteral("specimen %1 is left over and still shown").arg(i));
    }
    return breaks;
}
