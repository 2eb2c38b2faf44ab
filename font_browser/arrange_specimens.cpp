#include "font_browser/typorium.h"

#include "toolkit/failure.h"
#include "toolkit/screen.h"
#include "toolkit/shell.h"
#include "toolkit/units.h"

#include <algorithm>

using toolkit::holdsWithoutFailure;
using toolkit::Int16;
using toolkit::metOrFailed;
using toolkit::roundToInt16;
using toolkit::skipOnFailure;
using toolkit::wrap16;

// Specimens run down a column from the font in the list's first visible
// row until the next would cross the bottom of the window; a new column
// starts right of the widest specimen of the last, while half a specimen
// still fits. FontFrame stays hidden for the whole run, so the specimens
// are painted once, when it is shown again at the end.
void Typorium::ArrangeSpecimens()
{
    const toolkit::Rect client = toolkit::GetClientRect(*this);
    const Int16 ClientWidth = roundToInt16(client.right - client.left);
    const Int16 ClientHeight = roundToInt16(client.bottom - client.top);
    // Whole rows below the list's top; an exact odd quotient k gives k - 1.
    const Int16 RowLimit =
        roundToInt16((ClientHeight - FontList->Top() - ListFrameAllowance) / double(ListRowHeight) - 0.5);
    Int16 ColumnLeft = 0;
    Int16 SpecimenIndex = 0;
    FontFrame->setVisible(false);
    // A window narrower than the list side (minimised, or dragged to
    // nothing) leaves the frame empty rather than refusing the layout.
    FontFrame->setWidth(std::max(0, ClientWidth - FontFrame->Left()));
    FontFrame->setHeight(ClientHeight);

    const double TwipsPerPixelX = toolkit::Screen::TwipsPerPixelX();
    const double TwipsPerPixelY = toolkit::Screen::TwipsPerPixelY();
    const auto capAllowsMore = [&] { return CapFonts->Value() == 0 || SpecimenIndex < RowLimit; };
    const auto fontsRemain = [&] { return wrap16(FontList->TopIndex() + SpecimenIndex) < FontList->ListCount(); };

    // From here on a refused operation skips just its own step.
    bool columnGoesOn = true;
    while (columnGoesOn) {
        Int16 ColumnWidth = 0;
        Int16 RowTop = 0;
        const Int16 columnFirst = SpecimenIndex;
        bool rowGoesOn = true;
        while (rowGoesOn) {
            skipOnFailure([&] {
                if (!Labels.isLoaded(SpecimenIndex))
                    Labels.Load(SpecimenIndex);
            });
            toolkit::Label *specimen = nullptr;
            skipOnFailure([&] { specimen = &Labels(SpecimenIndex); });
            const auto with = [&](auto &&step) {
                skipOnFailure([&] {
                    if (!specimen)
                        toolkit::refuse(QStringLiteral("Labels(%1): object not set").arg(SpecimenIndex));
                    step(*specimen);
                });
            };
            const auto measured = [&](auto &&test) {
                if (!specimen)
                    toolkit::refuse(QStringLiteral("Labels(%1): object not set").arg(SpecimenIndex));
                return test(*specimen);
            };

            with([&](toolkit::Label &l) { l.setCaption(FontText->Text()); });
            with([&](toolkit::Label &l) { l.setFontSize(CurrentSize); });
            with([&](toolkit::Label &l) { l.setFontName(FontList->List(wrap16(FontList->TopIndex() + SpecimenIndex))); });
            with([&](toolkit::Label &l) { l.setLeft(ColumnLeft * TwipsPerPixelX); });
            with([&](toolkit::Label &l) { l.setTop(RowTop * TwipsPerPixelY); });
            with([&](toolkit::Label &l) { l.setVisible(true); });
            with([&](toolkit::Label &l) { l.setBackStyle(0); });
            // The selected font's specimen stands on the highlight colour.
            if (metOrFailed([&] { return SpecimenIndex == wrap16(FontList->ListIndex() - FontList->TopIndex()); }))
                with([&](toolkit::Label &l) { l.setBackStyle(1); });
            with([&](toolkit::Label &l) { RowTop = roundToInt16(RowTop + l.Height() / TwipsPerPixelY + SpecimenGap); });

            const bool crossesBottom = metOrFailed(
                [&] { return measured([&](toolkit::Label &l) { return ClientHeight < (l.Top() + l.Height()) / TwipsPerPixelY; }); });
            // A specimen taller than the window has nowhere better to go than
            // the top of a column: it stays there, cut off, instead of heading
            // every following column in turn.
            if (crossesBottom && SpecimenIndex != columnFirst) {
                // This font heads the next column instead.
                with([&](toolkit::Label &l) { l.setVisible(false); });
                rowGoesOn = false;
            } else {
                if (metOrFailed([&] { return measured([&](toolkit::Label &l) { return ColumnWidth < l.Width() / TwipsPerPixelX; }); }))
                    with([&](toolkit::Label &l) { ColumnWidth = roundToInt16(l.Width() / TwipsPerPixelX); });
                SpecimenIndex = wrap16(SpecimenIndex + 1);
                rowGoesOn = holdsWithoutFailure([&] { return capAllowsMore() && RowTop < ClientHeight && fontsRemain(); });
            }
        }
        ColumnLeft = wrap16(ColumnLeft + ColumnWidth);
        // Element 0, the first specimen of this run, measures a typical one.
        // A column of no width (a caption of line breaks and spaces only)
        // would put the next one on top of it, and so on through every font
        // in the list: it is the last.
        columnGoesOn = SpecimenIndex != columnFirst && ColumnWidth > 0 && holdsWithoutFailure([&] {
            return (ClientWidth - FontFrame->Left()) > ColumnLeft + (Labels(0).Width() / TwipsPerPixelX) / 2 &&
                   capAllowsMore() && fontsRemain();
        });
    }

    // Hide what the previous run showed and this one does not.
    for (int j = SpecimenIndex; j < LabelsInUse; ++j)
        skipOnFailure([&] { Labels(j).setVisible(false); });
    LabelsInUse = SpecimenIndex;
    skipOnFailure([&] { FontFrame->setVisible(true); });
    if (metOrFailed([&] { return SpecimenIndex > RowLimit; }))
        SpecimenIndex = RowLimit;
    skipOnFailure([&] { FontList->setHeight(wrap16(SpecimenIndex * ListRowHeight + ListFrameAllowance)); });
}
