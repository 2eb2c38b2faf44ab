#include "toolkit/tool_tip.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTextDocument>
#include <QToolTip>

namespace toolkit {

namespace {

class EscapeClosesToolTips : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !QToolTip::isVisible())
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return QObject::eventFilter(watched, event);
        // Taking the override keeps a shortcut on Escape from acting; the
        // key press that follows puts the tooltip away and goes no further.
        event->accept();
        if (type == QEvent::KeyPress)
            QToolTip::hideText();
        return true;
    }
};

} // namespace

void showPlainToolTip(const QPoint &globalPosition, const QString &text, QWidget *widget, const QRect &area)
{
    const QString shown = Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
    QToolTip::showText(globalPosition, shown, widget, area);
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
