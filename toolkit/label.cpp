#include "toolkit/label.h"

#include "toolkit/failure.h"
#include "toolkit/screen.h"
#include "toolkit/tool_tip.h"
#include "toolkit/units.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace toolkit {

namespace {

// What an accessibility client reads of a label with a describer: what
// Qt's own interface for a plain-text label says, with the describer's
// text for its description, asked when the client asks.
class DescribedLabel : public QAccessibleWidget {
public:
    explicit DescribedLabel(Label *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto *label = static_cast<const Label *>(widget());
        if (kind == QAccessible::Description && label->describer())
            return label->Description();
        if (kind == QAccessible::Name && label->accessibleName().isEmpty())
            return label->Caption();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.readOnly = true;
        return shown;
    }
};

QAccessibleInterface *describedLabelInterface(const QString &, QObject *object)
{
    auto *label = qobject_cast<Label *>(object);
    return label && label->describer() ? new DescribedLabel(label) : nullptr;
}

} // namespace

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
    setFont(fontInFamily(family));
    // A screen reader says the text; this tells which font shows it. A
    // describer says it when asked, and a window may set the family of
    // many described labels at once: setting it here too would tell a
    // listening screen reader of a change on each of them, for nothing.
    if (!m_describer)
        setAccessibleDescription(family);
}

QFont Label::fontInFamily(const QString &family) const
{
    QFont named = font();
    named.setFamilies({family});
    return named;
}

bool Label::takesFontSize(double points) const
{
    return points > 0;
}

void Label::setDescriber(Describer describer)
{
    m_describer = std::move(describer);
    // It passes labels without a describer on to Qt's own interface.
    static const bool installed = (QAccessible::installFactory(describedLabelInterface), true);
    (void)installed;
    // While an accessibility client listens, Qt makes a label's interface
    // as soon as the label reports a change (its caption, as it is set
    // up); one made before the describer came gives way to one that asks
    // it. Without a client there is none to retire, and asking would make
    // one.
    if (!m_describer || !QAccessible::isActive())
        return;
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(this);
    if (made && !dynamic_cast<DescribedLabel *>(made)) {
        QAccessibleEvent retired(made, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&retired);
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

QString Label::Description() const
{
    QString description;
    if (m_describer)
        deliver("Label.Description", [&] { description = m_describer(*this); });
    return description;
}

void Label::setFontSize(double points)
{
    if (!takesFontSize(points))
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
    fitIfPending();
    return width() * unitsPerPixelX();
}

double Label::Height() const
{
    fitIfPending();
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

namespace {

// The solid colour that shows behind a transparent widget: that of the
// nearest container that fills its background.
std::optional<QRgb> colourBehind(const QWidget &widget)
{
    for (const QWidget *w = widget.parentWidget(); w; w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_StyledBackground) || w->testAttribute(Qt::WA_StyleSheet))
            return std::nullopt;
        if (!w->autoFillBackground() && !w->isWindow())
            continue;
        if (w->isWindow() &&
            (w->testAttribute(Qt::WA_TranslucentBackground) || w->testAttribute(Qt::WA_NoSystemBackground)))
            return std::nullopt;
        const QBrush brush = w->palette().brush(w->backgroundRole());
        if (brush.style() != Qt::SolidPattern)
            return std::nullopt;
        return brush.color().rgba();
    }
    return std::nullopt;
}

// A copy of the font that shares nothing with it, and so holds no engine
// until it is used: Qt shares a font's data, and the engine it holds, among
// its copies until one is changed, and keeps the data shared when a change
// leaves the font as it was, hence the step through another size.
QFont unsharedCopy(const QFont &font)
{
    QFont copy = font;
    if (font.pointSizeF() > 0) {
        copy.setPointSizeF(font.pointSizeF() + 1);
        copy.setPointSizeF(font.pointSizeF());
    } else {
        copy.setPixelSize(font.pixelSize() + 1);
        copy.setPixelSize(font.pixelSize());
    }
    return copy;
}

// Text on the highlight colour takes the scheme's matching text colour, so
// that it stays readable in dark schemes too.
QPalette::ColorRole foregroundFor(int backStyle, SystemColour backColour)
{
    return backStyle == 1 && backColour == SystemColour::Highlight ? QPalette::HighlightedText : QPalette::WindowText;
}

} // namespace

void Label::setBackStyle(int style)
{
    if (style != 0 && style != 1)
        refuse(QStringLiteral("%1.BackStyle = %2: invalid property value").arg(objectName()).arg(style));
    m_backStyle = style;
    setAutoFillBackground(style == 1);
    setForegroundRole(foregroundFor(style, m_backColor));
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

void Label::setFitsWhenNeeded(bool deferred)
{
    m_fitsWhenNeeded = deferred;
    if (!deferred)
        fitIfPending();
}

void Label::setCaptionDrawer(CaptionDrawer drawer)
{
    m_drawer = std::move(drawer);
    // Qt gives a widget that was never resized its size hint when it is
    // first shown, measuring the caption with its engines; fitting sizes
    // it instead.
    if (m_drawer)
        setAttribute(Qt::WA_Resized);
    m_picture = QImage();
    update();
}

QSize Label::sizeHint() const
{
    return m_drawer ? m_drawer(*this, false).extent : QLabel::sizeHint();
}

QSize Label::minimumSizeHint() const
{
    return m_drawer ? m_drawer(*this, false).extent : QLabel::minimumSizeHint();
}

Label::CaptionColours Label::captionColours(int backStyle) const
{
    CaptionColours colours;
    colours.fore = palette().color(foregroundFor(backStyle, m_backColor)).rgba();
    const QBrush own = palette().brush(paletteRole(m_backColor));
    if (backStyle == 1)
        colours.back = own.style() == Qt::SolidPattern ? own.color().rgba() : qRgba(0, 0, 0, 0);
    else
        colours.back = colourBehind(*this).value_or(qRgba(0, 0, 0, 0));
    return colours;
}

void Label::fitCaption()
{
    m_fitPending = m_autoSize && m_fitsWhenNeeded && !isVisible();
    if (m_autoSize && !m_fitPending)
        fitNow();
}

void Label::fitNow()
{
    m_fontInUse = true;
    m_fitPending = false;
    resize(sizeHint());
}

void Label::fitIfPending() const
{
    // Reading the extent is what makes the fit due; the label is otherwise
    // unchanged, so this stays a read.
    if (m_fitPending)
        const_cast<Label *>(this)->fitNow();
}

bool Label::releaseFontEngine()
{
    // A shown label would load it again at its next paint, one that fits
    // at once at its next measure, straight away.
    if (!m_fontInUse || isVisible() || (m_autoSize && !m_fitsWhenNeeded))
        return false;
    m_fontInUse = false;
    if (m_drawer) {
        m_picture = QImage();
        return true;
    }
    // A QFont holds the engine it was last measured or drawn with; an
    // unshared copy holds none until it is used. Qt keeps a widget's font
    // when given an equal one, hence the step through another size.
    const QFont held = font();
    QFont other = held;
    if (held.pointSizeF() > 0)
        other.setPointSizeF(held.pointSizeF() + 1);
    else
        other.setPixelSize(held.pixelSize() + 1);
    setFont(other);
    setFont(unsharedCopy(held));
    return true;
}

void Label::showEvent(QShowEvent *event)
{
    fitIfPending();
    QLabel::showEvent(event);
}

void Label::paintEvent(QPaintEvent *event)
{
    m_fontInUse = true;
    if (!m_drawer) {
        QLabel::paintEvent(event);
        return;
    }
    m_picture = m_drawer(*this, true).picture;
    if (!m_picture.isNull())
        QPainter(this).drawImage(QPoint(0, 0), m_picture);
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

bool Label::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip || !m_describer)
        return QLabel::event(event);
    const QString tip = Description();
    if (tip.isEmpty())
        event->ignore();
    else
        showPlainToolTip(static_cast<QHelpEvent *>(event)->globalPos(), tip, this);
    return true;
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
