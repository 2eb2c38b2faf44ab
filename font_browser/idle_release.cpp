#include "font_browser/idle_release.h"

#include "fonts/engine_cache.h"
#include "toolkit/events.h"
#include "toolkit/label.h"
#include "toolkit/prepared_text.h"

#include <QEvent>
#include <QWidget>

namespace {

// How long the window must rest after a layout, milliseconds: longer than
// the gap between keystrokes or steps of the scroll wheel.
constexpr int RestingPause = 1000;

// Making Qt free its unused engines costs some milliseconds; it is worth
// it after a layout that left this many fonts behind, not after one that
// hid the single specimen that crossed the bottom.
constexpr int FontsWorthFreeing = 32;

// The specimens drawn ahead that are kept once the window rests: more than
// a screen of them at the smallest sizes, some at the largest.
constexpr qint64 DrawnAheadKeptBytes = 32 * 1024 * 1024;
constexpr int DrawnAheadKept = 4096;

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
    letGo += fonts::dropKeptOfOtherSizes();
    toolkit::forgetPreparedTextBeyond(DrawnAheadKeptBytes, DrawnAheadKept);
    letGo += toolkit::letGoOfPreparingFonts();
    if (letGo >= FontsWorthFreeing)
        fonts::freeUnusedEngines(m_specimens->font());
}
