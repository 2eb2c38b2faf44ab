#pragma once

#include <QLineEdit>
#include <QPointer>

class QCompleter;
class QLabel;
class QListWidget;

// A small field that finds a row of a list by any part of its text. It
// opens over the top of the list, which keeps its own place and size, or,
// while the list's selected row would lie under it there, over the bottom
// of the list, or failing that just above it; typing narrows a popup of the
// matching rows (case-insensitive, anywhere in the text, in the list's
// order), and a text that matches nothing says so in a line below the
// field, which keeps off the selected row as the field does. Enter or a
// click on a match raises Pick with the match's row in the list, Enter with
// no popup row chosen picking the first match; Enter with no match beeps.
// Escape closes the field, and so does the focus leaving it.
class FindField : public QLineEdit {
    Q_OBJECT
public:
    FindField(const QString &name, QListWidget *list, QWidget *parent);

    // Shows the field over the list with its text selected and the focus.
    void open();
    QCompleter *matches() const { return m_matches; }
    // The line that says that nothing matches; shown only then.
    QLabel *noMatch() const { return m_noMatch; }

signals:
    void Pick(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Over the list where no selected row lies under it.
    void place();
    // Where the line that says nothing matches goes for the field there.
    QRect noMatchPlace(const QRect &field) const;
    void showWhetherAnythingMatches();
    void pickMatch(const QModelIndex &match);
    void pickOnEnter();
    // Hides the field and the popup, the focus going to the given control.
    void dismiss(QWidget *focus);

    QListWidget *m_list;
    QCompleter *m_matches;
    QLabel *m_noMatch;
    bool m_nothingMatches = false;
    // Where the focus was when the field opened: Escape gives it back.
    QPointer<QWidget> m_focusBefore;
};
