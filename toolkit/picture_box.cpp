/*
 * Paints an image unscaled from the widget's top left over the palette's base colour, optionally
 * resizing the widget to fit.
 */
#include "toolkit/picture_box.h"

#include <QPainter>

namespace toolkit {

PictureBox::PictureBox(const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_dc(*this, m_picture, QPalette::Base)
{
    setObjectName(name);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    if (m_autoSize)
        resize(m_picture.size());
    // A new picture of the same size causes no resize, so the repaint is requested here.
    update();
}

void PictureBox::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    // A null picture measures 0 by 0 and would collapse the widget.
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(backgroundRole()));
    painter.drawImage(0, 0, m_picture);
}

} // namespace toolkit
