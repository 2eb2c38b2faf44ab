/*
 * Owns, shows and sizes a main window for tests, running the event loop after each change of size.
 */
#include "testing/main_window.h"

#include <QApplication>

MainWindow::MainWindow(int width, int height)
    : MainWindowControls(*owned)
{
    owned->resize(width, height);
    owned->Show();
    QApplication::processEvents();
    resizeClient(width, height);
}

void MainWindow::resizeClient(int width, int height)
{
    owned->resize(width, height);
    QApplication::processEvents();
}

void MainWindow::fillListTo(int rows)
{
    const QStringList families = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif"),
                                  QStringLiteral("DejaVu Sans Mono")};
    // Starts from the present count and removes nothing: growing 4 rows to 6 adds families 1 and
    // 2.
    for (int i = list().ListCount(); i < rows; ++i)
        list().AddItem(families.at(i % families.size()));
    owned->ArrangeSpecimens();
}
