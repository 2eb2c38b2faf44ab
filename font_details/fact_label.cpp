/*
 * Remembers the heights of the last few widths asked about, so that repeated layout passes need
 * not measure the text again, and drops them when text, font or style changes.
 */
#include "font_details/fact_label.h"

#include <QEvent>

FactLabel::FactLabel(const QString &text)
    : QLabel(text)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void FactLabel::setText(const QString &text)
{
    forgetHeights();
    QLabel::setText(text);
}

int FactLabel::heightForWidth(int width) const
{
    for (const Height &known : m_heights) {
        if (known.width == width)
            return known.height;
    }
    // Slots are filled in turn: a fifth width overwrites the oldest.
    Height &asked = m_heights[m_next];
    m_next = (m_next + 1) % m_heights.size();
    asked = {width, QLabel::heightForWidth(width)};
    return asked.height;
}

void FactLabel::changeEvent(QEvent *event)
{
    // What the text's height depends on besides the text itself.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        forgetHeights();
    QLabel::changeEvent(event);
}

void FactLabel::forgetHeights()
{
    m_heights.fill(Height());
}
