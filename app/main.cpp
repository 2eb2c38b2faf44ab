#include "app/command_line.h"
#include "app/display.h"
#include "app/export_sheet.h"
#include "app/first_paint.h"
#include "app/runtime_folder.h"
#include "app/termination.h"
#include "font_browser/typorium.h"

int main(int argc, char *argv[])
{
    const app::Options options = app::readCommandLine(argc, argv);
    app::provideRuntimeFolder();
    if (options.sheet)
        return app::exportSheet(*options.sheet, argv[0]);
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
