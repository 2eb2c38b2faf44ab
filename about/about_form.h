#pragma once

#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_box.h"

// The About window: the program's name, version and what it does, the
// signature tinted to the window's colours, and the project page address,
// which opens on a double-click, or Enter or Space when it has the focus.
class AboutForm : public toolkit::Form {
    Q_OBJECT
public:
    explicit AboutForm(QWidget *owner);

    // The project page: the host is a build setting.
    static QString projectAddress();

protected:
    void Form_Load() override;
    void Form_PaletteChange() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ProjectURL_DblClick();
    void CloseAction_Triggered();

    toolkit::Label *ProjectTitle = nullptr;
    toolkit::Label *Version = nullptr;
    toolkit::Label *ProjectDescription = nullptr;
    toolkit::PictureBox *Signature = nullptr;
    toolkit::TextBox *ProjectURL = nullptr;
};
