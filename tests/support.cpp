#include "support.h"

#include <QApplication>
#include <QTest>

namespace {
QStringList captured;
QtMessageHandler previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Only what the event boundary reports; the platform's own notes pass.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("typorium:")))
        captured.append(message);
}
} // namespace

QImage onScreen(QWidget &control)
{
    QWidget *window = control.window();
    return window->grab(QRect(control.mapTo(window, QPoint(0, 0)), control.size())).toImage();
}

QColor shownAt(const QImage &shown, QPoint point)
{
    return shown.pixelColor((QPointF(point) * shown.devicePixelRatio()).toPoint());
}

WarningCapture::WarningCapture()
{
    captured.clear();
    previous = qInstallMessageHandler(capture);
}

WarningCapture::~WarningCapture()
{
    qInstallMessageHandler(previous);
}

const QStringList &WarningCapture::messages() const
{
    return captured;
}
