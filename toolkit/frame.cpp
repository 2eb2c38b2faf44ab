#include "toolkit/frame.h"

#include "toolkit/failure.h"

namespace toolkit {

Frame::Frame(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
}

void Frame::setWidth(int width)
{
    if (width < 0)
        refuse(QStringLiteral("%1.Width = %2: invalid property value").arg(objectName()).arg(width));
    resize(width, height());
}

void Frame::setHeight(int height)
{
    if (height < 0)
        refuse(QStringLiteral("%1.Height = %2: invalid property value").arg(objectName()).arg(height));
    resize(width(), height);
}

void Frame::wheelEvent(QWheelEvent *event)
{
    // A turn that a label in the frame ignores comes here as well.
    event->accept();
    emit Wheel(*event);
}

} // namespace toolkit
