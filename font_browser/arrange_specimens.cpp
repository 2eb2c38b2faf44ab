#include "font_browser/specimen_layout.h"
#include "font_browser/typorium.h"

#include "font_browser/list_filters.h"
#include "font_browser/specimen_drawing.h"
#include "font_browser/specimen_label.h"
#include "font_browser/specimen_style_choice.h"
#include "fonts/specimen_font.h"
#include "fonts/specimen_workers.h"
#include "toolkit/failure.h"
#include "toolkit/screen.h"
#include "toolkit/shell.h"

#include <algorithm>
#include <optional>

using toolkit::holdsWithoutFailure;
using toolkit::Int16;
using toolkit::metOrFailed;
using toolkit::roundToInt16;
using toolkit::skipOnFailure;
using toolkit::wrap16;

Int16 rowLimit(int clientHeight, int listTop)
{
    return roundToInt16((clientHeight - listTop - ListFrameAllowance) / double(ListRowHeight) - 0.5);
}

namespace {

// The fewest specimens worth handing to the worker threads at once.
constexpr int FewestAhead = 16;

// How many specimens to have drawn ahead from `index` on: as many as the
// columns so far held on average, or as many again as this column holds
// already. A wrong guess costs only time: what the layout does not show, it
// never waits for.
int specimensAhead(int index, int columnFirst, int columns)
{
    const int perColumn = columns > 0 ? columnFirst / columns : 0;
    return std::max({FewestAhead, perColumn - (index - columnFirst), index - columnFirst});
}

} // namespace

void Typorium::prepareSpecimens(int first, int count)
{
    if (!fonts::isDrawableSize(CurrentSize) || !Labels.isLoaded(0))
        return;
    const QString caption = FontText->Text();
    const fonts::SpecimenStyle style = Style ? Style->style() : fonts::SpecimenStyle{};
    std::optional<QFont> sized;
    QList<fonts::SpecimenLook> looks;
    for (int i = first; i < first + count && specimenRow(i) < FontList->ListCount(); ++i) {
        const QString family = FontList->List(specimenRow(i));
        // A specimen that shows it already keeps what it has.
        if (Labels.isLoaded(i) && Labels(i).FontName() == family && Labels(i).FontSize() == CurrentSize &&
            Labels(i).Caption() == caption && static_cast<const SpecimenLabel &>(Labels(i)).style() == style)
            continue;
        if (!sized) {
            sized = Labels(0).font();
            sized->setPointSizeF(CurrentSize);
        }
        fonts::SpecimenLook look = specimen_drawing::lookOf(Labels(0), fonts::inFamilyOnly(*sized, family), caption, 0);
        look.style = style;
        looks.append(look);
    }
    fonts::drawSpecimens(looks, first == 0);
}

void Typorium::prepareSpecimensAhead(const QStringList &families, bool newRound)
{
    if (!fonts::isDrawableSize(CurrentSize) || !Labels.isLoaded(0))
        return;
    QFont sized = Labels(0).font();
    sized.setPointSizeF(CurrentSize);
    const QString caption = FontText->Text();
    QList<fonts::SpecimenLook> looks;
    looks.reserve(families.size());
    for (const QString &family : families)
        looks.append(specimen_drawing::lookOf(Labels(0), fonts::inFamilyOnly(sized, family), caption, 0));
    fonts::drawSpecimensAhead(looks, newRound);
}

int Typorium::specimensOnPage() const
{
    // As many as a layout has drawn first (ArrangeSpecimens): with the cap,
    // as many as the list shows rows; without it, as many as the last
    // layout placed, at the least.
    const toolkit::Rect client = toolkit::GetClientRect(*this);
    return std::max<int>(
        {FewestAhead, rowLimit(roundToInt16(client.bottom - client.top), FontList->Top()), LabelsInUse});
}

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
    const Int16 RowLimit = rowLimit(ClientHeight, FontList->Top());
    Int16 ColumnLeft = 0;
    Int16 SpecimenIndex = 0;
    // Before the list's height changes, for the last step.
    const bool selectedWasShown = FontList->selectedRowShown();
    FontFrame->setVisible(false);
    // A window narrower than the list side (minimised, or dragged to
    // nothing) leaves the frame empty rather than refusing the layout.
    FontFrame->setWidth(std::max(0, ClientWidth - FontFrame->Left()));
    FontFrame->setHeight(ClientHeight);

    // A list that its filters emptied has no font for a specimen, while a
    // list of every installed font always has one to place first: the
    // frame says why it shows none, and the list keeps its height, ready
    // for the fonts that the next keystroke or star lets in.
    const bool nonePass = Filters->isFiltering() && FontList->ListCount() == 0;
    skipOnFailure([&] {
        NoFontPasses->setGeometry(0, 0, FontFrame->Width(), FontFrame->Height());
        NoFontPasses->setVisible(nonePass);
    });
    if (nonePass) {
        for (int j = 0; j < LabelsInUse; ++j)
            skipOnFailure([&] { Labels(j).setVisible(false); });
        LabelsInUse = 0;
        skipOnFailure([&] { FontFrame->setVisible(true); });
        return;
    }

    const double TwipsPerPixelX = toolkit::Screen::TwipsPerPixelX();
    const double TwipsPerPixelY = toolkit::Screen::TwipsPerPixelY();
    // The specimen being placed; refused when it could not be loaded.
    const auto specimen = [&]() -> toolkit::Label & { return Labels(SpecimenIndex); };
    const auto capAllowsMore = [&] { return CapFonts->Value() == 0 || SpecimenIndex < RowLimit; };
    const auto fontsRemain = [&] { return specimenRow(SpecimenIndex) < FontList->ListCount(); };

    // From here on a refused operation skips just its own step.
    Int16 ColumnWidth = 0;
    Int16 RowTop = 0;
    Int16 columnFirst = 0;
    // The specimens are drawn on worker threads ahead of the layout, which
    // takes each as it reaches it: first as many as the list shows rows
    // (with the cap, all it may show), then column by column.
    int columns = 0;
    int preparedTo = 0;
    for (;;) {
        if (SpecimenIndex >= preparedTo) {
            const int ahead = SpecimenIndex == 0 ? std::max<int>(FewestAhead, RowLimit)
                                                 : specimensAhead(SpecimenIndex, columnFirst, columns);
            skipOnFailure([&] { prepareSpecimens(SpecimenIndex, ahead); });
            preparedTo = SpecimenIndex + ahead;
        }
        skipOnFailure([&] {
            if (!Labels.isLoaded(SpecimenIndex))
                Labels.Load(SpecimenIndex);
        });
        skipOnFailure([&] { specimen().setCaption(FontText->Text()); });
        skipOnFailure([&] { specimen().setFontSize(CurrentSize); });
        skipOnFailure([&] { specimen().setFontName(FontList->List(specimenRow(SpecimenIndex))); });
        skipOnFailure([&] { specimen().setLeft(ColumnLeft * TwipsPerPixelX); });
        skipOnFailure([&] { specimen().setTop(RowTop * TwipsPerPixelY); });
        skipOnFailure([&] { specimen().setVisible(true); });
        skipOnFailure([&] { specimen().setBackStyle(0); });
        // The selected font's specimen stands on the highlight colour.
        if (metOrFailed([&] { return SpecimenIndex == wrap16(FontList->ListIndex() - FontList->TopIndex()); }))
            skipOnFailure([&] { specimen().setBackStyle(1); });
        skipOnFailure([&] { RowTop = roundToInt16(RowTop + specimen().Height() / TwipsPerPixelY + SpecimenGap); });

        const bool crossesBottom =
            metOrFailed([&] { return ClientHeight < (specimen().Top() + specimen().Height()) / TwipsPerPixelY; });
        // A specimen taller than the window has nowhere better to go than
        // the top of a column: it stays there, cut off, instead of heading
        // every following column in turn.
        bool columnEnds = true;
        if (crossesBottom && SpecimenIndex != columnFirst) {
            // This font heads the next column instead.
            skipOnFailure([&] { specimen().setVisible(false); });
        } else {
            if (metOrFailed([&] { return ColumnWidth < specimen().Width() / TwipsPerPixelX; }))
                skipOnFailure([&] { ColumnWidth = roundToInt16(specimen().Width() / TwipsPerPixelX); });
            SpecimenIndex = wrap16(SpecimenIndex + 1);
            columnEnds =
                !holdsWithoutFailure([&] { return capAllowsMore() && RowTop < ClientHeight && fontsRemain(); });
        }
        if (!columnEnds)
            continue;

        ColumnLeft = wrap16(ColumnLeft + ColumnWidth);
        // Element 0, the first specimen of this run, measures a typical one.
        // A column of no width (a caption of line breaks and spaces only)
        // would put the next one on top of it, and so on through every font
        // in the list: it is the last.
        const bool anotherColumn =
            SpecimenIndex != columnFirst && ColumnWidth > 0 && holdsWithoutFailure([&] {
                return (ClientWidth - FontFrame->Left()) > ColumnLeft + (Labels(0).Width() / TwipsPerPixelX) / 2 &&
                       capAllowsMore() && fontsRemain();
            });
        if (!anotherColumn)
            break;
        ColumnWidth = 0;
        RowTop = 0;
        columnFirst = SpecimenIndex;
        ++columns;
    }

    // Hide what the previous run showed and this one does not.
    for (int j = SpecimenIndex; j < LabelsInUse; ++j)
        skipOnFailure([&] { Labels(j).setVisible(false); });
    LabelsInUse = SpecimenIndex;
    skipOnFailure([&] { FontFrame->setVisible(true); });
    if (metOrFailed([&] { return SpecimenIndex > RowLimit; }))
        SpecimenIndex = RowLimit;
    skipOnFailure([&] { FontList->setHeight(wrap16(SpecimenIndex * ListRowHeight + ListFrameAllowance)); });
    // A list that the layout has just shrunk can hide the row that the
    // keyboard, type-to-find or a specimen's click moved to below its last
    // visible row, as if nothing had been found, or one that was in view
    // before. Scrolling just enough to show it raises Scroll, which lays out
    // again from the new first visible row; the first visible row only
    // moves towards the selected one, and a column always places its first
    // specimen, so this ends. A row that the user scrolled away from stays
    // out of view: the list scrolls where the user scrolls it.
    skipOnFailure([&] { FontList->keepSelectedRowInView(selectedWasShown); });
}
