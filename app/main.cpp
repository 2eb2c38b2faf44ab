#include "app/startup.h"
#include "font_browser/typorium.h"

int main(int argc, char *argv[])
{
    const auto application = app::openDisplay(argc, argv);
    if (!application)
        return 1;
    Typorium window;
    app::closeOnTerminationSignals(window);
    if (app::exitAfterFirstPaintAsked(argc, argv))
        app::exitAfterFirstPaint(window);
    window.Show();
    return QApplication::exec();
}
