/*
 * Narrows the rows of a font list box by four filters: fonts that can show the text, starred
 * fonts, a kind filter, and likeness to one family. While a filter is on, AllFonts holds the full
 * list, BaseFonts the positions in it that pass the filters other than kind, and ShownFonts the
 * positions now in the list box; while none is on these are empty and the list box itself holds
 * the full list. A change of filter runs through ListFilters_Click, which fills or empties those
 * lists and emits Changed, with Narrowed emitted when rows are worked out again. The kind counts
 * and the drawing ahead try other kind filters over BaseFonts without touching the list.
 */
#include "font_browser/list_filters.h"

#include "font_details/fact_words.h"
#include "font_kinds/kind_words.h"
#include "stars/starred_fonts.h"
#include "toolkit/events.h"
#include "toolkit/list_box.h"
#include "toolkit/menu_item.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>

using font_kinds::FamilyKinds;
using font_kinds::FontClass;
using font_kinds::KindFilter;

namespace {

// The sort must come first, because unique drops equal neighbours and no others: {700, 400, 700}
// becomes {400, 700, 700}, then {400, 700}.
template <class Choices>
void sortOnce(Choices &choices)
{
    std::sort(choices.begin(), choices.end());
    choices.erase(std::unique(choices.begin(), choices.end()), choices.end());
}

// The same choices in one order, so that a filter set twice, or saved and
// chosen again, is the same filter.
KindFilter inOrder(KindFilter filter)
{
    sortOnce(filter.classes);
    // A filter that names nothing but None is left with an empty class list, the same as one with
    // no class chosen.
    filter.classes.erase(std::remove(filter.classes.begin(), filter.classes.end(), FontClass::None),
                         filter.classes.end());
    sortOnce(filter.scripts);
    sortOnce(filter.features);
    sortOnce(filter.weights);
    sortOnce(filter.widths);
    return filter;
}

} // namespace

ListFilters::ListFilters(toolkit::ListBox *list, const StarredFonts *stars, Showing showing, QObject *parent)
    : QObject(parent)
    , FontList(list)
    , Stars(stars)
    , m_showing(std::move(showing))
    , OnlyShowable(new QAction(tr("&Only Fonts That Can Show This Text"), this))
    , OnlyStarred(new QAction(tr("Only &Starred Fonts"), this))
{
    setObjectName(QStringLiteral("ListFilters"));
    OnlyShowable->setObjectName(QStringLiteral("OnlyShowable"));
    OnlyShowable->setCheckable(true);
    OnlyStarred->setObjectName(QStringLiteral("OnlyStarred"));
    OnlyStarred->setCheckable(true);
    using toolkit::on;
    // Connected to toggled, not triggered, so a setChecked from code filters the list just as a
    // click does. setFilters has to block the actions' signals for that reason.
    on(OnlyShowable, &QAction::toggled, this, "OnlyShowable.Click", &ListFilters::OnlyShowable_Click);
    on(OnlyStarred, &QAction::toggled, this, "OnlyStarred.Click", &ListFilters::OnlyStarred_Click);
}

bool ListFilters::onlyShowable() const
{
    return OnlyShowable->isChecked();
}

bool ListFilters::onlyStarred() const
{
    return OnlyStarred->isChecked();
}

bool ListFilters::canOnlyStar() const
{
    return Stars->isAvailable();
}

// The enabled states are read once, while the menu is being filled, so they hold for the filters
// and stars as they are at that moment.
void ListFilters::addItems(QMenu &menu)
{
    toolkit::addSettingItem(menu, *OnlyShowable);
    QAction *starred = toolkit::addSettingItem(menu, *OnlyStarred);
    // One that is on can always be turned off.
    starred->setEnabled(Stars->isAvailable() || OnlyStarred->isChecked());
    if (!Stars->isAvailable()) {
        QAction *why = menu.addAction(tr("Stars are unavailable: %1").arg(Stars->problem()));
        why->setObjectName(QStringLiteral("StarsUnavailable"));
        // A disabled row, there to be read and not chosen.
        why->setEnabled(false);
    }
    QAction *clear = menu.addAction(tr("C&lear All Filters"));
    clear->setObjectName(QStringLiteral("ClearAllFilters"));
    clear->setEnabled(ListFiltered);
    toolkit::on(clear, &QAction::triggered, this, "ClearAllFilters.Triggered", &ListFilters::clearAll);
}

void ListFilters::OnlyShowable_Click()
{
    ListFilters_Click();
}

void ListFilters::OnlyStarred_Click()
{
    ListFilters_Click();
}

// Handles three changes. Going from unfiltered to filtered first copies the list; staying filtered
// works from the copy already held; going back to unfiltered puts every row back and drops the
// copy. Changed is emitted in each case, even when no row moved.
void ListFilters::ListFilters_Click()
{
    const bool filtering =
        OnlyShowable->isChecked() || OnlyStarred->isChecked() || Kinds.narrows() || !LikeFamily.isEmpty();
    // The copy is taken on the first filter and not again. Once filtered, the list box holds a
    // part of the fonts, and copying it then would lose the hidden ones for good.
    if (filtering && !ListFiltered) {
        AllFonts.clear();
        for (int row = 0; row < FontList->ListCount(); ++row)
            AllFonts << FontList->List(row);
        ShownFonts.resize(AllFonts.size());
        // At this moment the list shows every font, so row n is position n. setFontListRows relies
        // on this to turn the selected and top rows into positions.
        std::iota(ShownFonts.begin(), ShownFonts.end(), 0);
    }
    if (filtering) {
        ListFiltered = true;
        filterFontList();
    } else if (ListFiltered) {
        QList<int> every(AllFonts.size());
        std::iota(every.begin(), every.end(), 0);
        // Must run before AllFonts is cleared, since the names are read from it, and before
        // ShownFonts is cleared, since the selection and the first visible row are found through
        // it.
        setFontListRows(every);
        AllFonts.clear();
        BaseFonts.clear();
        ShownFonts.clear();
        ListFiltered = false;
        emit Narrowed();
    }
    emit Changed();
}

// Needs AllFonts filled. BaseFonts is set first because passingRows starts from it.
void ListFilters::filterFontList()
{
    BaseFonts = baseRows();
    setFontListRows(passingRows());
    emit Narrowed();
}

// Gives positions in AllFonts, in ascending order. m_showing has to answer in that form too,
// because setFontListRows, firstShownWith and kindCounts index with these positions, and the first
// two search them by halves. The removals keep the order.
QList<int> ListFilters::baseRows() const
{
    QList<int> rows;
    if (OnlyShowable->isChecked()) {
        rows = m_showing(AllFonts);
    } else {
        rows.resize(AllFonts.size());
        std::iota(rows.begin(), rows.end(), 0);
    }
    if (OnlyStarred->isChecked())
        rows.removeIf([this](int row) { return !Stars->isStarred(AllFonts.at(row)); });
    if (!LikeFamily.isEmpty())
        rows.removeIf([this](int row) { return !LikeFamilies.contains(AllFonts.at(row)); });
    return rows;
}

// The kind filter is applied to a copy, leaving BaseFonts as it was, so that kindCounts can still
// count fonts that the present kind filter hides.
QList<int> ListFilters::passingRows() const
{
    QList<int> rows = BaseFonts;
    if (Kinds.narrows())
        rows.removeIf([this](int row) { return !passesKinds(AllFonts.at(row)); });
    return rows;
}

QStringList ListFilters::allFonts() const
{
    if (ListFiltered)
        return AllFonts;
    QStringList fonts;
    fonts.reserve(FontList->ListCount());
    for (int row = 0; row < FontList->ListCount(); ++row)
        fonts << FontList->List(row);
    return fonts;
}

// Replaces the full list while keeping the filters. Positions in the old list mean nothing in the
// new one, so the selection and the first visible row are carried over by name, with rowOf turning
// an old name into the one to look for among the new. A null name stands for no selection.
void ListFilters::setAllFonts(const QStringList &fonts, const std::function<QString(const QString &)> &rowOf)
{
    const QString selected = FontList->ListIndex() >= 0 ? rowOf(FontList->List(FontList->ListIndex())) : QString();
    const QString top = FontList->ListCount() > 0 ? rowOf(FontList->List(FontList->TopIndex())) : QString();
    QStringList names;
    if (ListFiltered) {
        // The order matters: baseRows reads AllFonts, and passingRows reads BaseFonts. The rows
        // are not compared with the old ShownFonts, as the same positions may now hold other
        // names.
        AllFonts = fonts;
        BaseFonts = baseRows();
        ShownFonts = passingRows();
        names.reserve(ShownFonts.size());
        for (const int row : std::as_const(ShownFonts))
            names << AllFonts.at(row);
    } else {
        names = fonts;
    }

    {
        const QSignalBlocker quiet(FontList);
        FontList->replaceItems(names);
        placeRows(names, top, selected);
    }
    emit Narrowed();
}

// Expects names sorted by toolkit::sortsBefore, which the search for a missing top row depends on.
// With rows A, C, E and a top of D, the first name not before D is E, at 2; with a top of F the
// search ends at 3 and is held to the last row, 2.
void ListFilters::placeRows(const QStringList &names, const QString &top, const QString &selected)
{
    if (names.isEmpty())
        return;
    qsizetype first = names.indexOf(top);
    if (first < 0)
        first = std::lower_bound(names.cbegin(), names.cend(), top, toolkit::sortsBefore) - names.cbegin();
    FontList->setTopIndex(int(std::min(first, names.size() - 1)));
    if (const qsizetype row = selected.isNull() ? -1 : names.indexOf(selected); row >= 0)
        FontList->setListIndex(int(row));
}

// Puts these of AllFonts (positions, in order) in the list. The selected
// font stays selected when it is among them, and the first visible one, or
// failing that the next one kept, stays first. ShownFonts says which are
// in the list now. The list raises no Click or Scroll meanwhile: the
// window lays the specimens out once, after.
void ListFilters::setFontListRows(const QList<int> &rows)
{
    // Most keystrokes keep the same fonts: the list, its first visible row
    // and its selection are then already what a rebuild would make.
    if (rows == ShownFonts)
        return;
    // Turns list rows into positions in AllFonts before the rows are replaced, since positions
    // stay the same through a filtering and row numbers do not. No selection becomes -1.
    const int selected = FontList->ListIndex() >= 0 ? ShownFonts.value(FontList->ListIndex(), -1) : -1;
    const int top = ShownFonts.value(FontList->TopIndex(), 0);
    QStringList names;
    names.reserve(rows.size());
    for (const int row : rows)
        names << AllFonts.at(row);

    // Lasts to the end of the function, so it also covers setting the top row and the selection.
    const QSignalBlocker quiet(FontList);
    FontList->replaceItems(names);
    // Set before the return for an empty result, so that ShownFonts matches the list then too.
    ShownFonts = rows;
    if (rows.isEmpty())
        return;
    // With ShownFonts {0, 2, 5, 7} and row 2 at the top, top is 5. If rows is {0, 2, 7}, the
    // search stops at index 2 and font 7 comes first; if it is {0, 2}, it runs off the end at 2
    // and is held to 1.
    const auto firstKept = std::lower_bound(rows.cbegin(), rows.cend(), top);
    FontList->setTopIndex(int(std::min(firstKept - rows.cbegin(), rows.size() - 1)));
    // The search gives the next position kept when the selected one is gone, so the equality test
    // is needed to avoid selecting a neighbour.
    const auto stillSelected = std::lower_bound(rows.cbegin(), rows.cend(), selected);
    if (selected >= 0 && stillSelected != rows.cend() && *stillSelected == selected)
        FontList->setListIndex(int(stillSelected - rows.cbegin()));
}

// Drops the remembered answers, which came from the old function. The rows can change only if a
// kind filter is in force; otherwise Narrowed alone is emitted.
void ListFilters::setKinds(KindsOf kinds)
{
    m_kindsOf = std::move(kinds);
    m_kinds.clear();
    if (ListFiltered && Kinds.narrows()) {
        filterFontList();
        emit Changed();
    } else {
        emit Narrowed();
    }
}

// Leaves the likeness filter as it is; clearAll empties that one itself.
void ListFilters::setFilters(const KindFilter &kinds, bool onlyShowable, bool onlyStarred)
{
    Kinds = inOrder(kinds);
    {
        // One filtering for all three, below.
        const QSignalBlocker quietShowable(OnlyShowable);
        const QSignalBlocker quietStarred(OnlyStarred);
        OnlyShowable->setChecked(onlyShowable);
        OnlyStarred->setChecked(onlyStarred);
    }
    ListFilters_Click();
}

void ListFilters::setKindFilter(const KindFilter &kinds)
{
    setFilters(kinds, onlyShowable(), onlyStarred());
}

// An empty family turns the filter off. Otherwise the family itself is kept along with those
// alike, whether or not alike names it.
void ListFilters::setOnlyLike(const QString &family, const QStringList &alike)
{
    LikeFamily = family;
    LikeFamilies = family.isEmpty() ? QSet<QString>() : QSet<QString>(alike.cbegin(), alike.cend());
    if (!family.isEmpty())
        LikeFamilies.insert(family);
    ListFilters_Click();
}

void ListFilters::clearAll()
{
    // Emptied before setFilters, which ends in the filtering, so one pass clears everything.
    LikeFamily.clear();
    LikeFamilies.clear();
    setFilters({}, false, false);
}

// Remembers each answer until setKinds, including the answer that a family has no kinds, so
// m_kindsOf is not asked again for it. Null means not measured, or no function set yet. The
// pointer leads into the remembered answers: use it before asking about another family, as the
// callers here do, and do not keep it.
const FamilyKinds *ListFilters::kindsOf(const QString &family) const
{
    if (!m_kindsOf)
        return nullptr;
    auto found = m_kinds.find(family);
    if (found == m_kinds.end())
        found = m_kinds.insert(family, m_kindsOf(family));
    return found->has_value() ? &**found : nullptr;
}

bool ListFilters::passesKinds(const QString &family) const
{
    return passesKinds(Kinds, family);
}

// With a filter that narrows nothing, unmeasured families pass as well; with one that narrows,
// they fail.
bool ListFilters::passesKinds(const KindFilter &asked, const QString &family) const
{
    if (!asked.narrows())
        return true;
    // A family not measured (installed since) is not known to be any kind.
    const FamilyKinds *kinds = kindsOf(family);
    return kinds && asked.passes(*kinds);
}

// Works out, without changing the list, up to count families that would be in view if this kind
// filter were set and the other filters stayed. Fewer come back only when fewer pass in the whole
// base.
QStringList ListFilters::firstShownWith(const KindFilter &kinds, int count) const
{
    const KindFilter asked = inOrder(kinds);
    const QStringList fonts = allFonts();
    QList<int> base = BaseFonts;
    if (!ListFiltered) {
        base.resize(fonts.size());
        std::iota(base.begin(), base.end(), 0);
    }
    // As setFontListRows places them.
    const int top = ListFiltered ? ShownFonts.value(FontList->TopIndex(), 0) : FontList->TopIndex();
    // With base {0, 1, 2, 3, 4}, top 3, count 3 and every family passing, the first loop takes 3
    // and 4, and the second goes back for 2 and puts it in front, giving 2, 3, 4.
    const auto from = std::lower_bound(base.cbegin(), base.cend(), top);
    QStringList first;
    for (auto row = from; row != base.cend() && first.size() < count; ++row) {
        if (passesKinds(asked, fonts.at(*row)))
            first << fonts.at(*row);
    }
    // Near its end, the list scrolls no further than its last page.
    for (auto row = from; row != base.cbegin() && first.size() < count;) {
        // Steps back before reading, because the starting row was already tried by the loop above,
        // or is the end and cannot be read.
        --row;
        if (passesKinds(asked, fonts.at(*row)))
            first.prepend(fonts.at(*row));
    }
    return first;
}

void ListFilters::setDrawingAhead(std::function<int()> pageSize, DrawAhead drawAhead)
{
    m_pageSize = std::move(pageSize);
    m_drawAhead = std::move(drawAhead);
}

// Does nothing until setDrawingAhead has given both functions. The page size is asked for at each
// call, so a resized list is followed.
void ListFilters::drawAhead(const KindFilter &kinds, bool newRound)
{
    if (m_drawAhead && m_pageSize)
        m_drawAhead(firstShownWith(kinds, m_pageSize()), newRound);
}

// Counts, for each choice, the families it would keep with the other filters as they are. One pass
// over all the fonts lists the scripts and features at zero, so a choice stays listed when the
// filters leave it no family; a second pass over the base does the counting.
ListFilters::KindCounts ListFilters::kindCounts() const
{
    KindCounts counts;
    for (const FontClass fontClass : font_kinds::ChosenClasses)
        counts.classes[fontClass] = 0;
    const QStringList fonts = allFonts();
    for (const QString &family : fonts) {
        if (const FamilyKinds *kinds = kindsOf(family)) {
            for (const std::string &script : kinds->scripts)
                counts.scripts.try_emplace(script, 0);
            for (const std::string &tag : kinds->features)
                counts.features.try_emplace(tag, 0);
        }
    }
    // The facets whose choices are any of them count each choice with
    // their own set aside.
    KindFilter anyClass = Kinds;
    anyClass.classes.clear();
    KindFilter anyWeight = Kinds;
    anyWeight.weights.clear();
    KindFilter anyWidth = Kinds;
    anyWidth.widths.clear();
    // Each chosen value that some face of the family is nearest, once,
    // tallied by its place among them: a map's look-ups for every face of
    // every family would be most of the counting.
    const auto tally = [](const std::vector<int> &values, const std::vector<int> &chosen, int (*nearest)(double),
                          std::vector<int> &tallies) {
        // A bit for each place in chosen, so that list must be no longer than an unsigned has
        // bits. When two faces of a family are both nearest the choice at place 3, the first sets
        // bit 3 and the second is skipped, so the family adds one.
        unsigned seen = 0;
        for (const int value : values) {
            // A nearest value that is not among the chosen gives the list's size, which the bound
            // below rejects.
            const auto at = unsigned(std::find(chosen.begin(), chosen.end(), nearest(value)) - chosen.begin());
            if (at < tallies.size() && !(seen & (1u << at))) {
                seen |= 1u << at;
                ++tallies[at];
            }
        }
    };
    const std::vector<int> &weights = font_details::chosenWeights();
    const std::vector<int> &widths = font_details::chosenWidths();
    std::vector<int> weightTallies(weights.size());
    std::vector<int> widthTallies(widths.size());
    QList<int> base = BaseFonts;
    if (!ListFiltered) {
        base.resize(fonts.size());
        std::iota(base.begin(), base.end(), 0);
    }
    for (const int row : std::as_const(base)) {
        const FamilyKinds *kinds = kindsOf(fonts.at(row));
        if (!kinds)
            continue;
        // The look-up keeps a class outside ChosenClasses from being added to the map as a new
        // entry.
        if (anyClass.passes(*kinds) && counts.classes.count(kinds->fontClass))
            ++counts.classes[kinds->fontClass];
        if (anyWeight.passes(*kinds))
            tally(kinds->weights, weights, &font_details::nearestWeight, weightTallies);
        if (anyWidth.passes(*kinds))
            tally(kinds->widths, widths, &font_details::nearestWidth, widthTallies);
        // The remaining choices narrow further when added, since a font must meet all of them.
        // What one would keep is therefore counted among the families that pass the whole filter.
        if (!Kinds.passes(*kinds))
            continue;
        counts.monospace += kinds->monospace;
        counts.hasItalic += kinds->hasItalic;
        counts.variable += kinds->variable;
        counts.colour += kinds->colour;
        for (const std::string &script : kinds->scripts)
            ++counts.scripts[script];
        for (const std::string &tag : kinds->features)
            ++counts.features[tag];
    }
    // Each chosen value gets an entry, zero included.
    for (size_t i = 0; i < weights.size(); ++i)
        counts.weights[weights[i]] = weightTallies[i];
    for (size_t i = 0; i < widths.size(); ++i)
        counts.widths[widths[i]] = widthTallies[i];
    return counts;
}

int ListFilters::shownCount() const
{
    return FontList->ListCount();
}

// While filtered, the list box holds just the shown rows, so the total comes from the copy.
int ListFilters::totalCount() const
{
    return ListFiltered ? int(AllFonts.size()) : FontList->ListCount();
}

// A facet whose choices are alternatives gives one name, while scripts and features, which must
// all be met, give a name each. Classes Serif and Script with Monospace on give "Serif or Script",
// "Monospace".
QStringList ListFilters::filterNames() const
{
    QStringList names;
    // A facet's choices, any of which passes, in one name: "Serif or Script".
    const auto orWords = [&](const QStringList &words) {
        // Built up from the left, so three words become "A or B or C". An empty list gives an
        // empty string here and adds no name.
        QString said = words.value(0);
        for (qsizetype i = 1; i < words.size(); ++i) {
            //: Two choices of one filter, any of which a font may have: "Serif or Script".
            said = tr("%1 or %2").arg(said, words.at(i));
        }
        if (!words.isEmpty())
            names << said;
    };
    QStringList classes;
    for (const FontClass fontClass : Kinds.classes)
        classes << font_kinds::classWords(fontClass);
    orWords(classes);
    // The macro marks the words for translation and leaves them as they are; the tr call in the
    // loop translates them when the names are asked for.
    const std::pair<bool, const char *> kinds[] = {{Kinds.monospace, QT_TRANSLATE_NOOP("ListFilters", "Monospace")},
                                                   {Kinds.hasItalic, QT_TRANSLATE_NOOP("ListFilters", "Has Italic")},
                                                   {Kinds.variable, QT_TRANSLATE_NOOP("ListFilters", "Variable")},
                                                   {Kinds.colour, QT_TRANSLATE_NOOP("ListFilters", "Colour")}};
    for (const auto &[asked, words] : kinds) {
        if (asked)
            names << tr(words);
    }
    const auto anyOf = [&](const std::vector<int> &values, QString (*nameOf)(int)) {
        QStringList words;
        for (const int value : values)
            words << nameOf(value);
        orWords(words);
    };
    anyOf(Kinds.weights, &font_details::weightName);
    anyOf(Kinds.widths, &font_details::widthName);
    for (const std::string &script : Kinds.scripts)
        names << font_kinds::scriptWords(script);
    //: The filter on a feature, by its name: "Has Small Capitals".
    for (const std::string &tag : Kinds.features)
        names << tr("Has %1").arg(font_kinds::featureWords(tag));
    if (onlyShowable())
        names << tr("Can Show This Text");
    if (onlyStarred())
        names << tr("Starred");
    //: The filter that keeps the families most like this one in shape.
    if (!LikeFamily.isEmpty())
        names << tr("Like %1").arg(LikeFamily);
    return names;
}

// The total goes in through tr, which also picks the plural form by it. The other three go in by a
// single arg call, so a percent sign and digit within a name is not taken for a place to fill.
QString ListFilters::titleOf(const QString &program, int shown, int total, const QStringList &filters)
{
    if (filters.isEmpty())
        return program;
    const QLocale locale;
    //: The window's title while the list is filtered: "Typorium — 212 of 2,410 fonts: Serif, Monospace", %1
    //: the program's name, %2 the fonts shown, %3 the filters' names.
    return tr("%1 \u2014 %2 of %Ln fonts: %3", nullptr, total)
        .arg(program, locale.toString(shown), filters.join(QStringLiteral(", ")));
}
