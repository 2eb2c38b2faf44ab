#include "font_browser/list_filters.h"

#include "stars/starred_fonts.h"
#include "toolkit/events.h"
#include "toolkit/list_box.h"
#include "toolkit/menu_item.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>

ListFilters::ListFilters(toolkit::ListBox *list, const StarredFonts *stars, Showing showing, QObject *parent)
    : QObject(parent)
    , FontList(list)
    , Stars(stars)
    , m_showing(std::move(showing))
    , OnlyShowable(new QAction(QStringLiteral("&Only Fonts That Can Show This Text"), this))
    , OnlyStarred(new QAction(QStringLiteral("Only &Starred Fonts"), this))
{
    setObjectName(QStringLiteral("ListFilters"));
    OnlyShowable->setObjectName(QStringLiteral("OnlyShowable"));
    OnlyShowable->setCheckable(true);
    OnlyStarred->setObjectName(QStringLiteral("OnlyStarred"));
    OnlyStarred->setCheckable(true);
    using toolkit::on;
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

void ListFilters::addItems(QMenu &menu)
{
    toolkit::addSettingItem(menu, *OnlyShowable);
    QAction *starred = toolkit::addSettingItem(menu, *OnlyStarred);
    // One that is on can always be turned off.
    starred->setEnabled(Stars->isAvailable() || OnlyStarred->isChecked());
    if (!Stars->isAvailable()) {
        QAction *why = menu.addAction(QStringLiteral("Stars are unavailable: %1").arg(Stars->problem()));
        why->setObjectName(QStringLiteral("StarsUnavailable"));
        why->setEnabled(false);
    }
}

void ListFilters::OnlyShowable_Click()
{
    ListFilters_Click();
}

void ListFilters::OnlyStarred_Click()
{
    ListFilters_Click();
}

void ListFilters::ListFilters_Click()
{
    const bool filtering = OnlyShowable->isChecked() || OnlyStarred->isChecked();
    if (filtering && !ListFiltered) {
        AllFonts.clear();
        for (int row = 0; row < FontList->ListCount(); ++row)
            AllFonts << FontList->List(row);
        ShownFonts.resize(AllFonts.size());
        std::iota(ShownFonts.begin(), ShownFonts.end(), 0);
    }
    if (filtering) {
        ListFiltered = true;
        filterFontList();
    } else if (ListFiltered) {
        QList<int> every(AllFonts.size());
        std::iota(every.begin(), every.end(), 0);
        setFontListRows(every);
        AllFonts.clear();
        ShownFonts.clear();
        ListFiltered = false;
    }
    emit Changed();
}

void ListFilters::filterFontList()
{
    setFontListRows(passingRows());
}

QList<int> ListFilters::passingRows() const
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

void ListFilters::setAllFonts(const QStringList &fonts, const std::function<QString(const QString &)> &rowOf)
{
    const QString selected = FontList->ListIndex() >= 0 ? rowOf(FontList->List(FontList->ListIndex())) : QString();
    const QString top = FontList->ListCount() > 0 ? rowOf(FontList->List(FontList->TopIndex())) : QString();
    QStringList names;
    if (ListFiltered) {
        AllFonts = fonts;
        ShownFonts = passingRows();
        names.reserve(ShownFonts.size());
        for (const int row : std::as_const(ShownFonts))
            names << AllFonts.at(row);
    } else {
        names = fonts;
    }

    const QSignalBlocker quiet(FontList);
    FontList->replaceItems(names);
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
    const int selected = FontList->ListIndex() >= 0 ? ShownFonts.value(FontList->ListIndex(), -1) : -1;
    const int top = ShownFonts.value(FontList->TopIndex(), 0);
    QStringList names;
    names.reserve(rows.size());
    for (const int row : rows)
        names << AllFonts.at(row);

    const QSignalBlocker quiet(FontList);
    FontList->replaceItems(names);
    ShownFonts = rows;
    if (rows.isEmpty())
        return;
    const auto firstKept = std::lower_bound(rows.cbegin(), rows.cend(), top);
    FontList->setTopIndex(int(std::min(firstKept - rows.cbegin(), rows.size() - 1)));
    const auto stillSelected = std::lower_bound(rows.cbegin(), rows.cend(), selected);
    if (selected >= 0 && stillSelected != rows.cend() && *stillSelected == selected)
        FontList->setListIndex(int(stillSelected - rows.cbegin()));
}
