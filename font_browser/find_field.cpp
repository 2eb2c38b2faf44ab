#include "font_browser/find_field.h"

#include "toolkit/shell.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

namespace {

// Rows the popup shows before it scrolls.
constexpr int PopupRows = 12;

} // namespace

FindField::FindField(const QString &name, QListWidget *list, QWidget *parent)
    : QLineEdit(parent)
    , m_list(list)
    , m_matches(new QCompleter(this))
    , m_noMatch(new QLabel(tr("No font matches"), parent))
{
    setObjectName(name);
    setPlaceholderText(tr("Find a font"));
    setAccessibleName(tr("Find a font by any part of its name"));
    hide();

    // Where the popup of matches would be, in the colours of a tooltip.
    m_noMatch->setObjectName(name + QStringLiteral("NoMatch"));
    m_noMatch->setAutoFillBackground(true);
    m_noMatch->setBackgroundRole(QPalette::ToolTipBase);
    m_noMatch->setForegroundRole(QPalette::ToolTipText);
    m_noMatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_noMatch->setMargin(2);
    m_noMatch->hide();
    connect(this, &QLineEdit::textChanged, this, [this] { showWhetherAnythingMatches(); });

    m_matches->setCompletionMode(QCompleter::PopupCompletion);
    m_matches->setFilterMode(Qt::MatchContains);
    m_matches->setCaseSensitivity(Qt::CaseInsensitive);
    m_matches->setModelSorting(QCompleter::UnsortedModel);
    m_matches->setMaxVisibleItems(PopupRows);
    setCompleter(m_matches);
    // Not with this field as the receiver: QLineEdit drops every connection
    // from its completer to itself whenever it loses the focus.
    connect(m_matches, qOverload<const QModelIndex &>(&QCompleter::activated), m_matches,
            [this](const QModelIndex &match) { pickMatch(match); });
}

void FindField::open()
{
    if (!isVisible())
        m_focusBefore = QApplication::focusWidget();
    // Not before the field is wanted: looking up the clear button's icon in
    // the desktop's icon theme takes as long as building the rest of the
    // window, and a completer on the list refilters at every row the list
    // is filled with at start-up.
    if (!m_matches->model()) {
        setClearButtonEnabled(true);
        m_matches->setModel(m_list->model());
    }
    if (!isVisible()) {
        // The layout moves the list's rows and changes its height while the
        // field is open.
        m_list->installEventFilter(this);
        connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &FindField::place, Qt::UniqueConnection);
        connect(m_list, &QListWidget::itemSelectionChanged, this, &FindField::place, Qt::UniqueConnection);
    }
    place();
    show();
    raise();
    selectAll();
    setFocus(Qt::ShortcutFocusReason);
    showWhetherAnythingMatches();
}

QRect FindField::noMatchPlace(const QRect &field) const
{
    // Below the field, or above it where the window ends first.
    const QSize size = m_noMatch->sizeHint();
    const bool roomBelow = field.bottom() + 1 + size.height() <= parentWidget()->height();
    return QRect(QPoint(field.x(), roomBelow ? field.bottom() + 1 : field.top() - size.height()), size);
}

void FindField::place()
{
    const int height = sizeHint().height();
    const QRect list = m_list->geometry();
    QRect selected;
    if (const QList<QListWidgetItem *> items = m_list->selectedItems(); !items.isEmpty()) {
        const QRect row = m_list->visualItemRect(items.first());
        selected = QRect(m_list->viewport()->mapTo(parentWidget(), row.topLeft()), row.size())
                       .intersected(
                           QRect(m_list->viewport()->mapTo(parentWidget(), QPoint(0, 0)), m_list->viewport()->size()));
    }
    // The line that says nothing matches goes with the field, and must not
    // hide the selected row either.
    const int line = m_nothingMatches ? m_noMatch->sizeHint().height() : 0;
    const auto covers = [&](const QRect &field) {
        return field.intersects(selected) || (m_nothingMatches && noMatchPlace(field).intersects(selected));
    };
    // Over the top rows of the list, as wide as it is; over its bottom rows
    // when the selected row is at the top; just above it when the list is
    // too short for either.
    QRect where(list.x(), list.y(), list.width(), height);
    if (covers(where)) {
        where.moveBottom(list.bottom() - line);
        if (covers(where) || where.top() < list.top())
            where.moveBottom(list.top() - 1 - line);
    }
    setGeometry(where);
    if (m_nothingMatches) {
        m_noMatch->adjustSize();
        m_noMatch->move(noMatchPlace(where).topLeft());
        m_noMatch->raise();
    }
    m_noMatch->setVisible(m_nothingMatches);
}

void FindField::showWhetherAnythingMatches()
{
    // As the popup matches, without touching its state: the text changes
    // as the user moves through the popup's rows too.
    const QAbstractItemModel *rows = m_list->model();
    m_nothingMatches = isVisible() && !text().isEmpty() &&
                       rows->match(rows->index(0, 0), Qt::DisplayRole, text(), 1, Qt::MatchContains).isEmpty();
    setAccessibleDescription(m_nothingMatches ? m_noMatch->text() : QString());
    // The line may move the field elsewhere.
    place();
}

bool FindField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        place();
    return QLineEdit::eventFilter(watched, event);
}

void FindField::keyPressEvent(QKeyEvent *event)
{
    // With the popup open its keys come here first; a key taken here is
    // not the popup's.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        dismiss(m_focusBefore ? m_focusBefore.data() : m_list);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        pickOnEnter();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FindField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // The popup and another application borrow the focus and give it back.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        dismiss(nullptr);
}

void FindField::pickOnEnter()
{
    QModelIndex match;
    if (m_matches->popup()->isVisible())
        match = m_matches->popup()->currentIndex();
    if (!match.isValid() && !text().isEmpty()) {
        m_matches->setCompletionPrefix(text());
        if (m_matches->completionCount() > 0) {
            m_matches->setCurrentRow(0);
            match = m_matches->currentIndex();
        }
    }
    if (match.isValid())
        pickMatch(match);
    else
        toolkit::Beep();
}

void FindField::pickMatch(const QModelIndex &match)
{
    // A match is a row of the completer's filtered view of the list.
    const auto *view = qobject_cast<const QAbstractProxyModel *>(match.model());
    const QModelIndex row = view ? view->mapToSource(match) : QModelIndex();
    if (!row.isValid())
        return;
    dismiss(m_list);
    emit Pick(row.row());
}

void FindField::dismiss(QWidget *focus)
{
    m_matches->popup()->hide();
    m_nothingMatches = false;
    m_noMatch->hide();
    m_list->removeEventFilter(this);
    disconnect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &FindField::place);
    disconnect(m_list, &QListWidget::itemSelectionChanged, this, &FindField::place);
    // Focus moved first, so that hiding the field does not pass it on
    // along the tab order.
    if (focus && hasFocus())
        focus->setFocus(Qt::OtherFocusReason);
    hide();
}
