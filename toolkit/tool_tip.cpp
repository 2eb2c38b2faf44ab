#include "toolkit/tool_tip.h"

#include <QTextDocument>
#include <QToolTip>

namespace toolkit {

void showPlainToolTip(const QPoint &globalPosition, const QString &text, QWidget *widget, const QRect &area)
{
    const QString shown = Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
    QToolTip::showText(globalPosition, shown, widget, area);
}

} // namespace toolkit
