#include "toolkit/label.h"

#include "fonts/engine_cache.h"
#include "fonts/specimen_font.h"
#include "toolkit/failure.h"
#include "toolkit/screen.h"
#include "toolkit/units.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QMouseEvent>

namespace toolkit {

Label::Label(const QString &name, QWidget *parent, Scale scale)
    : QLabel(parent)
    , m_scale(scale)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setContentsMargins(0, 0, 0, 0);
    setBackColor(SystemColour::ButtonFace);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    fitCaption();
}

void Label::setFontName(const QString &family)
{
    setFont(fonts::inFamilyOnly(font(), family));
    // A screen reader says the text; this tells which font shows it.
    setAccessibleDescription(family);
}

void Label::setFontSize(double points)
{
    if (!fonts::isDrawableSize(points))
        refuse(QStringLiteral("%1.FontSize = %2: invalid property value").arg(objectName()).arg(points));
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

double Label::unitsPerPixelX() const
{
    return m_scale == Scale::Twips ? Screen::TwipsPerPixelX() : 1.0;
}

double Label::unitsPerPixelY() const
{
    return m_scale == Scale::Twips ? Screen::TwipsPerPixelY() : 1.0;
}

double Label::Left() const
{
    return x() * unitsPerPixelX();
}

double Label::Top() const
{
    return y() * unitsPerPixelY();
}

double Label::Width() const
{
    return width() * unitsPerPixelX();
}

double Label::Height() const
{
    return height() * unitsPerPixelY();
}

namespace {
int toPixels(double units, double unitsPerPixel)
{
    const double pixels = roundHalfEven(units / unitsPerPixel);
    if (!(pixels >= -QWIDGETSIZE_MAX && pixels <= QWIDGETSIZE_MAX))
        refuse(QStringLiteral("invalid position: %1").arg(units));
    return static_cast<int>(pixels);
}
} // namespace

void Label::setLeft(double left)
{
    move(toPixels(left, unitsPerPixelX()), y());
}

void Label::setTop(double top)
{
    move(x(), toPixels(top, unitsPerPixelY()));
}

void Label::setBackStyle(int style)
{
    if (style != 0 && style != 1)
        refuse(QStringLiteral("%1.BackStyle = %2: invalid property value").arg(objectName()).arg(style));
    m_backStyle = style;
    setAutoFillBackground(style == 1);
    // Text on the highlight colour takes the scheme's matching text colour,
    // so that it stays readable in dark schemes too.
    setForegroundRole(style == 1 && m_backColor == SystemColour::Highlight ? QPalette::HighlightedText
                                                                           : QPalette::WindowText);
}

void Label::setBackColor(SystemColour colour)
{
    m_backColor = colour;
    setBackgroundRole(paletteRole(colour));
    setBackStyle(m_backStyle);
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitCaption();
}

void Label::fitCaption()
{
    if (!m_autoSize)
        return;
    resize(sizeHint());
    // Measuring loaded the font's engine; keeping the font keeps it.
    fonts::keepLoaded(font());
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // However the font was set, the extent follows it.
    if (event->type() == QEvent::FontChange)
        fitCaption();
}

void Label::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        m_pressedAt = event->position().toPoint();
        m_dragged = false;
    }
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    if (!m_dragEnabled || !m_pressedAt || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->position().toPoint() - *m_pressedAt).manhattanLength() < QApplication::startDragDistance())
        return;
    m_pressedAt.reset();
    m_dragged = true;
    emit DragStart();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const bool dragged = m_dragged;
    m_pressedAt.reset();
    m_dragged = false;
    if (!dragged && rect().contains(event->position().toPoint()))
        emit Click();
}

void Label::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    emit ContextMenu(event->globalPos());
}

} // namespace toolkit
