#include "font_browser/typorium.h"

#include "fonts/coverage.h"
#include "toolkit/menu_item.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>

// "Only Fonts That Can Show This Text": while it is checked, the list holds
// only the fonts whose specimen face has every character of the sample
// text that draws something, and it follows the sample text. The layout
// and the cap work over that list as over the whole one.

void Typorium::addOnlyShowableItem(QMenu &menu)
{
    toolkit::addSettingItem(menu, *OnlyShowable);
}

void Typorium::OnlyShowable_Click()
{
    if (OnlyShowable->isChecked()) {
        AllFonts.clear();
        for (int row = 0; row < FontList->ListCount(); ++row)
            AllFonts << FontList->List(row);
        ShownFonts.resize(AllFonts.size());
        std::iota(ShownFonts.begin(), ShownFonts.end(), 0);
        showOnlyShowable();
    } else {
        QList<int> every(AllFonts.size());
        std::iota(every.begin(), every.end(), 0);
        setFontListRows(every);
        AllFonts.clear();
        ShownFonts.clear();
    }
    ArrangeSpecimens();
}

void Typorium::showOnlyShowable()
{
    // Every specimen is in element 0's style, bold: the face asked is the
    // one the specimens show.
    setFontListRows(fonts::familiesShowing(AllFonts, Labels(0).font(), fonts::charactersToShow(FontText->Text())));
}

// Puts these of AllFonts (positions, in order) in the list. The selected
// font stays selected when it is among them, and the first visible one, or
// failing that the next one kept, stays first. ShownFonts says which are
// in the list now. The list raises no Click or
// Scroll meanwhile: its caller lays the specimens out once, after.
void Typorium::setFontListRows(const QList<int> &rows)
{
    // Most keystrokes keep the same fonts: the list, its first visible row
    // and its selection are then already what a rebuild would make.
    if (rows == ShownFonts)
        return;
    const int selected = FontList->ListIndex() >= 0 ? ShownFonts.value(FontList->ListIndex(), -1) : -1;
    const int top = ShownFonts.value(FontList->TopIndex(), 0);
    QStringList names;
    names.reserve(rows.size());
    for (const int row : rows)
        names << AllFonts.at(row);

    const QSignalBlocker quiet(FontList);
    FontList->clear();
    FontList->addItems(names);
    ShownFonts = rows;
    if (rows.isEmpty())
        return;
    const auto firstKept = std::lower_bound(rows.cbegin(), rows.cend(), top);
    FontList->setTopIndex(int(std::min(firstKept - rows.cbegin(), rows.size() - 1)));
    const auto stillSelected = std::lower_bound(rows.cbegin(), rows.cend(), selected);
    if (selected >= 0 && stillSelected != rows.cend() && *stillSelected == selected)
        FontList->setListIndex(int(stillSelected - rows.cbegin()));
}
