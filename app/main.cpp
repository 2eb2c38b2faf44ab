#include "app/command_line.h"
#include "app/display.h"
#include "app/first_paint.h"
#include "app/termination.h"
#include "font_browser/typorium.h"

int main(int argc, char *argv[])
{
    const app::Options options = app::readCommandLine(argc, argv);
    const auto application = app::openDisplay(argc, argv, options.platformNamed);
    if (!application)
        return 1;
    Typorium window;
    app::closeOnTerminationSignals(window);
    if (options.exitAfterFirstPaint)
        app::exitAfterFirstPaint(window);
    window.Show();
    return QApplication::exec();
}
