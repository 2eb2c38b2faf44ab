/*
 * Shows the list's filters as boxes and checklists, with how many fonts each choice would keep,
 * and sends what the user picks back to ListFilters. ListFilters holds the truth: a click gathers
 * the state of the boxes and calls setFilters, and its Narrowed signal runs refresh, which sets
 * the boxes, counts and saved sets to match. Refresh ends by starting a zero-interval timer that
 * has the results of the likely next clicks drawn ahead, one at a time. Saved sets and Clear All
 * go the same way round, through ListFilters. The optional features column stands apart and writes
 * straight to SpecimenStyleChoice.
 */
#include "font_browser/kind_filters_window.h"

#include "font_browser/list_filters.h"
#include "font_browser/specimen_style_choice.h"
#include "font_details/fact_words.h"
#include "font_kinds/kind_words.h"
#include "font_kinds/saved_filters.h"
#include "toolkit/events.h"
#include "toolkit/keys.h"
#include "toolkit/message_box.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <optional>

using font_kinds::FontClass;
using font_kinds::KindFilter;

namespace {

// The main window's key for this panel, which here goes back to it.
const QKeySequence PanelKey(Qt::CTRL | Qt::SHIFT | Qt::Key_F);

// Both places are filled by one arg call, so a percent sign within the words is not taken for a
// place marker. The number follows the default locale: 1234 becomes "1,234" in English.
QString counted(const QString &words, int count)
{
    //: A filter's choice with how many fonts it would keep: "Serif (212)".
    return QCoreApplication::translate("KindFiltersWindow", "%1 (%2)").arg(words, QLocale().toString(count));
}

// Comes without a label: the caller sets a fixed one, or refresh writes one with a count in it.
QCheckBox *newCheck(const QString &name, QWidget *parent)
{
    auto *check = new QCheckBox(parent);
    check->setObjectName(name);
    return check;
}

QPushButton *newButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Enter in the scripts' search field is not a click on any of them.
    button->setAutoDefault(false);
    return button;
}

// The filters of a set, to tell whether it is the one shown.
QStringList filtersOf(const font_kinds::SavedFilter &set)
{
    // The first line of the written form is left out, so it plays no part when refreshSaved
    // compares a named set with the current choice, which has no name.
    return font_kinds::SavedFilters::linesOf(set).mid(1);
}

// A searchable checklist of codes (scripts, feature tags), each its words
// with how many fonts it would keep, those asked for among them present
// among the families or not (a saved set's). Its rows are made anew only
// where the codes changed, so that a row keeps its place under the mouse.
void refreshChecklist(QListWidget *list, QLabel *none, const std::map<std::string, int> &counts,
                      const std::vector<std::string> &asked, QString (*wordsOf)(const std::string &))
{
    // try_emplace leaves a code that is already counted alone. With counts of 12 for one code and
    // a saved set asking for that code and another, the first keeps its 12 and the second is added
    // with 0, so that it can be seen and unchecked.
    std::map<std::string, int> every = counts;
    for (const std::string &code : asked)
        every.try_emplace(code, 0);
    struct Row {
        QString words;
        std::string code;
        int count;
    };
    QList<Row> rows;
    for (const auto &[code, count] : every)
        rows.append({wordsOf(code), code, count});
    // The map is in order of the codes, but the user reads the words, so the rows are sorted by
    // those in the locale's own order.
    std::sort(rows.begin(), rows.end(),
              [](const Row &a, const Row &b) { return a.words.localeAwareCompare(b.words) < 0; });

    // Setting an item's text or check state makes the list send itemChanged, which leads to
    // Choice_Toggled. Unblocked, filling the list would set the filters again from rows that are
    // half updated.
    const QSignalBlocker quiet(list);
    // The sizes are compared first, so that item(i) exists for each row the loop looks at. New
    // counts alone leave the codes equal, and the rows are then merely relabelled below.
    bool same = list->count() == rows.size();
    for (int i = 0; same && i < rows.size(); ++i)
        same = list->item(i)->data(Qt::UserRole).toString().toStdString() == rows.at(i).code;
    if (!same) {
        // Deletes the items, so no pointer to one may be kept from one refresh to the next; the
        // code in UserRole is what identifies a row.
        list->clear();
        for (const Row &row : rows) {
            auto *item = new QListWidgetItem(list);
            item->setData(Qt::UserRole, QString::fromStdString(row.code));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        }
    }
    for (int i = 0; i < rows.size(); ++i) {
        QListWidgetItem *item = list->item(i);
        item->setText(counted(rows.at(i).words, rows.at(i).count));
        // The check state comes from the filter asked for, not from what the row showed before, so
        // a row reused for the same code is corrected too.
        const bool checked = std::find(asked.begin(), asked.end(), rows.at(i).code) != asked.end();
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    none->setVisible(rows.isEmpty());
}

// Hides the rows that neither match the search by their words nor are
// their code; a checked row stays in sight whatever is searched for.
void searchChecklist(const QLineEdit *search, QListWidget *list)
{
    // A blank search is contained in any text, so it brings back every row.
    const QString wanted = search->text().trimmed();
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        // Trimmed like the search text, so that a code padded with spaces still equals what was
        // typed without them.
        const QString code = item->data(Qt::UserRole).toString().trimmed();
        // The text searched includes the count, so "12" also finds a row labelled with "(12)". The
        // code has to match as a whole, though in either case.
        const bool matches =
            item->text().contains(wanted, Qt::CaseInsensitive) || code.compare(wanted, Qt::CaseInsensitive) == 0;
        // Reads the check states, so it has to run after they are set; refresh calls it after
        // refreshChecklist for that reason.
        item->setHidden(item->checkState() != Qt::Checked && !matches);
    }
}

// The codes of the rows that show in the list, in its order.
std::vector<std::string> codesInSight(const QListWidget *list)
{
    std::vector<std::string> codes;
    if (!list->isVisible())
        return codes;
    // visualItemRect gives viewport coordinates, so the viewport's own rectangle is the one to
    // compare with. A row that is partly scrolled out still counts as in sight.
    const QRect seen = list->viewport()->rect();
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        if (!item->isHidden() && list->visualItemRect(item).intersects(seen))
            codes.push_back(item->data(Qt::UserRole).toString().toStdString());
    }
    return codes;
}

// The values with this one added, or taken away where it is among them.
template <class T>
std::vector<T> toggled(std::vector<T> values, const T &value)
{
    // Works on its own copy, so the caller's filter stays as it was. From {400, 700}, toggling 700
    // gives {400} and toggling 300 gives {400, 700, 300}: a new value goes last, unsorted. One
    // occurrence is erased, which is enough as long as the values hold no duplicates.
    const auto found = std::find(values.begin(), values.end(), value);
    if (found == values.end())
        values.push_back(value);
    else
        values.erase(found);
    return values;
}

// Goes through the whole list, including rows scrolled out of view, since a choice stays in force
// wherever the list stands. The codes come in the order of the rows, which is that of their words.
std::vector<std::string> checkedCodes(const QListWidget *list)
{
    std::vector<std::string> codes;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            codes.push_back(list->item(i)->data(Qt::UserRole).toString().toStdString());
    }
    return codes;
}

} // namespace

// A panel without a style choice has no features column.
KindFiltersWindow::KindFiltersWindow(ListFilters *filters, QWidget *owner)
    : KindFiltersWindow(filters, nullptr, owner)
{
}

// The panel is a window of its own but still a child of its owner, which therefore deletes it and
// is found again by parentWidget in BackAction_Triggered. Style may be null: makeFeatures is then
// skipped, and with it the connections that lead to Features_Changed, the other place that uses
// it. The widgets are all made before the connections, and the counted labels stay empty until the
// first refresh.
KindFiltersWindow::KindFiltersWindow(ListFilters *filters, SpecimenStyleChoice *style, QWidget *owner)
    : QWidget(owner, Qt::Window)
    , Filters(filters)
    , Saved(new font_kinds::SavedFilters(font_kinds::SavedFilters::defaultPath(), this))
    , Style(style)
    , DrawAhead(new QTimer(this))
{
    setObjectName(QStringLiteral("KindFiltersWindow"));
    //: The panel's title; %1 is the program's name.
    setWindowTitle(tr("Font Kinds \u2014 %1").arg(QStringLiteral("Typorium")));
    auto *layout = new QVBoxLayout(this);

    auto *classes = new QGroupBox(tr("Class (any of)"), this);
    auto *classColumn = new QVBoxLayout(classes);
    const std::pair<FontClass, const char *> classNames[] = {
        {FontClass::Serif, "ClassSerif"},         {FontClass::SansSerif, "ClassSansSerif"},
        {FontClass::SlabSerif, "ClassSlabSerif"}, {FontClass::Script, "ClassScript"},
        {FontClass::Display, "ClassDisplay"},     {FontClass::Symbol, "ClassSymbol"}};
    for (const auto &[fontClass, name] : classNames) {
        QCheckBox *check = newCheck(QLatin1String(name), classes);
        classColumn->addWidget(check);
        // refresh and chosenKinds walk this map rather than the layout, so a box missing from it
        // would get no label and its choice would be ignored.
        ClassChecks[fontClass] = check;
    }

    auto *kinds = new QGroupBox(tr("Kind (all of)"), this);
    auto *kindColumn = new QVBoxLayout(kinds);
    Monospace = newCheck(QStringLiteral("Monospace"), kinds);
    HasItalic = newCheck(QStringLiteral("HasItalic"), kinds);
    Variable = newCheck(QStringLiteral("Variable"), kinds);
    Colour = newCheck(QStringLiteral("Colour"), kinds);
    for (QCheckBox *check : {Monospace, HasItalic, Variable, Colour})
        kindColumn->addWidget(check);
    kindColumn->addStretch();

    // "Semi Bold" checked as WeightSemiBold.
    const auto valueChecks = [&](const QString &title, const QString &prefix, const std::vector<int> &values,
                                 QString (*nameOf)(int), std::map<int, QCheckBox *> &checks) {
        auto *box = new QGroupBox(title, this);
        auto *column = new QVBoxLayout(box);
        for (const int value : values) {
            QCheckBox *check = newCheck(prefix + nameOf(value).remove(u' '), box);
            column->addWidget(check);
            // The map passed in is the member WeightChecks or WidthChecks, so the box is reached
            // later by its value: 700, say, and not by its name.
            checks[value] = check;
        }
        column->addStretch();
        return box;
    };
    QGroupBox *weights = valueChecks(tr("Weight (any of)"), QStringLiteral("Weight"), font_details::chosenWeights(),
                                     &font_details::weightName, WeightChecks);
    QGroupBox *widths = valueChecks(tr("Width (any of)"), QStringLiteral("Width"), font_details::chosenWidths(),
                                    &font_details::widthName, WidthChecks);

    auto *list = new QGroupBox(tr("List", "the panel's group of the list's own filters"), this);
    auto *listColumn = new QVBoxLayout(list);
    ShowableCheck = newCheck(QStringLiteral("ShowableCheck"), list);
    ShowableCheck->setText(tr("Only Fonts That Can Show This Text"));
    StarredCheck = newCheck(QStringLiteral("StarredCheck"), list);
    StarredCheck->setText(tr("Only Starred Fonts"));
    listColumn->addWidget(ShowableCheck);
    listColumn->addWidget(StarredCheck);

    auto *scripts = new QGroupBox(tr("Scripts (all of)"), this);
    auto *scriptColumn = new QVBoxLayout(scripts);
    ScriptSearch = new QLineEdit(scripts);
    ScriptSearch->setObjectName(QStringLiteral("ScriptSearch"));
    ScriptSearch->setPlaceholderText(tr("Find a script"));
    ScriptSearch->setClearButtonEnabled(true);
    ScriptSearch->setAccessibleName(tr("Find a script"));
    Scripts = new QListWidget(scripts);
    Scripts->setObjectName(QStringLiteral("Scripts"));
    Scripts->setAccessibleName(tr("Scripts"));
    NoScripts = new QLabel(tr("No font's scripts are known."), scripts);
    NoScripts->setObjectName(QStringLiteral("NoScripts"));
    NoScripts->setAlignment(Qt::AlignCenter);
    // Hidden explicitly, so that showing the panel does not show it as well; refreshChecklist
    // brings it up when there are no rows.
    NoScripts->setVisible(false);
    scriptColumn->addWidget(ScriptSearch);
    scriptColumn->addWidget(Scripts);
    scriptColumn->addWidget(NoScripts);

    auto *features = new QGroupBox(tr("Has feature (all of)"), this);
    auto *featureColumn = new QVBoxLayout(features);
    FeatureSearch = new QLineEdit(features);
    FeatureSearch->setObjectName(QStringLiteral("FeatureSearch"));
    FeatureSearch->setPlaceholderText(tr("Find a feature"));
    FeatureSearch->setClearButtonEnabled(true);
    FeatureSearch->setAccessibleName(tr("Find a feature"));
    HasFeatures = new QListWidget(features);
    HasFeatures->setObjectName(QStringLiteral("HasFeatures"));
    HasFeatures->setAccessibleName(tr("Has feature"));
    NoFeatures = new QLabel(tr("No font's features are known."), features);
    NoFeatures->setObjectName(QStringLiteral("NoFeatures"));
    NoFeatures->setAlignment(Qt::AlignCenter);
    NoFeatures->setVisible(false);
    featureColumn->addWidget(FeatureSearch);
    featureColumn->addWidget(HasFeatures);
    featureColumn->addWidget(NoFeatures);

    auto *grid = new QGridLayout;
    grid->addWidget(classes, 0, 0);
    grid->addWidget(kinds, 0, 1);
    grid->addWidget(weights, 0, 2);
    grid->addWidget(scripts, 1, 0);
    auto *middle = new QVBoxLayout;
    middle->addWidget(list);
    // The stretch gives the spare height of this column to the feature list, which scrolls, and
    // not to the two boxes above it.
    middle->addWidget(features, 1);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(widths, 1, 2);
    // Beside the filters, so that they keep their height.
    if (Style)
        grid->addWidget(makeFeatures(), 0, 3, 2, 1);
    layout->addLayout(grid);

    Shown = new QLabel(this);
    Shown->setObjectName(QStringLiteral("Shown"));
    Shown->setWordWrap(true);
    layout->addWidget(Shown);

    auto *saved = new QHBoxLayout;
    auto *savedLabel = new QLabel(tr("Sa&ved filters:"), this);
    SavedSets = new QComboBox(this);
    SavedSets->setObjectName(QStringLiteral("SavedSets"));
    SavedSets->setPlaceholderText(tr("(none chosen)"));
    SavedSets->setMinimumContentsLength(16);
    savedLabel->setBuddy(SavedSets);
    SaveSet = newButton(QStringLiteral("SaveSet"), tr("&Save\u2026"), this);
    DeleteSet = newButton(QStringLiteral("DeleteSet"), tr("&Delete"), this);
    saved->addWidget(savedLabel);
    saved->addWidget(SavedSets, 1);
    saved->addWidget(SaveSet);
    saved->addWidget(DeleteSet);
    layout->addLayout(saved);
    SavedUnavailable = new QLabel(this);
    SavedUnavailable->setObjectName(QStringLiteral("SavedUnavailable"));
    SavedUnavailable->setWordWrap(true);
    // The text ends in a message from Saved; as plain text, a "<" in it is shown and not read as
    // markup.
    SavedUnavailable->setTextFormat(Qt::PlainText);
    layout->addWidget(SavedUnavailable);

    auto *buttons = new QHBoxLayout;
    ClearAll = newButton(QStringLiteral("ClearAll"), tr("C&lear All Filters"), this);
    QPushButton *close = newButton(QStringLiteral("CloseButton"), tr("Close"), this);
    buttons->addWidget(ClearAll);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    using toolkit::on;
    // toggled is sent for changes made by code as well as by the user, which is why refresh blocks
    // each box while setting it.
    for (const auto &[fontClass, check] : ClassChecks)
        on(check, &QCheckBox::toggled, this, "KindFilters.Class.Toggled", &KindFiltersWindow::Choice_Toggled);
    for (const auto *checks : {&WeightChecks, &WidthChecks}) {
        for (const auto &[value, check] : *checks)
            on(check, &QCheckBox::toggled, this, "KindFilters.Choice.Toggled", &KindFiltersWindow::Choice_Toggled);
    }
    for (QCheckBox *check : {Monospace, HasItalic, Variable, Colour, ShowableCheck, StarredCheck})
        on(check, &QCheckBox::toggled, this, "KindFilters.Choice.Toggled", &KindFiltersWindow::Choice_Toggled);
    // itemChanged also comes when a row's text changes, not just its check mark; refreshChecklist
    // keeps the list quiet while it writes both.
    on(Scripts, &QListWidget::itemChanged, this, "Scripts.ItemChanged", &KindFiltersWindow::Choice_Toggled);
    on(ScriptSearch, &QLineEdit::textChanged, this, "ScriptSearch.Change", &KindFiltersWindow::ScriptSearch_Change);
    on(HasFeatures, &QListWidget::itemChanged, this, "HasFeatures.ItemChanged", &KindFiltersWindow::Choice_Toggled);
    on(FeatureSearch, &QLineEdit::textChanged, this, "FeatureSearch.Change", &KindFiltersWindow::FeatureSearch_Change);
    // activated comes from the user's choice alone, so selecting the matching set in refreshSaved
    // does not apply that set again.
    on(SavedSets, &QComboBox::activated, this, "SavedSets.Activated", &KindFiltersWindow::SavedSets_Activated);
    on(SaveSet, &QPushButton::clicked, this, "SaveSet.Click", &KindFiltersWindow::SaveSet_Click);
    on(DeleteSet, &QPushButton::clicked, this, "DeleteSet.Click", &KindFiltersWindow::DeleteSet_Click);
    on(ClearAll, &QPushButton::clicked, this, "ClearAll.Click", &KindFiltersWindow::ClearAll_Click);
    on(close, &QPushButton::clicked, this, "CloseButton.Click", &KindFiltersWindow::CloseAction_Triggered);
    // Covers changes from this panel and from anywhere else that sets the filters, so the handlers
    // below need not update the boxes themselves.
    on(Filters, &ListFilters::Narrowed, this, "Filters.Narrowed", &KindFiltersWindow::refresh);
    // Whenever nothing else waits: a choice at a time.
    DrawAhead->setInterval(0);
    on(DrawAhead, &QTimer::timeout, this, "DrawAhead.Timer", &KindFiltersWindow::DrawAhead_Timer);
    on(Saved, &font_kinds::SavedFilters::Changed, this, "SavedFilters.Changed", &KindFiltersWindow::refreshSaved);
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself, so that key is listed
    // here with the others.
    on(toolkit::addKeyAction(this, QStringLiteral("CloseAction"),
                             toolkit::standardKeys(QKeySequence::Close, {Qt::CTRL | Qt::Key_W, Qt::Key_Escape})),
       &QAction::triggered, this, "CloseAction.Triggered", &KindFiltersWindow::CloseAction_Triggered);
    on(toolkit::addKeyAction(this, QStringLiteral("BackAction"), {PanelKey}), &QAction::triggered, this,
       "BackAction.Triggered", &KindFiltersWindow::BackAction_Triggered);
}

// Needs a Style, which the constructor checks before calling. The controls take their first state
// from it here; refresh does not touch them afterwards, so they follow the user's changes from
// then on.
QWidget *KindFiltersWindow::makeFeatures()
{
    auto *features = new QGroupBox(tr("Features (every specimen)"), this);
    features->setObjectName(QStringLiteral("Features"));
    auto *column = new QVBoxLayout(features);
    for (const SpecimenStyleChoice::Offered &offered : SpecimenStyleChoice::offered()) {
        QCheckBox *check = newCheck(QStringLiteral("Feature_%1").arg(QLatin1String(offered.tag)), features);
        check->setText(offered.name);
        // The minus marks a box that turns a feature off when checked: for the tag "liga" the tip
        // reads "-liga".
        check->setToolTip(offered.turnsOff ? QStringLiteral("-%1").arg(QLatin1String(offered.tag))
                                           : QLatin1String(offered.tag));
        check->setChecked(Style->isChosen(offered.tag));
        column->addWidget(check);
        FeatureChecks[offered.tag] = check;
    }
    auto *setRow = new QHBoxLayout;
    auto *setLabel = new QLabel(tr("Stylistic set:"), features);
    StylisticSet = new QComboBox(features);
    StylisticSet->setObjectName(QStringLiteral("StylisticSet"));
    // "None" takes index 0, so that the index of an entry is the number of its set, which is how
    // Features_Changed hands it to Style. Entry 3 is "Set 3 (ss03)" and entry 12 "Set 12 (ss12)",
    // the number padded to two digits in the tag. Anything added before or between these entries
    // would shift the sets.
    StylisticSet->addItem(tr("None", "no stylistic set"));
    for (int set = 1; set <= SpecimenStyleChoice::StylisticSets; ++set) {
        //: A stylistic set by its number, then its feature tag: "Set 3 (ss03)".
        StylisticSet->addItem(
            tr("Set %1 (%2)").arg(QString::number(set), QStringLiteral("ss%1").arg(set, 2, 10, QLatin1Char('0'))));
    }
    StylisticSet->setCurrentIndex(Style->stylisticSet());
    setLabel->setBuddy(StylisticSet);
    setRow->addWidget(setLabel);
    setRow->addWidget(StylisticSet, 1);
    column->addLayout(setRow);
    // An axis's box and its value, each row named by the axis: WidthCheck
    // and Width.
    auto *axisRows = new QGridLayout;
    for (const SpecimenStyleChoice::OfferedAxis &offered : SpecimenStyleChoice::offeredAxes()) {
        const QString named = QLatin1String(offered.objectName);
        QCheckBox *check = newCheck(named + QStringLiteral("Check"), features);
        check->setText(tr("%1 axis:").arg(offered.name));
        check->setToolTip(offered.tip);
        auto *value = new QSpinBox(features);
        value->setObjectName(named);
        value->setAccessibleName(tr("%1 axis").arg(offered.name));
        // The range goes before the value: a new QSpinBox allows 0 to 99, and setValue(300) would
        // be cut to 99.
        value->setRange(offered.lowest, offered.highest);
        value->setSingleStep(offered.step);
        value->setSuffix(offered.unit);
        // An axis that is not set has no value of its own; its spin box then shows the offered
        // starting value, greyed, beside an empty check box.
        const std::optional<int> set = Style->axis(offered.tag);
        value->setValue(set.value_or(offered.shown));
        check->setChecked(set.has_value());
        value->setEnabled(check->isChecked());
        // Read once, before either widget is added: adding the check box makes the grid grow, and
        // a second call would put the spin box a row lower.
        const int row = axisRows->rowCount();
        axisRows->addWidget(check, row, 0);
        axisRows->addWidget(value, row, 1);
        AxisControls[offered.tag] = {check, value};
    }
    // An empty third column takes the spare width, so the spin boxes stay next to their labels.
    axisRows->setColumnStretch(2, 1);
    column->addLayout(axisRows);
    column->addStretch();

    using toolkit::on;
    // Connected last, once the controls hold their first values. Earlier, the first setChecked
    // would have run Features_Changed and written the unfinished state of the other controls over
    // what Style holds.
    for (const auto &[tag, check] : FeatureChecks)
        on(check, &QCheckBox::toggled, this, "Features.Toggled", &KindFiltersWindow::Features_Changed);
    on(StylisticSet, &QComboBox::currentIndexChanged, this, "StylisticSet.Changed",
       &KindFiltersWindow::Features_Changed);
    for (const auto &[tag, axis] : AxisControls) {
        on(axis.check, &QCheckBox::toggled, this, "AxisCheck.Toggled", &KindFiltersWindow::Features_Changed);
        on(axis.value, &QSpinBox::valueChanged, this, "Axis.Changed", &KindFiltersWindow::Features_Changed);
    }
    return features;
}

void KindFiltersWindow::Features_Changed()
{
    // Each change sets the whole choice, once the boxes stand as the user
    // left them.
    for (const auto &[tag, check] : FeatureChecks)
        Style->choose(tag.c_str(), check->isChecked());
    // The index is the set's number, with 0 for none, by the order in which makeFeatures adds the
    // entries.
    Style->setStylisticSet(StylisticSet->currentIndex());
    for (const auto &[tag, axis] : AxisControls) {
        axis.value->setEnabled(axis.check->isChecked());
        // Unchecking clears the axis in Style but leaves the number in the spin box. An axis at 75
        // goes to no value when unchecked and back to 75 when checked again.
        Style->setAxis(tag.c_str(), axis.check->isChecked() ? std::optional<int>(axis.value->value()) : std::nullopt);
    }
}

// Qt marks a widget visible before it sends the show event, so the isVisible test at the top of
// refresh already passes here.
void KindFiltersWindow::showEvent(QShowEvent *event)
{
    // What changed while it was closed: it is not counted then.
    refresh();
    QWidget::showEvent(event);
}

// Brings the filter controls into line with Filters. Signals are blocked around each change:
// otherwise the first setChecked would run Choice_Toggled while later boxes still stood as before,
// and that mixture would be sent back as the user's choice. If a saved set asks for Serif and
// weight 700, checking Serif would at once set a filter without the 700.
void KindFiltersWindow::refresh()
{
    // Counted when shown; a closed panel waits for its next showing.
    if (!isVisible())
        return;
    const bool known = Filters->hasKinds();
    const KindFilter &asked = Filters->kindFilter();
    const ListFilters::KindCounts counts = Filters->kindCounts();
    for (const auto &[fontClass, check] : ClassChecks) {
        const QSignalBlocker quiet(check);
        // at() throws for a class without an entry, so kindCounts has to give a count for each
        // class that has a box, be it 0. The weights and widths below are looked up with find
        // instead, and may be left out.
        check->setText(counted(font_kinds::classWords(fontClass), counts.classes.at(fontClass)));
        check->setChecked(std::find(asked.classes.begin(), asked.classes.end(), fontClass) != asked.classes.end());
        // The kind choices wait for the kinds to be known, and so do the checklists further down.
        check->setEnabled(known);
    }
    // Weights and widths differ in their data but not in their handling, so one loop serves both.
    // The members are references and pointers into the filter, the counts and this panel, which
    // all outlast the loop.
    const struct {
        const std::map<int, QCheckBox *> &checks;
        const std::vector<int> &asked;
        const std::map<int, int> &counts;
        QString (*nameOf)(int);
    } facets[] = {{WeightChecks, asked.weights, counts.weights, &font_details::weightName},
                  {WidthChecks, asked.widths, counts.widths, &font_details::widthName}};
    for (const auto &facet : facets) {
        for (const auto &[value, check] : facet.checks) {
            const QSignalBlocker quiet(check);
            const auto count = facet.counts.find(value);
            // A value that no counted font has may be absent from the map, and is then shown with
            // "(0)".
            check->setText(counted(facet.nameOf(value), count == facet.counts.end() ? 0 : count->second));
            check->setChecked(std::find(facet.asked.begin(), facet.asked.end(), value) != facet.asked.end());
            check->setEnabled(known);
        }
    }
    // QT_TR_NOOP just marks the words for the translators; the tr call in the loop looks them up,
    // so a name added here needs the mark to be translated.
    const struct {
        QCheckBox *check;
        const char *words;
        bool asked;
        int count;
    } kinds[] = {{Monospace, QT_TR_NOOP("Monospace"), asked.monospace, counts.monospace},
                 {HasItalic, QT_TR_NOOP("Has Italic"), asked.hasItalic, counts.hasItalic},
                 {Variable, QT_TR_NOOP("Variable"), asked.variable, counts.variable},
                 {Colour, QT_TR_NOOP("Colour"), asked.colour, counts.colour}};
    for (const auto &kind : kinds) {
        const QSignalBlocker quiet(kind.check);
        kind.check->setText(counted(tr(kind.words), kind.count));
        kind.check->setChecked(kind.asked);
        kind.check->setEnabled(known);
    }
    {
        const QSignalBlocker quietShowable(ShowableCheck);
        const QSignalBlocker quietStarred(StarredCheck);
        // Neither of these two boxes waits for the kinds to be known, since they do not filter by
        // them.
        ShowableCheck->setChecked(Filters->onlyShowable());
        StarredCheck->setChecked(Filters->onlyStarred());
        // One that is on can always be turned off.
        StarredCheck->setEnabled(Filters->canOnlyStar() || Filters->onlyStarred());
    }
    refreshChecklist(Scripts, NoScripts, counts.scripts, asked.scripts, &font_kinds::scriptWords);
    // Rows made anew start out visible, and a row may have lost its check mark, so the search has
    // to be applied again after each refill.
    ScriptSearch_Change();
    refreshChecklist(HasFeatures, NoFeatures, counts.features, asked.features, &font_kinds::featureWords);
    FeatureSearch_Change();
    for (QWidget *choice : std::initializer_list<QWidget *>{Scripts, ScriptSearch, HasFeatures, FeatureSearch})
        choice->setEnabled(known);

    const QLocale locale;
    // tr fills in %Ln with the total and arg then fills in %1, giving "212 of 1,480 fonts shown."
    // in English. The plural form follows the total, not the number shown.
    QString shown =
        Filters->isFiltering()
            ? tr("%1 of %Ln fonts shown.", nullptr, Filters->totalCount()).arg(locale.toString(Filters->shownCount()))
            : tr("All %Ln fonts shown.", nullptr, Filters->totalCount());
    if (!known)
        shown += u' ' + tr("The fonts' kinds are being measured; their choices wait until then.");
    Shown->setText(shown);
    ClearAll->setEnabled(Filters->isFiltering());
    // Which saved set matches depends on the filters, so the choice in that box is worked out
    // again with them.
    refreshSaved();

    // Comes last, since what is drawn ahead depends on which boxes are checked, enabled and in
    // sight.
    drawAheadAnew();
}

void KindFiltersWindow::drawAheadAnew()
{
    // The next click's families, whichever choice it is, drawn ahead anew.
    m_ahead.clear();
    // Zero is what tells DrawAhead_Timer that a new round begins. The choices are not gathered
    // yet, just the old ones dropped, and start() sets a running timer going again. When the test
    // below fails, a timer still running stops itself at its next tick.
    m_aheadNext = 0;
    if (isVisible() && Filters->hasKinds())
        DrawAhead->start();
}

// Gives one filter for each kind choice the user could click now: the current choice with that one
// changed. With only Serif checked, the entry for Serif has no class and the entry for Script has
// both. The two boxes of the List group are not among them, as a KindFilter does not hold their
// state.
std::vector<KindFilter> KindFiltersWindow::choicesInSight() const
{
    const KindFilter now = chosenKinds();
    std::vector<KindFilter> choices;
    // Changes a fresh copy each time, so the choices do not build on one another. It calls the
    // change at once, which is why the lambdas for scripts and features may capture their code by
    // reference.
    const auto offer = [&](const QWidget *choice, auto change) {
        if (choice->isVisible() && choice->isEnabled()) {
            KindFilter chosen = now;
            change(chosen);
            choices.push_back(std::move(chosen));
        }
    };
    // The capture names a new variable because a structured binding cannot be captured directly
    // before C++20.
    for (const auto &[fontClass, check] : ClassChecks)
        offer(check, [fontClass = fontClass](KindFilter &kinds) { kinds.classes = toggled(kinds.classes, fontClass); });
    // Pairs each box with the member it stands for, so that one lambda can flip whichever of the
    // four it is given.
    const std::pair<const QCheckBox *, bool KindFilter::*> kinds[] = {{Monospace, &KindFilter::monospace},
                                                                      {HasItalic, &KindFilter::hasItalic},
                                                                      {Variable, &KindFilter::variable},
                                                                      {Colour, &KindFilter::colour}};
    for (const auto &[check, kind] : kinds)
        offer(check, [kind = kind](KindFilter &chosen) { chosen.*kind = !(chosen.*kind); });
    for (const auto &[weight, check] : WeightChecks)
        offer(check, [weight = weight](KindFilter &kinds) { kinds.weights = toggled(kinds.weights, weight); });
    for (const auto &[width, check] : WidthChecks)
        offer(check, [width = width](KindFilter &kinds) { kinds.widths = toggled(kinds.widths, width); });
    // Only the rows in the viewport are offered, which bounds the work when the list of scripts is
    // long.
    for (const std::string &script : codesInSight(Scripts))
        offer(Scripts, [&script](KindFilter &kinds) { kinds.scripts = toggled(kinds.scripts, script); });
    for (const std::string &tag : codesInSight(HasFeatures))
        offer(HasFeatures, [&tag](KindFilter &kinds) { kinds.features = toggled(kinds.features, tag); });
    return choices;
}

void KindFiltersWindow::DrawAhead_Timer()
{
    // The choices are taken at the first idle moment after a refresh, the
    // panel laid out by then, and after the layout of the click that made
    // it, which has taken what it wanted; the first of the new round lets
    // go of the rest of the last one.
    if (!isVisible() || !Filters->hasKinds()) {
        DrawAhead->stop();
        return;
    }
    // Must be read before the index moves on below. With three choices, ticks one to three pass
    // entries 0, 1 and 2, the first of them as a new round, and the fourth tick stops the timer.
    const bool newRound = m_aheadNext == 0;
    if (newRound)
        m_ahead = choicesInSight();
    // Also ends a round that found no choices, where the index is still 0 and the list empty.
    if (m_aheadNext >= m_ahead.size()) {
        DrawAhead->stop();
        return;
    }
    // One choice a tick, then back to the event loop, so that input is handled between two
    // drawings.
    Filters->drawAhead(m_ahead[m_aheadNext++], newRound);
}

// Runs when the user types and at the end of each refill. Hiding rows leaves their check marks
// alone, so the filters do not change.
void KindFiltersWindow::ScriptSearch_Change()
{
    searchChecklist(ScriptSearch, Scripts);
}

void KindFiltersWindow::FeatureSearch_Change()
{
    searchChecklist(FeatureSearch, HasFeatures);
}

// Refills the box of saved sets and picks the one whose filters are those now in force, whether it
// was chosen there or put together by hand. Runs when the filters change and when the saved sets
// do.
void KindFiltersWindow::refreshSaved()
{
    const QSignalBlocker quiet(SavedSets);
    SavedSets->clear();
    // The current choice is put in the form of a set without a name, so that filtersOf can be
    // applied to both sides.
    font_kinds::SavedFilter now;
    now.kinds = Filters->kindFilter();
    now.onlyShowable = Filters->onlyShowable();
    now.onlyStarred = Filters->onlyStarred();
    int current = -1;
    for (const font_kinds::SavedFilter &set : Saved->sets()) {
        // The count before addItem is the index this set is about to get: a match on the third set
        // gives 2. The test for a negative value lets the first of several equal sets win.
        if (current < 0 && filtersOf(set) == filtersOf(now))
            current = SavedSets->count();
        SavedSets->addItem(set.name);
    }
    // With no match this is -1, and the box shows its placeholder text.
    SavedSets->setCurrentIndex(current);
    const bool usable = Saved->isAvailable() && Filters->hasKinds();
    SavedSets->setEnabled(usable && SavedSets->count() > 0);
    SaveSet->setEnabled(usable);
    // Deleting needs a current set as well, since that is the one DeleteSet_Click removes.
    DeleteSet->setEnabled(usable && current >= 0);
    SavedUnavailable->setVisible(!Saved->isAvailable());
    SavedUnavailable->setText(tr("Saved filters are unavailable: %1").arg(Saved->problem()));
}

// Reads the controls, not Filters, so it is right only while they agree with it; refresh sees to
// that after each change. Weights and widths come in ascending order, as their maps are keyed by
// number. A group with nothing checked gives an empty vector.
KindFilter KindFiltersWindow::chosenKinds() const
{
    KindFilter kinds;
    for (const auto &[fontClass, check] : ClassChecks) {
        if (check->isChecked())
            kinds.classes.push_back(fontClass);
    }
    for (const auto &[weight, check] : WeightChecks) {
        if (check->isChecked())
            kinds.weights.push_back(weight);
    }
    for (const auto &[width, check] : WidthChecks) {
        if (check->isChecked())
            kinds.widths.push_back(width);
    }
    kinds.monospace = Monospace->isChecked();
    kinds.hasItalic = HasItalic->isChecked();
    kinds.variable = Variable->isChecked();
    kinds.colour = Colour->isChecked();
    kinds.scripts = checkedCodes(Scripts);
    kinds.features = checkedCodes(HasFeatures);
    return kinds;
}

// Whichever control changed, the whole choice is sent and not the difference, so one handler
// serves the boxes and both checklists.
void KindFiltersWindow::Choice_Toggled()
{
    // The list is filtered anew, and its Narrowed brings the counts here.
    Filters->setFilters(chosenKinds(), ShowableCheck->isChecked(), StarredCheck->isChecked());
}

void KindFiltersWindow::SavedSets_Activated(int index)
{
    // Looked up by name, not by index. A set that is no longer found leaves the filters as they
    // are.
    const std::optional<font_kinds::SavedFilter> set = Saved->named(SavedSets->itemText(index));
    if (set)
        Filters->setFilters(set->kinds, set->onlyShowable, set->onlyStarred);
}

void KindFiltersWindow::SaveSet_Click()
{
    // Open over the panel, which waits for it without stopping the program.
    auto *ask = new QInputDialog(this);
    ask->setObjectName(QStringLiteral("SaveSetName"));
    // The dialog is made anew for each click and deletes itself, so nothing here may hold on to it
    // after it closes.
    ask->setAttribute(Qt::WA_DeleteOnClose);
    ask->setWindowTitle(tr("Save Filters"));
    ask->setLabelText(tr("Name of these filters (a saved set of the same name is replaced):"));
    // When the filters in force are a saved set, its name is offered; otherwise the field starts
    // empty.
    ask->setTextValue(SavedSets->currentIndex() >= 0 ? SavedSets->currentText() : QString());
    // Sent when the dialog is accepted, so cancelling saves nothing.
    toolkit::on(ask, &QInputDialog::textValueSelected, this, "SaveSetName.Accepted",
                &KindFiltersWindow::SaveSetName_Accepted);
    ask->open();
}

void KindFiltersWindow::SaveSetName_Accepted(const QString &name)
{
    font_kinds::SavedFilter set;
    set.name = name.trimmed();
    // The filters are read when the name is accepted, not when the dialog opened, and from Filters
    // instead of the boxes.
    set.kinds = Filters->kindFilter();
    set.onlyShowable = Filters->onlyShowable();
    set.onlyStarred = Filters->onlyStarred();
    // An empty answer means the set was saved; otherwise it is the reason, shown under the
    // message. The box of saved sets is left alone here, as refreshSaved fills it when Saved
    // reports a change.
    if (const QString why = Saved->save(set); !why.isEmpty())
        toolkit::openWarning(this, QStringLiteral("FiltersNotSaved"), QStringLiteral("Typorium"),
                             tr("The filters \"%1\" could not be saved.").arg(set.name), why);
}

void KindFiltersWindow::DeleteSet_Click()
{
    const QString name = SavedSets->currentText();
    // With nothing current the text is empty and there is no set to remove.
    if (SavedSets->currentIndex() < 0)
        return;
    // Removes the saved set alone: the filters it stood for stay on, and the boxes stay checked.
    if (const QString why = Saved->remove(name); !why.isEmpty())
        toolkit::openWarning(this, QStringLiteral("FiltersNotDeleted"), QStringLiteral("Typorium"),
                             tr("The filters \"%1\" could not be deleted.").arg(name), why);
}

// The boxes are not touched here; they follow when Narrowed runs refresh.
void KindFiltersWindow::ClearAll_Click()
{
    Filters->clearAll();
}

void KindFiltersWindow::BackAction_Triggered()
{
    // A panel made without an owner has nowhere to go back to.
    if (QWidget *owner = parentWidget()) {
        owner->activateWindow();
        owner->raise();
    }
}

void KindFiltersWindow::CloseAction_Triggered()
{
    // Closing hides the panel and keeps its controls for the next showing, when showEvent brings
    // them up to date. It comes first, so that activating the owner is the last thing done.
    // Drawing ahead needs no stop here, as its next tick finds the panel hidden and ends it.
    close();
    BackAction_Triggered();
}
