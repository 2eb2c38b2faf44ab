#include "toolkit/form.h"

#include "toolkit/failure.h"
#include "toolkit/screen.h"
#include "toolkit/tool_tip.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>

namespace toolkit {

Form::Form(const QString &name, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_dc(*this, m_surface, QPalette::Window)
{
    setObjectName(name);
    closeToolTipsOnEscape();
}

void Form::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_backColour = m_dc.backColour();
    const QByteArray event = objectName().toUtf8() + ".Load";
    deliver(event.constData(), [this] { Form_Load(); });
}

void Form::Show()
{
    Load();
    if (!m_shownOnce) {
        m_shownOnce = true;
        centreOnScreen();
        m_centreWhenFramed = true;
    }
    show();
    raise();
    activateWindow();
}

void Form::Refresh()
{
    repaint();
}

void Form::setAutoRedraw(bool autoRedraw)
{
    m_autoRedraw = autoRedraw;
    if (m_autoRedraw && m_surface.size() != size()) {
        QImage grown(size(), QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        if (!m_surface.isNull()) {
            QPainter painter(&grown);
            painter.drawImage(0, 0, m_surface);
        }
        m_surface = grown;
    }
}

void Form::paintEvent(QPaintEvent *)
{
    if (!m_autoRedraw)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface);
}

void Form::placeInTwips(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(Screen::twipsToPixelsX(left), Screen::twipsToPixelsY(top), Screen::twipsToPixelsX(width),
                         Screen::twipsToPixelsY(height));
}

void Form::setClientSizeInTwips(int width, int height)
{
    resize(Screen::twipsToPixelsX(width), Screen::twipsToPixelsY(height));
}

void Form::resizeToText(int characters, int lines)
{
    // Room for the window manager's frame and the desktop's panels.
    constexpr double MostOfTheScreen = 0.9;
    const QFontMetrics metrics(font());
    QSize wanted(metrics.averageCharWidth() * characters, metrics.lineSpacing() * lines);
    const QWidget *owner = parentWidget();
    if (const QScreen *where = owner ? owner->screen() : screen())
        wanted = wanted.boundedTo(where->availableGeometry().size() * MostOfTheScreen);
    resize(wanted);
}

void Form::centreOnScreen()
{
    const QScreen *target = screen();
    if (!target)
        return;
    // A window's position is its frame's; until the window manager has
    // framed the window, the frame is known only as the client area.
    QRect frame = frameGeometry();
    frame.moveCenter(target->availableGeometry().center());
    move(frame.topLeft());
}

void Form::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The frame is known once the window manager has put the window in it,
    // which it does when it maps the window, before the first paint: then
    // the window is centred again with its frame counted. Without a window
    // manager (or offscreen) there is no frame, and it stays as it was.
    if (m_centreWhenFramed && frameGeometry() != geometry()) {
        m_centreWhenFramed = false;
        centreOnScreen();
    }
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The persistent surface grows with the window and keeps what it holds.
    if (m_autoRedraw)
        setAutoRedraw(true);
    const QByteArray name = objectName().toUtf8() + ".Resize";
    deliver(name.constData(), [this] { Form_Resize(); });
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (!m_loaded)
        return;
    const QColor back = m_dc.backColour();
    // A new scheme; or the window going active or inactive, enabled or
    // disabled, in a scheme that gives those states colours of their own.
    const bool newScheme = event->type() == QEvent::PaletteChange;
    const bool newState =
        (event->type() == QEvent::ActivationChange || event->type() == QEvent::EnabledChange) && back != m_backColour;
    if (!newScheme && !newState)
        return;
    m_backColour = back;
    const QByteArray name = objectName().toUtf8() + ".PaletteChange";
    deliver(name.constData(), [this] { Form_PaletteChange(); });
}

void Form::closeEvent(QCloseEvent *event)
{
    const QByteArray name = objectName().toUtf8() + ".Unload";
    deliver(name.constData(), [this] { Form_Unload(); });
    event->accept();
}

} // namespace toolkit
