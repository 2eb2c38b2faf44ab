#include "font_browser/find_field.h"

#include "toolkit/shell.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>

namespace {

// Rows the popup shows before it scrolls.
constexpr int PopupRows = 12;

} // namespace

FindField::FindField(const QString &name, QListWidget *list, QWidget *parent)
    : QLineEdit(parent)
    , m_list(list)
    , m_matches(new QCompleter(this))
{
    setObjectName(name);
    setPlaceholderText(QStringLiteral("Find a font"));
    setAccessibleName(QStringLiteral("Find a font by any part of its name"));
    hide();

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
    // Over the top rows of the list, as wide as it is.
    setGeometry(m_list->x(), m_list->y(), m_list->width(), sizeHint().height());
    show();
    raise();
    selectAll();
    setFocus(Qt::ShortcutFocusReason);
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
    // Focus moved first, so that hiding the field does not pass it on
    // along the tab order.
    if (focus && hasFocus())
        focus->setFocus(Qt::OtherFocusReason);
    hide();
}
