#include "font_browser/find_field.h"
#include "font_browser/typorium.h"

#include "toolkit/events.h"
#include "toolkit/keys.h"

#include <QAction>

void Typorium::addDesktopHabits()
{
    using toolkit::addKeyAction;
    using toolkit::on;
    using toolkit::standardKeys;

    // The size box and its buttons as a spin box: the same handlers, so
    // that the size rule judges every step.
    FontSizeText->setStepKeys(true);
    on(FontSizeText, &toolkit::TextBox::StepUp, this, "FontSizeText.StepUp", &Typorium::FontSizeUp_Click);
    on(FontSizeText, &toolkit::TextBox::StepDown, this, "FontSizeText.StepDown", &Typorium::FontSizeDown_Click);
    FontSizeUp->setAutoRepeat(true);
    FontSizeDown->setAutoRepeat(true);

    on(FontFrame, &toolkit::Frame::Wheel, this, "FontFrame.Wheel", &Typorium::FontFrame_Wheel);

    FontFind = new FindField(QStringLiteral("FontFind"), FontList, this);
    on(FontFind, &FindField::Pick, this, "FontFind.Pick", &Typorium::FontFind_Pick);

    const QKeySequence ctrl0(Qt::CTRL | Qt::Key_0);
    const QKeySequence ctrlEqual(Qt::CTRL | Qt::Key_Equal);
    const QKeySequence ctrlQ(Qt::CTRL | Qt::Key_Q);
    const QKeySequence ctrlW(Qt::CTRL | Qt::Key_W);
    on(addKeyAction(this, QStringLiteral("FindAction"), standardKeys(QKeySequence::Find)), &QAction::triggered, this,
       "FindAction.Triggered", &Typorium::FindAction_Triggered);
    on(addKeyAction(this, QStringLiteral("ZoomInAction"), standardKeys(QKeySequence::ZoomIn, {ctrlEqual})),
       &QAction::triggered, this, "ZoomInAction.Triggered", &Typorium::FontSizeUp_Click);
    on(addKeyAction(this, QStringLiteral("ZoomOutAction"), standardKeys(QKeySequence::ZoomOut)), &QAction::triggered,
       this, "ZoomOutAction.Triggered", &Typorium::FontSizeDown_Click);
    on(addKeyAction(this, QStringLiteral("ActualSizeAction"), {ctrl0}), &QAction::triggered, this,
       "ActualSizeAction.Triggered", &Typorium::ActualSizeAction_Triggered);
    // Closing this window ends the program, so Quit closes it too, from
    // whichever window has the focus.
    on(addKeyAction(this, QStringLiteral("QuitAction"), standardKeys(QKeySequence::Quit, {ctrlQ}),
                    Qt::ApplicationShortcut),
       &QAction::triggered, this, "QuitAction.Triggered", &Typorium::CloseAction_Triggered);
    on(addKeyAction(this, QStringLiteral("CloseAction"), standardKeys(QKeySequence::Close, {ctrlW})),
       &QAction::triggered, this, "CloseAction.Triggered", &Typorium::CloseAction_Triggered);
}

void Typorium::FontFrame_Wheel(const QWheelEvent &turn)
{
    FontList->scrollLikeWheel(turn);
}

void Typorium::FindAction_Triggered()
{
    FontFind->open();
}

void Typorium::FontFind_Pick(int row)
{
    // As every selection does, this lays the specimens out from the list's
    // first visible row with the found font's highlighted.
    FontList->setListIndex(row);
}

void Typorium::ActualSizeAction_Triggered()
{
    // Through the size box, whose rule then applies as to any text.
    setSizeText(DesignSize);
}

void Typorium::CloseAction_Triggered()
{
    close();
}
