#include "font_browser/font_name_formats.h"
#include "font_browser/typorium.h"

#include "font_browser/family_rows.h"
#include "font_browser/font_menus.h"
#include "font_browser/list_filters.h"
#include "font_browser/sheet_actions.h"
#include "font_browser/specimen_names.h"
#include "toolkit/events.h"

#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QShortcut>

#include <algorithm>

using toolkit::wrap16;

namespace {

// In the list, beside Qt's own Ctrl+C for the name.
const QKeySequence CopyAsCssKey(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

// The largest picture of a specimen that follows the pointer in a drag,
// logical pixels: a specimen at hundreds of points would cover the screen.
constexpr QSize DragPictureLimit(320, 120);

void copyText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

// The specimen as it shows, made small enough to follow the pointer.
QPixmap dragPicture(QWidget &specimen)
{
    const double scale = std::min({1.0, double(DragPictureLimit.width()) / std::max(1, specimen.width()),
                                   double(DragPictureLimit.height()) / std::max(1, specimen.height())});
    const qreal ratio = specimen.devicePixelRatioF();
    QPixmap picture((QSizeF(specimen.size()) * scale * ratio).toSize().expandedTo(QSize(1, 1)));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    specimen.render(&painter);
    return picture;
}

} // namespace

void Typorium::addFontActions()
{
    using toolkit::on;
    // Called at each opening, when the window's other parts are all there.
    FontMenus::Calls calls;
    calls.addShowDetailsItem = [this](QMenu &menu, const QString &family, bool withKey) {
        addShowDetailsItem(menu, family, withKey);
    };
    calls.addStarItem = [this](QMenu &menu, const QString &family, bool withKey) {
        addStarItem(menu, family, withKey);
    };
    calls.addFontKindMenu = [this](QMenu &menu, const QString &family) { addFontKindMenu(menu, family); };
    calls.addShowSimilarItem = [this](QMenu &menu, const QString &family) { addShowSimilarItem(menu, family); };
    calls.addCopySpecimenImageItem = [this](QMenu &menu, int index) { Sheets->addCopySpecimenImageItem(menu, index); };
    calls.addListFilterItems = [this](QMenu &menu) {
        addKindFiltersItem(menu);
        Filters->addItems(menu);
    };
    calls.addListOptionItems = [this](QMenu &menu) {
        Rows->addItem(menu);
        Names->addItem(menu);
    };
    calls.addSaveSpecimensItem = [this](QMenu &menu) { Sheets->addSaveSpecimensItem(menu); };
    calls.selectInList = [this](int index) { Labels_Click(index); };
    Menus = std::make_unique<FontMenus>(this, std::move(calls));
    // Every specimen loaded later copies this from element 0.
    Labels(0).setDragEnabled(true);
    on(&Labels, &toolkit::LabelArray::ContextMenu, this, "Labels.ContextMenu", &Typorium::Labels_ContextMenu);
    on(&Labels, &toolkit::LabelArray::DragStart, this, "Labels.DragStart", &Typorium::Labels_DragStart);
    on(FontList, &toolkit::ListBox::ContextMenu, this, "FontList.ContextMenu", &Typorium::FontList_ContextMenu);
    // Ctrl+C in the list is Qt's own: it copies the current row's text.
    auto *copyAsCss = new QShortcut(CopyAsCssKey, FontList);
    copyAsCss->setObjectName(QStringLiteral("CopyAsCssKey"));
    copyAsCss->setContext(Qt::WidgetShortcut);
    on(copyAsCss, &QShortcut::activated, this, "FontList.CopyAsCss", &Typorium::FontList_CopyAsCss);
    addShowDetailsKey();
}

void Typorium::Labels_ContextMenu(int index, QPoint at)
{
    Menus->specimenMenu(index, FontList->List(specimenRow(index)))->popup(at);
}

void Typorium::FontList_ContextMenu(int row, QPoint at)
{
    Menus->listMenu(row >= 0 ? FontList->List(row) : QString())->popup(at);
}

void Typorium::FontList_CopyAsCss()
{
    // The row that Ctrl+C copies: the current one, selected or not.
    const int row = FontList->currentRow();
    if (row >= 0)
        copyText(font_name_formats::cssFontFamily(FontList->List(row)));
}

void Typorium::Labels_DragStart(int index)
{
    toolkit::Label &specimen = Labels(index);
    const QString family = FontList->List(specimenRow(index));
    auto *name = new QMimeData;
    name->setText(family);
    // The drag is the specimen's; it deletes itself once dropped or let go.
    auto *drag = new QDrag(&specimen);
    drag->setMimeData(name);
    drag->setPixmap(dragPicture(specimen));
    drag->exec(Qt::CopyAction);
}
