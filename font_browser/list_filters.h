#pragma once

#include "font_kinds/kind_filter.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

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
// the stars; the kind filter, which the Font Kinds panel sets, keeps the
// fonts of the kinds asked for (font_kinds::KindFilter); the likeness
// filter, which Show Similar Fonts sets, keeps a family and those most like
// it. With several on,
// the list holds the fonts that pass them all, in list order. The layout
// and the cap work over that list as over the whole one. Turning a filter
// on or off raises Changed once the list holds its fonts.
class ListFilters : public QObject {
    Q_OBJECT
public:
    // Which of these families (positions in it, in order) can show the
    // sample text as the specimens show it.
    using Showing = std::function<QList<int>(const QStringList &families)>;
    // A family's kinds; none for one not measured.
    using KindsOf = std::function<std::optional<font_kinds::FamilyKinds>(const QString &family)>;

    ListFilters(toolkit::ListBox *list, const StarredFonts *stars, Showing showing, QObject *parent);

    // The filters' items, why Only Starred Fonts is off where it is, and
    // Clear All Filters.
    void addItems(QMenu &menu);
    // While any filter is on.
    bool isFiltering() const { return ListFiltered; }
    bool onlyShowable() const;
    bool onlyStarred() const;
    // Whether Only Starred Fonts can be turned on: the stars can be read.
    bool canOnlyStar() const;
    const font_kinds::KindFilter &kindFilter() const { return Kinds; }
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

    // The families' kinds from now on, as once they have been measured;
    // null while they are not known, when a kind filter keeps no font.
    void setKinds(KindsOf kinds);
    bool hasKinds() const { return bool(m_kindsOf); }
    // Sets every filter at once, as a saved set or Clear All does: the
    // list is filtered once, and Changed raised once.
    void setFilters(const font_kinds::KindFilter &kinds, bool onlyShowable, bool onlyStarred);
    void setKindFilter(const font_kinds::KindFilter &kinds);
    // Only the family and these, in the list's order; an empty family
    // turns the likeness filter off. Saved sets leave it as it is; Clear
    // All turns it off too.
    void setOnlyLike(const QString &family, const QStringList &alike);
    const QString &likeFamily() const { return LikeFamily; }
    void clearAll();

    // How many families each choice of the kind filter would keep, the
    // other choices as they are and with the other filters: a class with
    // the classes chosen set aside (they are any of them), a weight with
    // the weights set aside and a width with the widths, a kind, a
    // script or a feature added to what is asked.
    struct KindCounts {
        std::map<font_kinds::FontClass, int> classes;
        int monospace = 0;
        int hasItalic = 0;
        int variable = 0;
        int colour = 0;
        // Every script of the list's families, passing or not.
        std::map<std::string, int> scripts;
        // Every feature tag of the list's families, the same.
        std::map<std::string, int> features;
        // Every chosen weight and width (font_details::chosenWeights).
        std::map<int, int> weights;
        std::map<int, int> widths;
    };
    KindCounts kindCounts() const;
    // The fonts the list holds now, and all of them, filtered or not.
    int shownCount() const;
    int totalCount() const;
    // The filters that are on, in words, for the window's title.
    QStringList filterNames() const;

    // The first `count` families that the list would show with this kind
    // filter in place of the one on, as the change to it places them: from
    // its first visible family, or the next one kept, on.
    QStringList firstShownWith(const font_kinds::KindFilter &kinds, int count) const;
    // What draws specimens ahead (the window): how many a page of the list
    // shows, and the drawing of the first specimens of a layout that may
    // come, those of the families given, as a new round or not.
    using DrawAhead = std::function<void(const QStringList &families, bool newRound)>;
    void setDrawingAhead(std::function<int()> pageSize, DrawAhead drawAhead);
    // Has the specimens of the first page that this kind filter would show
    // drawn ahead, so that choosing it finds them drawn: for a choice the
    // Font Kinds panel offers.
    void drawAhead(const font_kinds::KindFilter &kinds, bool newRound);

    // "Typorium — 212 of 2,410 fonts: Serif, Monospace", or the name alone
    // with no filter named.
    static QString titleOf(const QString &program, int shown, int total, const QStringList &filters);

signals:
    void Changed();
    // The list's rows were filtered again, or the filters changed: for
    // what tells how many pass.
    void Narrowed();

private:
    void OnlyShowable_Click();
    void OnlyStarred_Click();
    void ListFilters_Click();
    void setFontListRows(const QList<int> &rows);
    // Which of AllFonts pass the coverage and the stars, and which of
    // those the kinds too (BaseFonts narrowed), in order.
    QList<int> baseRows() const;
    QList<int> passingRows() const;
    // Of the rows the list now holds (`names`), puts `top` first in view,
    // or where it is not among them the row after it in the list's order,
    // and selects `selected` where it is among them.
    void placeRows(const QStringList &names, const QString &top, const QString &selected);
    // The family's kinds, asked once; null where not measured.
    const font_kinds::FamilyKinds *kindsOf(const QString &family) const;
    bool passesKinds(const QString &family) const;
    bool passesKinds(const font_kinds::KindFilter &kinds, const QString &family) const;

    toolkit::ListBox *FontList;
    const StarredFonts *Stars;
    Showing m_showing;
    KindsOf m_kindsOf;
    mutable QHash<QString, std::optional<font_kinds::FamilyKinds>> m_kinds;
    std::function<int()> m_pageSize;
    DrawAhead m_drawAhead;

    // The context-menu items, checked while the list holds only the fonts
    // that can show the sample text, or only the starred fonts.
    QAction *OnlyShowable = nullptr;
    QAction *OnlyStarred = nullptr;
    // The kinds asked for; every font passes one that does not narrow.
    font_kinds::KindFilter Kinds;
    // The family whose likeness filter is on, and the families it keeps.
    QString LikeFamily;
    QSet<QString> LikeFamilies;
    // While any is on: the rows the list held when the first was turned
    // on, which of them pass the coverage and the stars, and which of
    // those it holds now, in order.
    bool ListFiltered = false;
    QStringList AllFonts;
    QList<int> BaseFonts;
    QList<int> ShownFonts;
};
