// The floor for the launch benchmark: a plain Qt window of the main window's
// design size, painted once and closed the same way.
#include "app/first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(569, 359);
    app::exitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
