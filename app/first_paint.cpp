#include "app/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace app {

namespace {

// A window paints its controls in the same pass as itself and hands the
// result to the display right after, so the first turn of the event loop
// after its first paint finds it fully painted.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget *window, std::function<void()> then)
        : QObject(window)
        , m_then(std::move(then))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, m_then);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_then;
    bool m_seen = false;
};

} // namespace

void afterFirstPaint(QWidget &window, std::function<void()> then)
{
    window.installEventFilter(new FirstPaintWatch(&window, std::move(then)));
}

void exitAfterFirstPaint(QWidget &window)
{
    afterFirstPaint(window, [] {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

} // namespace app
