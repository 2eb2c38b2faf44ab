#pragma once

#include <QObject>

#include <functional>

class QMenu;
class QWidget;

namespace sheets {
struct Sheet;
}

// The specimens shown saved as a sheet (a PDF or a PNG file), from the
// window's key or an item of either context menu, and one specimen copied
// as a picture. The window says what it shows; the dialog and the warnings
// are its own.
class SheetAndCopyActions : public QObject {
    Q_OBJECT
public:
    // The families of the specimens shown, in their order, with their text
    // and size.
    using Shown = std::function<sheets::Sheet()>;
    // The specimen of this index, as it shows in the window.
    using Specimen = std::function<const QWidget &(int index)>;

    SheetAndCopyActions(QWidget *window, Shown shown, Specimen specimen);

    // An item of this menu's own, naming the window's key.
    void addSaveSpecimensItem(QMenu &menu);
    void addCopySpecimenImageItem(QMenu &menu, int index);

private:
    void SaveSpecimens_Triggered();
    void SaveSpecimensDialog_FileSelected(const sheets::Sheet &sheet, const QString &path);
    void CopySpecimenImage_Triggered(int index);

    QWidget *m_window;
    Shown m_shown;
    Specimen m_specimen;
};
