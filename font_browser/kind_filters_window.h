#pragma once

#include "font_kinds/kind_filter.h"

#include <QList>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

class ListFilters;
class SpecimenStyleChoice;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTimer;

namespace font_kinds {
class SavedFilters;
}

// The Font Kinds panel: a small window beside the main one, open while the
// user likes, that sets the list's kind filter (ListFilters) by class (any
// of those checked), by the weights and the widths of the families' faces
// (a face of any of those checked), by monospace, italic, variable and
// colour, by the scripts the list's families have and by the OpenType
// features they have (all of those checked), each choice
// saying how many fonts it would keep with the other choices as they are.
// It also turns the list's other two filters on and off, clears them all,
// and saves the filters as a set with a name, to be chosen again later
// (font_kinds::SavedFilters). Until the fonts' kinds have been measured it
// says so, and only the other two filters can be set. Escape and Ctrl+W
// close it; Ctrl+Shift+F goes back to the main window, leaving it open.
// Given the user's choice of OpenType features and variable axes, it has a
// Features section beside the filters that sets them for every specimen.
// While it is open and the program idle, the first page of families that
// each choice in sight would show is drawn ahead, so that the click on it
// finds them drawn.
class KindFiltersWindow : public QWidget {
    Q_OBJECT
public:
    KindFiltersWindow(ListFilters *filters, QWidget *owner);
    KindFiltersWindow(ListFilters *filters, SpecimenStyleChoice *style, QWidget *owner);

    font_kinds::SavedFilters *savedFilters() const { return Saved; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Shows the filters as they are, with the counts of each choice.
    void refresh();
    void refreshSaved();
    // The kind filter the boxes ask for.
    font_kinds::KindFilter chosenKinds() const;
    void Choice_Toggled();
    // Each choice in sight, as the kind filter that a click on it would
    // set, those nearest the top first.
    std::vector<font_kinds::KindFilter> choicesInSight() const;
    // Starts a round of drawing ahead over the choices in sight.
    void drawAheadAnew();
    // Has the next of them drawn ahead, one an idle moment.
    void DrawAhead_Timer();
    void ScriptSearch_Change();
    void FeatureSearch_Change();
    void SavedSets_Activated(int index);
    void SaveSet_Click();
    void SaveSetName_Accepted(const QString &name);
    void DeleteSet_Click();
    void ClearAll_Click();
    void BackAction_Triggered();
    void CloseAction_Triggered();
    QWidget *makeFeatures();
    void Features_Changed();

    ListFilters *Filters;
    font_kinds::SavedFilters *Saved;

    std::map<font_kinds::FontClass, QCheckBox *> ClassChecks;
    // By font_details::chosenWeights' values, and chosenWidths'.
    std::map<int, QCheckBox *> WeightChecks;
    std::map<int, QCheckBox *> WidthChecks;
    QCheckBox *Monospace = nullptr;
    QCheckBox *HasItalic = nullptr;
    QCheckBox *Variable = nullptr;
    QCheckBox *Colour = nullptr;
    QCheckBox *ShowableCheck = nullptr;
    QCheckBox *StarredCheck = nullptr;
    QLineEdit *ScriptSearch = nullptr;
    // A checkable row a script, its ISO 15924 code as its data.
    QListWidget *Scripts = nullptr;
    // In place of the scripts while no family's are known.
    QLabel *NoScripts = nullptr;
    // The same for the OpenType features, their tags as data.
    QLineEdit *FeatureSearch = nullptr;
    QListWidget *HasFeatures = nullptr;
    QLabel *NoFeatures = nullptr;
    QLabel *Shown = nullptr;
    QComboBox *SavedSets = nullptr;
    QPushButton *SaveSet = nullptr;
    QPushButton *DeleteSet = nullptr;
    QLabel *SavedUnavailable = nullptr;
    QPushButton *ClearAll = nullptr;
    SpecimenStyleChoice *Style = nullptr;
    std::map<std::string, QCheckBox *> FeatureChecks;
    QComboBox *StylisticSet = nullptr;
    // By axis tag: whether it is set, and to what.
    struct AxisControl {
        QCheckBox *check;
        QSpinBox *value;
    };
    std::map<std::string, AxisControl> AxisControls;
    QTimer *DrawAhead = nullptr;
    std::vector<font_kinds::KindFilter> m_ahead;
    size_t m_aheadNext = 0;
};
