#pragma once

#include <QLineEdit>
#include <QPointer>

class QCompleter;
class QListWidget;

// A small field that finds a row of a list by any part of its text. It
// opens over the top of the list, which keeps its own place and size;
// typing narrows a popup of the matching rows (case-insensitive, anywhere
// in the text, in the list's order). Enter or a click on a match raises
// Pick with the match's row in the list, Enter with no popup row chosen
// picking the first match; Enter with no match beeps. Escape closes the
// field, and so does the focus leaving it.
class FindField : public QLineEdit {
    Q_OBJECT
public:
    FindField(const QString &name, QListWidget *list, QWidget *parent);

    // Shows the field over the list with its text selected and the focus.
    void open();
    QCompleter *matches() const { return m_matches; }

signals:
    void Pick(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void pickMatch(const QModelIndex &match);
    void pickOnEnter();
    // Hides the field and the popup, the focus going to the given control.
    void dismiss(QWidget *focus);

    QListWidget *m_list;
    QCompleter *m_matches;
    // Where the focus was when the field opened: Escape gives it back.
    QPointer<QWidget> m_focusBefore;
};
