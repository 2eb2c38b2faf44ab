// The launch's own work written plainly in Qt, for the launch benchmark to
// time beside the program: the installed families in a QListWidget, the
// size and sample text line edits, and the first page of specimens, bold
// QLabels of 24 points in each family, placed down columns as the main
// window places them; painted once and closed the same way. With
// --no-specimens it stops short of the specimens: what is left is Qt's own
// start, its font database and the controls' font, which no program that
// lists the families can do without.
#include "app/first_paint.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// The main window's measures at its design size, pixels, and its specimens'
// size, points.
constexpr int ListTop = 48;
constexpr int ListWidth = 201;
constexpr int SpecimensLeft = 203;
constexpr int SpecimenGap = 3;
constexpr int SpecimenPoints = 24;

class PlainWindow : public QWidget {
public:
    explicit PlainWindow(bool specimens)
        : m_specimensShown(specimens)
    {
        // The controls in the desktop's family at the main window's size.
        QFont controlsFont = font();
        controlsFont.setPixelSize(10);
        setFont(controlsFont);
        auto *size = new QLineEdit(QStringLiteral("24"), this);
        size->setGeometry(48, 0, 25, 19);
        auto *sample = new QLineEdit(QStringLiteral("Font Text"), this);
        sample->setGeometry(0, 24, 105, 19);
        m_list = new QListWidget(this);
        m_list->addItems(QFontDatabase::families());
        resize(569, 359);
    }

protected:
    // Lays out the page again at the size the window was given, as the
    // program does on each resize: -geometry takes effect as it is shown.
    void resizeEvent(QResizeEvent *) override
    {
        m_list->setGeometry(0, ListTop, ListWidth, height() - ListTop);
        if (!m_specimensShown)
            return;
        // As many specimens as the list shows rows, as the program's cap.
        const int rowHeight = std::max(1, m_list->sizeHintForRow(0));
        const int rows = (height() - ListTop - 2 * m_list->frameWidth()) / rowHeight;
        int shown = 0, left = SpecimensLeft, top = 0, columnWidth = 0;
        while (shown < rows && shown < m_list->count()) {
            QLabel *specimen = specimenAt(shown);
            const bool columnFull = top > 0 && top + specimen->height() > height();
            if (columnFull) {
                left += columnWidth;
                top = 0;
                columnWidth = 0;
                if (left + m_specimens.front()->width() / 2 >= width())
                    break;
            }
            specimen->move(left, top);
            specimen->show();
            top += specimen->height() + SpecimenGap;
            columnWidth = std::max(columnWidth, specimen->width());
            ++shown;
        }
        for (size_t i = shown; i < m_specimens.size(); ++i)
            m_specimens[i]->hide();
    }

private:
    QLabel *specimenAt(int row)
    {
        while (int(m_specimens.size()) <= row) {
            const int next = int(m_specimens.size());
            auto *specimen = new QLabel(QStringLiteral("Font Text"), this);
            specimen->setFont(QFont(m_list->item(next)->text(), SpecimenPoints, QFont::Bold));
            specimen->adjustSize();
            m_specimens.push_back(specimen);
        }
        return m_specimens[row];
    }

    const bool m_specimensShown;
    QListWidget *m_list = nullptr;
    std::vector<QLabel *> m_specimens;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    PlainWindow window(!QCoreApplication::arguments().contains(QStringLiteral("--no-specimens")));
    app::exitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
