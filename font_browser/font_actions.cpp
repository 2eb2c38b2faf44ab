#include "font_browser/font_name_formats.h"
#include "font_browser/typorium.h"

#include "font_browser/list_filters.h"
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

QMenu *newMenu(const char *name, QWidget *owner)
{
    auto *menu = new QMenu(owner);
    menu->setObjectName(QLatin1String(name));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

// The two ways to copy a family's name. The keys are named where they
// work: in the list, which has the keyboard's focus; a specimen never has.
void addCopyItems(QMenu &menu, const QString &family, bool enabled, bool withKeys)
{
    QAction *name = menu.addAction(QStringLiteral("&Copy Font Name"));
    name->setObjectName(QStringLiteral("CopyFontName"));
    QAction *css = menu.addAction(QStringLiteral("Copy &as CSS"));
    css->setObjectName(QStringLiteral("CopyAsCss"));
    for (QAction *item : {name, css})
        item->setEnabled(enabled);
    if (withKeys) {
        name->setShortcut(QKeySequence::Copy);
        css->setShortcut(CopyAsCssKey);
    }
    toolkit::on(name, &QAction::triggered, &menu, "CopyFontName.Triggered", [family] { copyText(family); });
    toolkit::on(css, &QAction::triggered, &menu, "CopyAsCss.Triggered",
                [family] { copyText(font_name_formats::cssFontFamily(family)); });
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

QMenu *Typorium::specimenMenu(int index)
{
    const QString family = FontList->List(specimenRow(index));
    QMenu *menu = newMenu("SpecimenMenu", this);
    addCopyItems(*menu, family, true, false);
    addCopySpecimenImageItem(*menu, index);
    menu->addSeparator();
    QAction *select = menu->addAction(QStringLiteral("&Select in List"));
    select->setObjectName(QStringLiteral("SelectInList"));
    toolkit::on(select, &QAction::triggered, this, "SelectInList.Triggered", [this, index] { Labels_Click(index); });
    addShowDetailsItem(*menu, family, false);
    addStarItem(*menu, family, false);
    menu->addSeparator();
    addSaveSpecimensItem(*menu);
    return menu;
}

QMenu *Typorium::listMenu(int row)
{
    const QString family = row >= 0 ? FontList->List(row) : QString();
    QMenu *menu = newMenu("ListMenu", this);
    addCopyItems(*menu, family, row >= 0, true);
    menu->addSeparator();
    // What acts on a font is there when the menu is for one.
    if (row >= 0) {
        addShowDetailsItem(*menu, family, true);
        addStarItem(*menu, family, true);
        menu->addSeparator();
    }
    Filters->addItems(*menu);
    menu->addSeparator();
    addSaveSpecimensItem(*menu);
    return menu;
}

void Typorium::Labels_ContextMenu(int index, QPoint at)
{
    specimenMenu(index)->popup(at);
}

void Typorium::FontList_ContextMenu(int row, QPoint at)
{
    listMenu(row)->popup(at);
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
