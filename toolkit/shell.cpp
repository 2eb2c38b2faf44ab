/*
 * Carries out a few desktop requests through Qt: measuring a window, sounding an alert, ending the
 * program and opening a web address. The beep count and the ending flag last across calls.
 */
#include "toolkit/shell.h"

#include "toolkit/failure.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

namespace toolkit {

namespace {
int beeps = 0;
bool ending = false;
} // namespace

Rect GetClientRect(const QWidget &window)
{
    const QRect r = window.rect();
    // QRect::right() is left + width - 1, so the far edges are added up instead: a window 200
    // pixels wide gives right = 200, not 199.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void Beep()
{
    ++beeps;
    QApplication::beep();
}

int beepCount()
{
    return beeps;
}

void EndProgram()
{
    // Closing the windows calls back into the closing window's own
    // handler; one ending is enough.
    if (ending)
        return;
    ending = true;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->close();
    // This runs even if a window declined to close. It only tells the event loop to return, so
    // control still comes back to the caller.
    QCoreApplication::exit(0);
    ending = false;
}

bool ShellExecute(QWidget *, const QString &operation, const QString &file, const QString &, const QString &, int)
{
    if (operation != QLatin1String("open"))
        refuse(QStringLiteral("ShellExecute: operation \"%1\" is not supported").arg(operation));
    const QUrl url(file, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The host is checked too, since "https:page" parses with an accepted scheme but names no
    // host.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        refuse(QStringLiteral("ShellExecute: \"%1\" is not a web address").arg(file));
    return QDesktopServices::openUrl(url);
}

} // namespace toolkit
