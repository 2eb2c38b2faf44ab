#include "font_browser/typorium.h"

#include "font_details/details_form.h"
#include "fonts/specimen_font.h"
#include "toolkit/events.h"

#include <QMenu>
#include <QShortcut>

#include <algorithm>

// "Show Details": a family's faces and facts in a window of their own,
// from either context menu or with Ctrl+I on the list's current font.

namespace {

// In the list, as its copy keys are.
const QKeySequence ShowDetailsKey(Qt::CTRL | Qt::Key_I);

} // namespace

void Typorium::addShowDetailsKey()
{
    auto *showDetails = new QShortcut(ShowDetailsKey, FontList);
    showDetails->setObjectName(QStringLiteral("ShowDetailsKey"));
    showDetails->setContext(Qt::WidgetShortcut);
    toolkit::on(showDetails, &QShortcut::activated, this, "FontList.ShowDetails", &Typorium::FontList_ShowDetails);
}

void Typorium::addShowDetailsItem(QMenu &menu, const QString &family, bool withKey)
{
    QAction *item = menu.addAction(tr("Show &Details"));
    item->setObjectName(QStringLiteral("ShowDetails"));
    if (withKey)
        item->setShortcut(ShowDetailsKey);
    toolkit::on(item, &QAction::triggered, &menu, "ShowDetails.Triggered", [this, family] { showDetails(family); });
}

void Typorium::FontList_ShowDetails()
{
    // The row that Ctrl+C copies: the current one, selected or not.
    const int row = FontList->currentRow();
    if (row >= 0)
        showDetails(FontList->List(row));
}

void Typorium::showDetails(const QString &family)
{
    // What the specimens show now; a blank sample text being typed leaves
    // them as they were.
    const QString sample = Labels(0).Caption();
    const double points = std::clamp(double(CurrentSize), 1.0, fonts::MaxFontSize);
    // One window a family: asking again brings it up, set in the sample
    // and size of now. One closed but not yet deleted is not reused.
    DetailsForm *details = nullptr;
    for (DetailsForm *open : findChildren<DetailsForm *>(Qt::FindDirectChildrenOnly)) {
        if (open->family() == family && open->isVisible())
            details = open;
    }
    if (details) {
        details->setSample(sample, points);
    } else {
        details = new DetailsForm(family, sample, points, this);
        toolkit::on(details, &DetailsForm::SimilarAsked, this, "DetailsForm.SimilarAsked",
                    [this, family] { showSimilar(family); });
    }
    details->setKind(kindWords(family));
    // The window manager places it, as it does any new window.
    details->Load();
    details->show();
    details->raise();
    details->activateWindow();
}
