#include "toolkit/list_box.h"

#include "toolkit/failure.h"
#include "toolkit/font_fitting.h"
#include "toolkit/tool_tip.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace toolkit {

namespace {

// A row that asks its list whether it is marked.
class Row : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;

    QVariant data(int role) const override
    {
        if (role == Qt::DecorationRole || role == Qt::AccessibleDescriptionRole) {
            const auto *list = static_cast<const ListBox *>(listWidget());
            if (!list || !list->isMarked(list->row(this)))
                return {};
            return role == Qt::DecorationRole ? QVariant(list->mark()) : QVariant(list->markDescription());
        }
        return QListWidgetItem::data(role);
    }
};

class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // A mark goes after the text, so that the names stay in line.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->decorationPosition = QStyleOptionViewItem::Right;
        option->decorationAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

public:
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), ListBoxRowHeight};
    }

    // A row that cannot show its whole text shows it in a tooltip; a row
    // that shows it whole has none.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem row = option;
        if (index.isValid())
            initStyleOption(&row, index);
        if (!index.isValid() || !isCut(row, view)) {
            QToolTip::hideText();
            event->ignore();
            return false;
        }
        const QRect rect = view->visualRect(index);
        showPlainToolTip(event->globalPos(), index.data(Qt::DisplayRole).toString(), view->viewport(),
                         QRect(view->viewport()->mapToGlobal(rect.topLeft()), rect.size()));
        return true;
    }

private:
    // As the style draws a row's text: in the text's place less a margin
    // each side, one line to each line break, the last visible line elided
    // when it is too wide or more lines follow; and inside the viewport,
    // which clips a row that Qt makes wider than itself. A row is one line
    // high.
    static bool isCut(const QStyleOptionViewItem &row, const QAbstractItemView *view)
    {
        const QStyle *style = view->style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRect place =
            style->subElementRect(QStyle::SE_ItemViewItemText, &row, view).adjusted(margin, 0, -margin, 0);
        const qreal width = place.intersected(view->viewport()->rect()).width();
        QString text = row.text;
        text.replace(u'\n', QChar::LineSeparator);
        QTextLayout layout(text, row.font);
        QTextOption lines;
        lines.setWrapMode(QTextOption::ManualWrap);
        layout.setTextOption(lines);
        layout.beginLayout();
        qreal widest = 0;
        int count = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            widest = std::max(widest, line.naturalTextWidth());
            ++count;
        }
        layout.endLayout();
        return count > 1 || widest > width;
    }
};

// The desktop's font, at the largest size whose lines fit a row.
QFont fontFittingRow(const QFont &font)
{
    return largestFitting(font, ListBoxRowHeight, SmallestRowPixels,
                          [](const QFont &f) { return QFontMetrics(f).height() <= ListBoxRowHeight; });
}

} // namespace

ListBox::ListBox(const QString &name, QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(ListBoxFrameWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new FixedRowDelegate(this));
    setFont(fontFittingRow(font()));

    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        m_selectionMoved = true;
        if (!m_settingIndex)
            emit Click();
    });
    // Per-item scrolling makes the scroll bar's value the first visible row.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!m_scrollingForProgram)
            m_userScrolled = true;
        emit Scroll();
    });
}

bool sortsBefore(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

void ListBox::AddItem(const QString &item)
{
    int row = count();
    // Items mostly come in order already: then the place is the end.
    if (m_sorted && row > 0 && sortsBefore(item, this->item(row - 1)->text())) {
        // Binary search over the rows already in order.
        int low = 0;
        int high = count();
        while (low < high) {
            const int mid = (low + high) / 2;
            if (!sortsBefore(item, this->item(mid)->text()))
                low = mid + 1;
            else
                high = mid;
        }
        row = low;
    }
    insertItem(row, new Row(item));
}

void ListBox::replaceItems(const QStringList &items)
{
    const QSignalBlocker quiet(this);
    // Fewer rows may leave the first visible one beyond the end.
    const ForProgram program(*this);
    clear();
    for (const QString &item : items)
        addItem(new Row(item));
    executeDelayedItemsLayout();
}

void ListBox::setMarks(std::function<bool(const QString &)> isMarked, const QString &description, MarkDrawing draw)
{
    m_isMarked = std::move(isMarked);
    m_markDescription = description;
    m_drawMark = std::move(draw);
    m_mark = QIcon();
    // Marks fit inside a row.
    setIconSize(QSize(ListBoxRowHeight - 2, ListBoxRowHeight - 2));
    marksChanged();
}

void ListBox::marksChanged()
{
    viewport()->update();
}

QIcon ListBox::mark() const
{
    if (m_mark.isNull() && m_drawMark) {
        const int side = iconSize().height();
        const auto drawn = [&](qreal ratio, const QColor &colour) {
            QPixmap picture(QSize(side, side) * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            m_drawMark(painter, side, colour);
            return picture;
        };
        for (const qreal ratio : {1.0, 2.0, devicePixelRatioF()}) {
            m_mark.addPixmap(drawn(ratio, palette().color(QPalette::Text)), QIcon::Normal);
            m_mark.addPixmap(drawn(ratio, palette().color(QPalette::HighlightedText)), QIcon::Selected);
        }
    }
    return m_mark;
}

void ListBox::changeEvent(QEvent *event)
{
    QListWidget::changeEvent(event);
    // Drawn again in the colours of the new scheme.
    if (event->type() == QEvent::PaletteChange)
        m_mark = QIcon();
}

bool ListBox::isMarked(int row) const
{
    const QListWidgetItem *found = item(row);
    return m_isMarked && found && m_isMarked(found->text());
}

QString ListBox::List(int row) const
{
    const QListWidgetItem *found = item(row);
    if (!found)
        refuse(QStringLiteral("%1.List(%2): no such row").arg(objectName()).arg(row));
    return found->text();
}

int ListBox::ListIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::setListIndex(int row)
{
    if (row < -1 || row >= count())
        refuse(QStringLiteral("%1.ListIndex = %2: no such row").arg(objectName()).arg(row));
    m_settingIndex = true;
    if (row == -1) {
        clearSelection();
        setCurrentIndex(QModelIndex());
    } else {
        scrollRowIntoView(row);
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    m_settingIndex = false;
    emit Click();
}

int ListBox::TopIndex() const
{
    return verticalScrollBar()->value();
}

void ListBox::setTopIndex(int row)
{
    if (row < 0 || row >= std::max(1, count()))
        refuse(QStringLiteral("%1.TopIndex = %2: no such row").arg(objectName()).arg(row));
    scrollForProgram(row);
}

ListBox::ForProgram::ForProgram(ListBox &list)
    : m_list(list)
    , m_nested(list.m_scrollingForProgram)
{
    list.m_scrollingForProgram = true;
}

ListBox::ForProgram::~ForProgram()
{
    m_list.m_scrollingForProgram = m_nested;
}

void ListBox::scrollForProgram(int top)
{
    // Qt's laying out of the rows may move the first visible row too.
    const ForProgram program(*this);
    // The scroll bar's range follows the rows only once Qt has laid them out.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(top);
}

void ListBox::scrollRowIntoView(int row)
{
    const ForProgram program(*this);
    executeDelayedItemsLayout();
    const int rows = std::max(1, viewport()->height() / ListBoxRowHeight);
    const int top = TopIndex();
    if (row < top)
        scrollForProgram(row);
    else if (row >= top + rows)
        scrollForProgram(row - rows + 1);
}

int ListBox::visibleRows() const
{
    return std::max(0, (height() - 2 * frameWidth()) / ListBoxRowHeight);
}

bool ListBox::selectedRowShown() const
{
    const int row = ListIndex();
    return row >= 0 && row >= TopIndex() && row < TopIndex() + visibleRows();
}

void ListBox::keepSelectedRowInView(bool shownBefore)
{
    const bool wanted = m_selectionMoved || (shownBefore && !m_userScrolled);
    m_userScrolled = false;
    const int row = ListIndex();
    const int rows = visibleRows();
    if (!wanted || row < 0 || rows == 0 || row < TopIndex() + rows) {
        m_selectionMoved = false;
        return;
    }
    // The scroll raises Scroll, whose handler may change the list's height
    // once more: the selection still counts as moved until it is shown.
    scrollForProgram(row - rows + 1);
    m_selectionMoved = false;
}

void ListBox::setHeight(int height)
{
    if (height < 0)
        refuse(QStringLiteral("%1.Height = %2: invalid property value").arg(objectName()).arg(height));
    // A taller list may have fewer rows left to scroll through: the first
    // visible row that Qt moves up then is not the user's doing.
    const ForProgram program(*this);
    resize(width(), height);
}

void ListBox::scrollLikeWheel(const QWheelEvent &turn)
{
    // The list's own wheel handling, as if the turn were over its rows.
    const QPointF centre = QRectF(viewport()->rect()).center();
    QWheelEvent over(centre, viewport()->mapToGlobal(centre), turn.pixelDelta(), turn.angleDelta(), turn.buttons(),
                     turn.modifiers(), turn.phase(), turn.inverted(), turn.source(), turn.pointingDevice());
    QCoreApplication::sendEvent(viewport(), &over);
}

void ListBox::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        raiseKeyboardContextMenu();
        return;
    }
    // From the mouse the event comes through the viewport, in its coordinates.
    emit ContextMenu(indexAt(event->pos()).row(), event->globalPos());
}

void ListBox::keyPressEvent(QKeyEvent *event)
{
    // The desktop turns the Menu key into a context menu event of its own;
    // Shift+F10, the other key for it, is left to each program.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        event->accept();
        raiseKeyboardContextMenu();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void ListBox::raiseKeyboardContextMenu()
{
    const QModelIndex current = currentIndex();
    // At the current row when it is in view, else at the top of the rows.
    QPoint at = viewport()->rect().topLeft();
    if (current.isValid() && viewport()->rect().intersects(visualRect(current)))
        at = visualRect(current).center();
    emit ContextMenu(current.row(), viewport()->mapToGlobal(at));
}

} // namespace toolkit
