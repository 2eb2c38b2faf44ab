#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class StarredFonts;

namespace toolkit {
class ListBox;
}

// The list's filters, checkable items of its context menu: "Only Fonts That
// Can Show This Text" keeps the fonts whose specimen face has every
// character of the sample text that draws something, and follows the
// sample text; "Only Starred Fonts" keeps the starred fonts, and follows
// the stars. With both, the list holds the fonts that pass both, in list
// order. The layout and the cap work over that list as over the whole one.
// Turning a filter on or off raises Changed once the list holds its fonts.
class ListFilters : public QObject {
    Q_OBJECT
public:
    // Which of these families (positions in it, in order) can show the
    // sample text as the specimens show it.
    using Showing = std::function<QList<int>(const QStringList &families)>;

    ListFilters(toolkit::ListBox *list, const StarredFonts *stars, Showing showing, QObject *parent);

    // The filters' items, and why Only Starred Fonts is off where it is.
    void addItems(QMenu &menu);
    // While either filter is on.
    bool isFiltering() const { return ListFiltered; }
    bool onlyShowable() const;
    bool onlyStarred() const;
    // Puts in the list the fonts that pass the filters that are on, as
    // after a change of the sample text or of the stars.
    void filterFontList();

    // Every font of the list, the filters' narrowing aside.
    QStringList allFonts() const;
    // Gives the list these fonts in place of every one it had (one row a
    // family turned on or off), narrowed by the filters that are on. The
    // selected font and the first visible one stay so as `rowOf` names
    // them among these fonts, where they pass; failing that, the first row
    // after that one in the list's order comes first. The list raises no
    // Click or Scroll, nor this Changed: the caller lays out once, after.
    void setAllFonts(const QStringList &fonts, const std::function<QString(const QString &)> &rowOf);

signals:
    void Changed();

private:
    void OnlyShowable_Click();
    void OnlyStarred_Click();
    void ListFilters_Click();
    void setFontListRows(const QList<int> &rows);
    // Which of AllFonts pass the filters that are on, in order.
    QList<int> passingRows() const;

    toolkit::ListBox *FontList;
    const StarredFonts *Stars;
    Showing m_showing;

    // The context-menu items, checked while the list holds only the fonts
    // that can show the sample text, or only the starred fonts.
    QAction *OnlyShowable = nullptr;
    QAction *OnlyStarred = nullptr;
    // While either is checked: the rows the list held when the first was
    // checked, and which of them it holds now, in order.
    bool ListFiltered = false;
    QStringList AllFonts;
    QList<int> ShownFonts;
};
