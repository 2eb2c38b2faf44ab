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

MainWindow::MainWindow(int width, int height)
    : m_form(std::make_unique<Typorium>())
{
    m_form->resize(width, height);
    m_form->Show();
    QApplication::processEvents();
    resizeClient(width, height);
}

MainWindow::~MainWindow() = default;

void MainWindow::resizeClient(int width, int height)
{
    m_form->resize(width, height);
    QApplication::processEvents();
}

toolkit::TextBox &MainWindow::sizeBox() const
{
    return *m_form->findChild<toolkit::TextBox *>(QStringLiteral("FontSizeText"));
}

toolkit::TextBox &MainWindow::sampleBox() const
{
    return *m_form->findChild<toolkit::TextBox *>(QStringLiteral("FontText"));
}

toolkit::ListBox &MainWindow::list() const
{
    return *m_form->findChild<toolkit::ListBox *>(QStringLiteral("FontList"));
}

toolkit::CheckBox &MainWindow::cap() const
{
    return *m_form->findChild<toolkit::CheckBox *>(QStringLiteral("CapFonts"));
}

QPushButton &MainWindow::button(const char *name) const
{
    return *m_form->findChild<QPushButton *>(QString::fromLatin1(name));
}

toolkit::Frame &MainWindow::frame() const
{
    return *m_form->findChild<toolkit::Frame *>(QStringLiteral("FontFrame"));
}

toolkit::Label *MainWindow::specimen(int i) const
{
    return m_form->findChild<toolkit::Label *>(QStringLiteral("Labels(%1)").arg(i));
}

int MainWindow::visibleSpecimens() const
{
    int i = 0;
    while (specimen(i) && specimen(i)->Visible())
        ++i;
    return i;
}

void MainWindow::fillListTo(int rows)
{
    const QStringList families = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif"),
                                  QStringLiteral("DejaVu Sans Mono")};
    for (int i = list().ListCount(); i < rows; ++i)
        list().AddItem(families.at(i % families.size()));
    m_form->ArrangeSpecimens();
}
