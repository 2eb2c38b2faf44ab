/*
 * Gives a Qt check box an integer Value and a caption that wraps and shrinks to fit. Each change
 * of state reaches Click through Qt's toggled signal. Painting takes two steps: the style draws
 * the box without text, then the caption is drawn over the full height.
 */
#include "toolkit/check_box.h"

#include "toolkit/failure.h"
#include "toolkit/font_fitting.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace toolkit {

CheckBox::CheckBox(const QString &name, const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{
    setObjectName(name);
    connect(this, &QCheckBox::toggled, this, &CheckBox::Click);
}

void CheckBox::setValue(int value)
{
    if (value != 0 && value != 1)
        refuse(QStringLiteral("%1.Value = %2: invalid property value").arg(objectName()).arg(value));
    // Setting the state it already has emits no toggled, and so no Click.
    setChecked(value == 1);
}

void CheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    style()->drawControl(QStyle::CE_CheckBox, &option, &painter, this);
    QStyleOptionButton textOption = option;
    textOption.text = caption;
    // The caption is put back only to ask the style where text begins; just the left edge is used.
    const QRect textArea = style()->subElementRect(QStyle::SE_CheckBoxContents, &textOption, this);
    const QRect wrapped(textArea.left(), 0, width() - textArea.left(), height());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    // The window's font where the caption fits the box; a smaller size of
    // it where it does not, rather than lines cut off.
    const int largest = font().pixelSize() > 0 ? font().pixelSize() : QFontMetrics(font()).height();
    // For a font sized in points pixelSize() is -1, so the search starts from its line height.
    painter.setFont(largestFitting(font(), largest, SmallestCaptionPixels, [&](const QFont &f) {
        return QFontMetrics(f).boundingRect(wrapped, flags, caption).height() <= height();
    }));
    style()->drawItemText(&painter, wrapped, flags, palette(), isEnabled(), caption, QPalette::WindowText);
}

bool CheckBox::hitButton(const QPoint &position) const
{
    return rect().contains(position);
}

} // namespace toolkit
