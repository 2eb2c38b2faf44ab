/*
 * Writes a sheet, prints a list of families or runs the window, as the parsed options ask. The
 * first two return before openDisplay, since each makes its own offscreen application.
 */
#include "app/command_line.h"
#include "app/display.h"
#include "app/export_sheet.h"
#include "app/first_paint.h"
#include "app/list_families.h"
#include "app/runtime_folder.h"
#include "app/termination.h"
#include "font_browser/typorium.h"
#include "font_kinds/kinds_index.h"
#include "toolkit/failure.h"

int main(int argc, char *argv[])
{
    const app::Options options = app::readCommandLine(argc, argv);
    // Comes before the branches because each of them makes an application object.
    app::provideRuntimeFolder();
    if (options.sheet)
        return app::exportSheet(*options.sheet, argv[0]);
    if (options.list)
        return app::listFamilies(*options.list, argv[0]);
    const auto application = app::openDisplay(argc, argv, options.platformNamed);
    if (!application)
        return 1;
    // Declared after the application, so it is destroyed first.
    Typorium window;
    app::closeOnTerminationSignals(window);
    // What each family is, measured once the first page is up; the
    // launch's own exit, filtered after it, comes first.
    font_kinds::KindsIndex kinds(font_kinds::measureFace, font_kinds::kindsCachePath());
    window.setKindsIndex(&kinds);
    app::afterFirstPaint(window, [&kinds] { toolkit::deliver("KindsIndex.Start", [&kinds] { kinds.start(); }); });
    if (options.exitAfterFirstPaint)
        app::exitAfterFirstPaint(window);
    // Shown only now, so that the paint filters above catch the first paint.
    window.Show();
    return QApplication::exec();
}
