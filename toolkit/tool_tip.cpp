#include "toolkit/tool_tip.h"

#include "toolkit/plain_text.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace toolkit {

namespace {

// Qt keeps a tooltip that was told to hide up for a moment longer: one put
// away by Escape no longer counts as shown, so the next Escape does what it
// would do without it.
bool tipPutAway = false;

bool isToolTipWindow(const QObject *object)
{
    return object->isWidgetType() && static_cast<const QWidget *>(object)->windowType() == Qt::ToolTip;
}

class EscapeClosesToolTips : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // Hovering asks for a tooltip; a new one shows its own window.
        if (type == QEvent::ToolTip || (type == QEvent::Show && isToolTipWindow(watched)))
            tipPutAway = false;
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !QToolTip::isVisible() || tipPutAway)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        // Taking the override keeps a shortcut on Escape from acting; the
        // key press that follows puts the tooltip away and goes no further.
        event->accept();
        if (type == QEvent::KeyPress) {
            QToolTip::hideText();
            tipPutAway = true;
        }
        return true;
    }
};

} // namespace

void showPlainToolTip(const QPoint &globalPosition, const QString &text, QWidget *widget, const QRect &area)
{
    tipPutAway = false;
    QToolTip::showText(globalPosition, shownAsWritten(text), widget, area);
}

void closeToolTipsOnEscape()
{
    // With the application it filters for: a later application has none.
    static QPointer<EscapeClosesToolTips> installed;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new EscapeClosesToolTips(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

} // namespace toolkit
