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

void typeText(QWidget &widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            QTest::keyClick(&widget, char(c.unicode()));
            continue;
        }
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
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
