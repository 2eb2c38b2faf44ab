#pragma once

#include "font_browser/specimen_layout.h"
#include "toolkit/check_box.h"
#include "toolkit/command_button.h"
#include "toolkit/form.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/label_array.h"
#include "toolkit/list_box.h"
#include "toolkit/text_box.h"
#include "toolkit/units.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

#include "about/about_form.h"

namespace sheets {
struct Sheet;
}
namespace font_kinds {
class KindCorrections;
class KindsIndex;
enum class FontClass;
struct FamilyKinds;
} // namespace font_kinds

class FamilyRows;
class FindField;
class KindFiltersWindow;
class FontMenus;
class SheetAndCopyActions;
class SpecimenNames;
class SpecimenStyleChoice;
class ListFilters;
class StarredFonts;
class QMenu;
class QWheelEvent;
class QAction;

// The main window: the size and sample-text inputs, the font list and, in
// FontFrame, one specimen label per font laid out by ArrangeSpecimens.
class Typorium : public toolkit::Form {
    Q_OBJECT
public:
    Typorium();
    ~Typorium() override;

    // Lays the specimens out for the current inputs, list position and
    // client size. Every event that changes what is shown ends here.
    void ArrangeSpecimens();

    toolkit::Int16 currentSize() const { return CurrentSize; }
    toolkit::Int16 labelsInUse() const { return LabelsInUse; }
    AboutForm *aboutForm() const { return m_about; }

    // What the families are, measured in the background (main.cpp starts
    // it once the window is up). Until it is given and ready, a family's
    // kind is its correction alone, and no family has similar ones.
    void setKindsIndex(font_kinds::KindsIndex *kinds);

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload() override;

private:
    void FontList_Click();
    void FontList_Scroll();
    void CapFonts_Click();
    void FontText_Change();
    void FontText_LostFocus();
    void Labels_Click(int index);
    void AboutButton_Click();
    void FontSizeText_KeyDown();
    void FontSizeText_Change();
    void FontSizeText_LostFocus();
    void FontSizeUp_Click();
    void FontSizeDown_Click();

    // A filter of the list turned on or off (list_filters.h).
    void Filters_Changed();
    // Around the design: one row a family turned on or off (family_rows.h),
    // and the names above the specimens (specimen_names.h).
    void FamilyRows_Changed();
    void SpecimenNames_Changed();
    void SpecimenStyle_Changed();
    // Every specimen loaded so far shows its name or not, as the option is.
    void showSpecimenNames();

    // Around the design, in kind_filters.cpp: the Font Kinds panel, and the
    // filters that are on said in the window's title.
    void addKindFilters();
    void addKindFiltersItem(QMenu &menu);
    void showKindFilters();
    void Filters_Narrowed();

    // Around the design, in stars.cpp: starring fonts.
    void addStars();
    void addStarItem(QMenu &menu, const QString &family, bool withKey);
    void FontList_Star();
    void starFont(const QString &family, bool starred);
    void Stars_Changed();
    void Stars_NotKept(const QString &family, bool starred, const QString &why);

    // Around the design, in font_kinds_items.cpp: the user's corrections
    // of a family's kind ("Font Kind" in both menus, shown in the details
    // window), and "Show Similar Fonts" in both menus and the details
    // window.
    void addKindCorrections();
    void addFontKindMenu(QMenu &menu, const QString &family);
    void addShowSimilarItem(QMenu &menu, const QString &family);
    void correctClass(const QString &family, std::optional<font_kinds::FontClass> fontClass);
    void correctMonospace(const QString &family, bool monospace);
    void Corrections_Changed();
    void Corrections_NotKept(const QString &family, const QString &why);
    void Kinds_Ready();
    // The family's kind in words, as the details window shows it.
    QString kindWords(const QString &family) const;
    // What the index measured the family to be, before any correction.
    std::optional<font_kinds::FamilyKinds> measuredKinds(const QString &family) const;
    void showSimilar(const QString &family);
    // The families most like this one, most alike first.
    QStringList similarTo(const QString &family) const;
    void SimilarFonts_Picked(const QString &family);

    void setSizeText(toolkit::Int16 size);
    // Has the specimens `first` to `first + count - 1` drawn ahead, in the
    // chosen style, as the layout is about to show them
    // (arrange_specimens.cpp).
    void prepareSpecimens(int first, int count);
    // Has the specimens of these families drawn ahead in idle time, as the
    // first of a layout that may come would show them; and how many specimens
    // such a layout draws first (arrange_specimens.cpp).
    void prepareSpecimensAhead(const QStringList &families, bool newRound);
    int specimensOnPage() const;
    // The list row whose font specimen `index` shows.
    toolkit::Int16 specimenRow(int index) const { return toolkit::wrap16(FontList->TopIndex() + index); }

    // Around the design, in font_actions.cpp: a font's context menus, built
    // by FontMenus (font_menus.h), and copying and dragging its name.
    void addFontActions();
    void Labels_ContextMenu(int index, QPoint at);
    void Labels_DragStart(int index);
    void FontList_ContextMenu(int row, QPoint at);
    void FontList_CopyAsCss();

    // The families of the specimens shown, in their order, with their text
    // and size, for the sheet (sheet_actions.h).
    sheets::Sheet shownSheet() const;
    // Around the design, in show_details.cpp: a family's faces and facts in
    // a window of their own, from either menu or Ctrl+I in the list.
    void addShowDetailsKey();
    void addShowDetailsItem(QMenu &menu, const QString &family, bool withKey);
    void FontList_ShowDetails();
    void showDetails(const QString &family);

    // Around the design, in desktop_habits.cpp: the desktop's keys, the
    // wheel, the size box as a spin box, and finding a font by name.
    void addDesktopHabits();
    void FontFrame_Wheel(const QWheelEvent &turn);
    void FindAction_Triggered();
    void FontFind_Pick(int row);
    void ActualSizeAction_Triggered();
    void CloseAction_Triggered();

    // Controls, in the window's reading order.
    toolkit::Label *FontSizeLabel = nullptr;
    toolkit::TextBox *FontSizeText = nullptr;
    toolkit::CommandButton *FontSizeUp = nullptr;
    toolkit::CommandButton *FontSizeDown = nullptr;
    toolkit::TextBox *FontText = nullptr;
    toolkit::CheckBox *CapFonts = nullptr;
    toolkit::CommandButton *AboutButton = nullptr;
    toolkit::ListBox *FontList = nullptr;
    toolkit::Frame *FontFrame = nullptr;
    toolkit::LabelArray Labels;
    // Around the design: in FontFrame, in place of the specimens, while the
    // list's filters leave no font in it.
    toolkit::Label *NoFontPasses = nullptr;
    // Around the design: opens on Ctrl+F over the top of FontList.
    FindField *FontFind = nullptr;

    // The accepted specimen size in points; 0 until start-up sets it.
    toolkit::Int16 CurrentSize = 0;
    // The size box's caret as it was when the last key went down in it.
    toolkit::Int16 SavedCaret = 0;
    // Specimens 0 to LabelsInUse - 1 are the ones the last layout placed.
    toolkit::Int16 LabelsInUse = 0;

    QPointer<AboutForm> m_about;

    // The list's filters, which own its rows while one is on.
    ListFilters *Filters = nullptr;
    // The Font Kinds panel, once asked for.
    QPointer<KindFiltersWindow> KindFilters;
    // One row a family, over the filters' list; names above the specimens.
    FamilyRows *Rows = nullptr;
    SpecimenNames *Names = nullptr;
    // The features and weight the user chose for every specimen.
    SpecimenStyleChoice *Style = nullptr;
    // The specimens saved as a sheet or copied as a picture.
    SheetAndCopyActions *Sheets = nullptr;
    // The two context menus, built at each opening.
    std::unique_ptr<FontMenus> Menus;

    // The user's starred fonts.
    StarredFonts *Stars = nullptr;
    // The user's corrections of the measured kinds, and the measure.
    font_kinds::KindCorrections *Corrections = nullptr;
    QPointer<font_kinds::KindsIndex> m_kinds;
};
