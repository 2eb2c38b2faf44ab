#pragma once

#include <QIcon>
#include <QListWidget>

#include <functional>

class QPainter;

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
// A row may carry a mark (a small picture after its text, drawn by the
// list's owner in the scheme's text colours, and a word for assistive
// technology), which a predicate on its text decides.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(const QString &name, QWidget *parent);

    // Inserts in case-insensitive alphabetical order when Sorted.
    void AddItem(const QString &item);
    // Takes these rows in place of all it holds, in this order, raising
    // neither Click nor Scroll.
    void replaceItems(const QStringList &items);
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
    // Whether the selected row is among those rows.
    bool selectedRowShown() const;
    // For after its height changed: when the selected row is below the last
    // visible row, scrolls just enough to make it the last, if the
    // selection moved since the last call (keys, a click, ListIndex), or if
    // it was shown before the height changed (`shownBefore`) and the user
    // has not scrolled the list since the last call. Otherwise the list
    // stays where the user scrolled it, as any list box does.
    void keepSelectedRowInView(bool shownBefore);

    int Top() const { return y(); }
    int Height() const { return height(); }
    // A negative height is refused.
    void setHeight(int height);

    // Scrolls as the same turn of the wheel over the list does.
    void scrollLikeWheel(const QWheelEvent &turn);

    // Draws the mark filling a square of `side` pixels in `colour`, on a
    // transparent picture.
    using MarkDrawing = std::function<void(QPainter &painter, int side, const QColor &colour)>;
    // Which rows are marked: those whose text `isMarked` takes, described
    // as `description` and drawn by `draw`. The rows are asked again
    // whenever they are shown; marksChanged() shows a change.
    void setMarks(std::function<bool(const QString &)> isMarked, const QString &description, MarkDrawing draw);
    void marksChanged();
    bool isMarked(int row) const;
    // The mark as the list draws it now.
    QIcon mark() const;
    const QString &markDescription() const { return m_markDescription; }

signals:
    void Click();
    void Scroll();
    void ContextMenu(int row, QPoint at);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void raiseKeyboardContextMenu();
    void scrollRowIntoView(int row);
    // Moves the first visible row on the program's behalf, not the user's.
    void scrollForProgram(int top);
    // While it lives, the first visible row moves on the program's behalf.
    class ForProgram {
    public:
        explicit ForProgram(ListBox &list);
        ~ForProgram();
        ForProgram(const ForProgram &) = delete;
        ForProgram &operator=(const ForProgram &) = delete;

    private:
        ListBox &m_list;
        bool m_nested;
    };

    bool m_sorted = false;
    bool m_settingIndex = false;
    std::function<bool(const QString &)> m_isMarked;
    QString m_markDescription;
    MarkDrawing m_drawMark;
    // Drawn when first needed for the palette of the moment.
    mutable QIcon m_mark;
    // Since keepSelectedRowInView last ran: the selection changed, and the
    // user scrolled the list (with the wheel, its scroll bar or keys).
    bool m_selectionMoved = false;
    bool m_userScrolled = false;
    bool m_scrollingForProgram = false;
};

} // namespace toolkit
