#pragma once

#include "toolkit/colours.h"

#include <QLineEdit>
#include <QPointer>

namespace toolkit {

// A single-line text box. Setting Text to a different value raises Change
// before the assignment returns; KeyDown is raised before the key changes
// anything; MaxLength limits what the user types or pastes, never what the
// program writes. Two options, off by default, give it the habits of other
// kinds of control: with StepKeys, Up and Down and each notch of the wheel
// raise StepUp or StepDown, as the arrows of a spin box do (KeyDown is
// raised first, as for every key); with ActsAsLink, a double-click selects
// no text and Enter or Space raises Activate, as on a link.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(const QString &name, QWidget *parent);

    QString Text() const { return text(); }
    // Hides QLineEdit::setText, which is not virtual: it skips a value that
    // is already the text (no Change), and a text the program writes is
    // never cut to MaxLength. Called through a QLineEdit pointer, Qt's own
    // runs instead.
    void setText(const QString &value);

    // The caret, or the start of the selection.
    int SelStart() const;
    // Moves the caret and selects nothing; clamped to the text.
    void setSelStart(int position);
    int SelLength() const { return selectedText().size(); }
    void setSelLength(int length);

    // setMaxLength hides QLineEdit::setMaxLength, which is not virtual: this
    // limit applies to typing and pasting only, and Qt's own (maxLength())
    // stays off. Called through a QLineEdit pointer, Qt's own runs instead.
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }
    // Colours from the desktop's scheme, kept as roles so that they follow
    // it when it changes: the values are taken from the window around the
    // box, whenever its colours or the box's change. A fore colour too faint
    // on the back colour gives way to the scheme's text colour for it
    // (readableTextColour).
    void setBackColor(SystemColour colour);
    void setForeColor(SystemColour colour);

    bool StepKeys() const { return m_stepKeys; }
    void setStepKeys(bool on) { m_stepKeys = on; }
    bool ActsAsLink() const { return m_actsAsLink; }
    void setActsAsLink(bool on) { m_actsAsLink = on; }

    bool writingFromProgram() const { return m_programWrite; }
    // The text as it stood before the edit under way (Qt validates an
    // edit after it has changed the text).
    const QString &textBeforeEdit() const { return m_textBeforeEdit; }

signals:
    void Change();
    void KeyDown(int key, Qt::KeyboardModifiers shift);
    void LostFocus();
    void DblClick();
    void StepUp();
    void StepDown();
    void Activate();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyColours();
    void watchParent();

    SystemColour m_backColor = SystemColour::Window;
    SystemColour m_foreColor = SystemColour::WindowText;
    bool m_ownColours = false;
    bool m_applyingColours = false;
    QPointer<QWidget> m_watchedParent;
    int m_maxLength = 0; // 0: no limit
    bool m_programWrite = false;
    QString m_textBeforeEdit;
    bool m_stepKeys = false;
    bool m_actsAsLink = false;
    // Wheel turns short of a notch (fine-grained wheels, touchpads), in
    // eighths of a degree.
    int m_wheelRemainder = 0;
};

} // namespace toolkit
