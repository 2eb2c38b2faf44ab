#pragma once

#include <QListWidget>

namespace toolkit {

// Rows of a list box are exactly this high, pixels.
inline constexpr int ListBoxRowHeight = 13;
// Frame width on each side, pixels: Height = n * 13 + 4 shows n whole rows.
inline constexpr int ListBoxFrameWidth = 2;

// Whether a Sorted list box puts `a` before `b`: case-insensitively, by
// UTF-16 code unit. Rows that compare equal keep the order they came in.
bool sortsBefore(const QString &a, const QString &b);

// A list box of text rows, placed in its window's pixels. Click is raised
// whenever the selected row changes or ListIndex is set; Scroll whenever
// the first visible row changes, whatever moved it. ContextMenu is raised
// where the desktop asks for a context menu: for the row under the pointer
// (-1 for none) from the mouse, for the current row from the keyboard (the
// Menu key, Shift+F10), with the place in screen coordinates.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(const QString &name, QWidget *parent);

    // Inserts in case-insensitive alphabetical order when Sorted.
    void AddItem(const QString &item);
    QString List(int row) const;
    int ListCount() const { return count(); }

    // The selected row, -1 for none. Setting it scrolls the row into view,
    // selects it and raises Click.
    int ListIndex() const;
    void setListIndex(int row);

    // The first visible row.
    int TopIndex() const;
    void setTopIndex(int row);

    bool Sorted() const { return m_sorted; }
    void setSorted(bool sorted) { m_sorted = sorted; }

    // The rows that its height shows whole.
    int visibleRows() const;
    // When the selected row is below the last visible row, scrolls just
    // enough to make it the last; otherwise changes nothing.
    void showSelectedRow();

    int Top() const { return y(); }
    int Height() const { return height(); }
    // A negative height is refused.
    void setHeight(int height);

    // Scrolls as the same turn of the wheel over the list does.
    void scrollLikeWheel(const QWheelEvent &turn);

signals:
    void Click();
    void Scroll();
    void ContextMenu(int row, QPoint at);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void raiseKeyboardContextMenu();
    void scrollRowIntoView(int row);

    bool m_sorted = false;
    bool m_settingIndex = false;
};

} // namespace toolkit
