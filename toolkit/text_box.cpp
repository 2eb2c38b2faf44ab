#include "toolkit/text_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>
#include <QWheelEvent>

#include <algorithm>

namespace toolkit {

namespace {

// Enforces the box's MaxLength on what the user types or pastes. Qt's own
// maxLength would also cut what the program writes, which the box must keep.
class TypingLimit : public QValidator {
public:
    explicit TypingLimit(TextBox *box)
        : QValidator(box)
        , m_box(box)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        const int limit = m_box->MaxLength();
        if (limit <= 0 || m_box->writingFromProgram())
            return Acceptable;
        // A text the program made longer than the limit may still be edited,
        // but typing never makes it longer than it was.
        const int allowed = std::max<int>(limit, m_box->textBeforeEdit().size());
        const int excess = static_cast<int>(input.size()) - allowed;
        if (excess > 0) {
            // The characters just inserted end at the caret: drop the last of them.
            const int from = std::max(0, pos - excess);
            input.remove(from, excess);
            pos = from;
        }
        return Acceptable;
    }

private:
    TextBox *m_box;
};

} // namespace

TextBox::TextBox(const QString &name, QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    setValidator(new TypingLimit(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &value) {
        m_textBeforeEdit = value;
        emit Change();
    });
}

void TextBox::setText(const QString &value)
{
    if (value == text())
        return;
    const bool outer = m_programWrite;
    m_programWrite = true;
    QLineEdit::setText(value);
    m_programWrite = outer;
}

int TextBox::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::setSelStart(int position)
{
    deselect();
    setCursorPosition(std::clamp<int>(position, 0, text().size()));
}

void TextBox::setSelLength(int length)
{
    const int start = SelStart();
    if (length <= 0) {
        setSelStart(start);
        return;
    }
    setSelection(start, std::min<int>(length, text().size() - start));
}

void TextBox::setBackColor(SystemColour colour)
{
    m_backColor = colour;
    m_ownColours = true;
    applyColours();
}

void TextBox::setForeColor(SystemColour colour)
{
    m_foreColor = colour;
    m_ownColours = true;
    applyColours();
}

void TextBox::applyColours()
{
    if (!m_ownColours)
        return;
    watchParent();
    // The scheme's colours, as the window around the box has them now, in
    // each colour group: some schemes colour inactive windows apart.
    const QPalette scheme = parentWidget() ? parentWidget()->palette() : QPalette();
    QPalette own = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        own.setColor(group, QPalette::Base, scheme.color(group, paletteRole(m_backColor)));
        own.setColor(group, QPalette::Text, readableTextColour(scheme, group, m_foreColor, m_backColor));
    }
    m_applyingColours = true;
    setPalette(own);
    m_applyingColours = false;
}

// The box's palette does not always change with its window's: a platform
// theme can give text boxes a palette of their own, which the box then
// takes instead of its window's, and which the theme sets before the windows
// take the new scheme. So the box also watches the window's palette.
void TextBox::watchParent()
{
    QWidget *parent = parentWidget();
    if (parent == m_watchedParent)
        return;
    if (m_watchedParent)
        m_watchedParent->removeEventFilter(this);
    m_watchedParent = parent;
    if (parent)
        parent->installEventFilter(this);
}

void TextBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    const bool recolour =
        (event->type() == QEvent::PaletteChange && !m_applyingColours) || event->type() == QEvent::ParentChange;
    if (recolour)
        applyColours();
}

bool TextBox::eventFilter(QObject *watched, QEvent *event)
{
    // The parent's new palette is in place by the time it hears of it.
    if (watched == m_watchedParent && event->type() == QEvent::PaletteChange)
        applyColours();
    return QLineEdit::eventFilter(watched, event);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    emit KeyDown(event->key(), event->modifiers());
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (m_stepKeys && plain && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        event->accept();
        if (event->key() == Qt::Key_Up)
            emit StepUp();
        else
            emit StepDown();
        return;
    }
    if (m_actsAsLink && plain &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        event->accept();
        emit Activate();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::wheelEvent(QWheelEvent *event)
{
    if (!m_stepKeys) {
        QLineEdit::wheelEvent(event);
        return;
    }
    event->accept();
    // A notch of a wheel is 15 degrees, 120 eighths.
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / 120;
    m_wheelRemainder -= notches * 120;
    for (int i = 0; i < notches; ++i)
        emit StepUp();
    for (int i = 0; i > notches; --i)
        emit StepDown();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Focus lent to a context menu or to another application is not
    // focus moving to another control of the window.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit LostFocus();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A link is opened, not edited: no word is selected.
    if (m_actsAsLink)
        event->accept();
    else
        QLineEdit::mouseDoubleClickEvent(event);
    emit DblClick();
}

} // namespace toolkit
