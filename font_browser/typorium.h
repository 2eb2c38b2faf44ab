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

#include "about/about_form.h"

class QAction;
class QMenu;

// The main window: the size and sample-text inputs, the font list and, in
// FontFrame, one specimen label per font laid out by ArrangeSpecimens.
class Typorium : public toolkit::Form {
    Q_OBJECT
public:
    Typorium();

    // Lays the specimens out for the current inputs, list position and
    // client size. Every event that changes what is shown ends here.
    void ArrangeSpecimens();

    toolkit::Int16 currentSize() const { return CurrentSize; }
    toolkit::Int16 labelsInUse() const { return LabelsInUse; }
    AboutForm *aboutForm() const { return m_about; }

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
    void FontList_ContextMenu(const QPoint &position);

    // "Only Fonts That Can Show This Text" (only_showable.cpp).
    void addOnlyShowableItem(QMenu &menu);
    void OnlyShowable_Click();
    void showOnlyShowable();
    void setFontListRows(const QList<int> &rows);

    void setSizeText(toolkit::Int16 size);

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

    // The accepted specimen size in points; 0 until start-up sets it.
    toolkit::Int16 CurrentSize = 0;
    // The size box's caret as it was when the last key went down in it.
    toolkit::Int16 SavedCaret = 0;
    // Specimens 0 to LabelsInUse - 1 are the ones the last layout placed.
    toolkit::Int16 LabelsInUse = 0;

    QPointer<AboutForm> m_about;

    // The list's context-menu item, checked while the list holds only the
    // fonts that can show the sample text.
    QAction *OnlyShowable = nullptr;
    // While it is checked: the rows the list held when it was checked, and
    // which of them it holds now, in order.
    QStringList AllFonts;
    QList<int> ShownFonts;
};
