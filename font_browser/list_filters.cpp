#include "font_browser/typorium.h"

#include "fonts/coverage.h"
#include "stars/starred_fonts.h"
#include "toolkit/menu_item.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>

// The list's filters, checkable items of its context menu: "Only Fonts That
// Can Show This Text" keeps the fonts whose specimen face has every
// character of the sample text that draws something, and follows the
// sample text; "Only Starred Fonts" keeps the starred fonts, and follows
// the stars. With both, the list holds the fonts that pass both, in list
// order. The layout and the cap work over that list as over the whole one.

void Typorium::addListFilterItems(QMenu &menu)
{
    toolkit::addSettingItem(menu, *OnlyShowable);
    QAction *starred = toolkit::addSettingItem(menu, *OnlyStarred);
    // One that is on can always be turned off.
    starred->setEnabled(Stars->isAvailable() || OnlyStarred->isChecked());
    if (!Stars->isAvailable()) {
        QAction *why = menu.addAction(QStringLiteral("Stars are unavailable: %1").arg(Stars->problem()));
        why->setObjectName(QStringLiteral("StarsUnavailable"));
        why->setEnabled(false);
    }
}

void Typorium::OnlyShowable_Click()
{
    ListFilters_Click();
}

void Typorium::OnlyStarred_Click()
{
    ListFilters_Click();
}

void Typorium::ListFilters_Click()
{
    const bool filtering = OnlyShowable->isChecked() || OnlyStarred->isChecked();
    if (filtering && !ListFiltered) {
        AllFonts.clear();
        for (int row = 0; row < FontList->ListCount(); ++row)
            AllFonts << FontList->List(row);
        ShownFonts.resize(AllFonts.size());
        std::iota(ShownFonts.begin(), ShownFonts.end(), 0);
    }
    if (filtering) {
        ListFiltered = true;
        filterFontList();
    } else if (ListFiltered) {
        QList<int> every(AllFonts.size());
        std::iota(every.begin(), every.end(), 0);
        setFontListRows(every);
        AllFonts.clear();
        ShownFonts.clear();
        ListFiltered = false;
    }
    ArrangeSpecimens();
}

void Typorium::filterFontList()
{
    QList<int> rows;
    if (OnlyShowable->isChecked()) {
        // Every specimen is in element 0's style, bold: the face asked is
        // the one the specimens show.
        rows = fonts::familiesShowing(AllFonts, Labels(0).font(), fonts::charactersToShow(FontText->Text()));
    } else {
        rows.resize(AllFonts.size());
        std::iota(rows.begin(), rows.end(), 0);
    }
    if (OnlyStarred->isChecked())
        rows.removeIf([this](int row) { return !Stars->isStarred(AllFonts.at(row)); });
    setFontListRows(rows);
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
    FontList->replaceItems(names);
    ShownFonts = rows;
    if (rows.isEmpty())
        return;
    const auto firstKept = std::lower_bound(rows.cbegin(), rows.cend(), top);
    FontList->setTopIndex(int(std::min(firstKept - rows.cbegin(), rows.size() - 1)));
    const auto stillSelected = std::lower_bound(rows.cbegin(), rows.cend(), selected);
    if (selected >= 0 && stillSelected != rows.cend() && *stillSelected == selected)
        FontList->setListIndex(int(stillSelected - rows.cbegin()));
}
