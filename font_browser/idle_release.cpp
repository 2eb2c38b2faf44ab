#include "font_browser/idle_release.h"

#include "fonts/specimen_limits.h"
#include "fonts/specimen_workers.h"
#include "toolkit/events.h"
#include "toolkit/label.h"

#include <QEvent>
#include <QWidget>

#include <malloc.h>

namespace {

// How long the window must rest after a layout, milliseconds: longer than
// the gap between keystrokes or steps of the scroll wheel.
constexpr int RestingPause = 1000;

// Having the C library give the freed heap back costs some milliseconds;
// it is worth it after a layout that left this many fonts behind, not
// after one that hid the single specimen that crossed the bottom.
constexpr int FontsWorthFreeing = 32;

} // namespace

IdleRelease::IdleRelease(QWidget *specimens)
    : QObject(specimens)
    , m_specimens(specimens)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(RestingPause);
    toolkit::on(&m_pause, &QTimer::timeout, this, "IdleRelease.Timer", &IdleRelease::release);
    specimens->installEventFilter(this);
}

bool IdleRelease::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_specimens && event->type() == QEvent::Show)
        m_pause.start();
    return QObject::eventFilter(watched, event);
}

void IdleRelease::release()
{
    int letGo = 0;
    for (toolkit::Label *specimen : m_specimens->findChildren<toolkit::Label *>(Qt::FindDirectChildrenOnly)) {
        if (specimen->isHidden() && specimen->releaseFontEngine())
            ++letGo;
    }
    fonts::forgetSpecimensBeyond(fonts::DrawnKeptBytes, fonts::DrawnKept);
    letGo += fonts::closeSpecimenFaces();
    if (letGo >= FontsWorthFreeing)
        malloc_trim(0);
}
