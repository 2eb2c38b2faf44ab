#include "font_browser/typorium.h"

#include "font_browser/kind_filters_window.h"
#include "font_browser/list_filters.h"
#include "font_kinds/kinds_index.h"
#include "toolkit/events.h"
#include "toolkit/keys.h"

#include <QAction>
#include <QMenu>

// Filtering the list by the fonts' kinds: "Filter by Kind…" in the list's
// menu and Ctrl+Shift+F open the Font Kinds panel (kind_filters_window.h);
// while any filter is on, the window's title says how many fonts pass
// which filters.

namespace {

// Beside Ctrl+F, which finds a font by name; no desktop gives it a meaning.
const QKeySequence KindFiltersKey(Qt::CTRL | Qt::SHIFT | Qt::Key_F);

const QString ProgramTitle = QStringLiteral("Typorium");

} // namespace

void Typorium::addKindFilters()
{
    using toolkit::on;
    on(toolkit::addKeyAction(this, QStringLiteral("KindFiltersAction"), {KindFiltersKey}), &QAction::triggered, this,
       "KindFiltersAction.Triggered", &Typorium::showKindFilters);
    on(Filters, &ListFilters::Narrowed, this, "Filters.Narrowed", &Typorium::Filters_Narrowed);
    // The panel has the first page of each choice it offers drawn ahead.
    Filters->setDrawingAhead(
        [this] { return specimensOnPage(); },
        [this](const QStringList &families, bool newRound) { prepareSpecimensAhead(families, newRound); });
}

void Typorium::addKindFiltersItem(QMenu &menu)
{
    QAction *item = menu.addAction(tr("&Filter by Kind\u2026"));
    item->setObjectName(QStringLiteral("FilterByKind"));
    item->setShortcut(KindFiltersKey);
    toolkit::on(item, &QAction::triggered, this, "FilterByKind.Triggered", &Typorium::showKindFilters);
}

void Typorium::showKindFilters()
{
    // One panel, made when first asked for and kept, closed or open.
    if (!KindFilters)
        KindFilters = new KindFiltersWindow(Filters, Style, this);
    KindFilters->show();
    KindFilters->raise();
    KindFilters->activateWindow();
}

void Typorium::Filters_Narrowed()
{
    // The title bar, around the design: the client area stays the design's.
    setWindowTitle(Filters->isFiltering() ? ListFilters::titleOf(ProgramTitle, Filters->shownCount(),
                                                                 Filters->totalCount(), Filters->filterNames())
                                          : ProgramTitle);
}
