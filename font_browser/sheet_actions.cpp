#include "font_browser/typorium.h"

#include "font_browser/list_filters.h"
#include "sheets/specimen_sheet.h"
#include "toolkit/events.h"
#include "toolkit/keys.h"
#include "toolkit/message_box.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QStandardPaths>

// Around the design: the specimens shown saved as a sheet (a PDF or a PNG
// file), and one specimen copied as a picture.

namespace {

const QString SaveItemText = QStringLiteral("Sa&ve Specimens As\u2026");
const QString PdfFilter = QStringLiteral("PDF document (*.pdf)");
const QString PngFilter = QStringLiteral("PNG picture (*.png)");
const QString SuggestedName = QStringLiteral("Specimens.pdf");

// Where the dialog starts: the user's documents, or home without them.
QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// Writing a sheet of many fonts takes a moment; the pointer says so.
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

QList<QKeySequence> saveKeys()
{
    return toolkit::standardKeys(QKeySequence::Save, {QKeySequence(Qt::CTRL | Qt::Key_S)});
}

} // namespace

void Typorium::addSheetActions()
{
    toolkit::on(toolkit::addKeyAction(this, QStringLiteral("SaveSpecimensAction"), saveKeys()), &QAction::triggered,
                this, "SaveSpecimensAction.Triggered", &Typorium::SaveSpecimens_Triggered);
}

void Typorium::addSaveSpecimensItem(QMenu &menu)
{
    // An item of this menu's own, naming the window's key: a screen reader
    // knows an item by its action as the first menu that showed it had it,
    // so an action shared by menus that come and go is heard only once.
    QAction *save = menu.addAction(SaveItemText);
    save->setObjectName(QStringLiteral("SaveSpecimens"));
    save->setShortcuts(saveKeys());
    toolkit::on(save, &QAction::triggered, this, "SaveSpecimens.Triggered", [this] { SaveSpecimens_Triggered(); });
}

void Typorium::addCopySpecimenImageItem(QMenu &menu, int index)
{
    QAction *copy = menu.addAction(QStringLiteral("Copy Specimen as &Image"));
    copy->setObjectName(QStringLiteral("CopySpecimenImage"));
    toolkit::on(copy, &QAction::triggered, this, "CopySpecimenImage.Triggered",
                [this, index] { CopySpecimenImage_Triggered(index); });
}

sheets::Sheet Typorium::shownSheet() const
{
    sheets::Sheet sheet;
    // While the list holds only the starred fonts, the sheet holds them
    // all, shown now or not.
    if (Filters->onlyStarred()) {
        // In the text and at the size the specimens show, as they last
        // took them from the boxes.
        sheet.text = Labels(0).Caption();
        sheet.points = Labels(0).FontSize();
        for (int row = 0; row < FontList->ListCount(); ++row)
            sheet.families.append(FontList->List(row));
        return sheet;
    }
    for (int i = 0; i < LabelsInUse; ++i) {
        if (!Labels.isLoaded(i) || !Labels(i).Visible() || specimenRow(i) >= FontList->ListCount())
            continue;
        // Every specimen shows the same text at the same size.
        if (sheet.families.isEmpty()) {
            sheet.text = Labels(i).Caption();
            sheet.points = Labels(i).FontSize();
        }
        sheet.families.append(FontList->List(specimenRow(i)));
    }
    return sheet;
}

void Typorium::SaveSpecimens_Triggered()
{
    // What is shown when the user asks, whatever the window does meanwhile.
    const sheets::Sheet sheet = shownSheet();
    auto *dialog = new QFileDialog(this, QStringLiteral("Save Specimens"));
    dialog->setObjectName(QStringLiteral("SaveSpecimensDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters({PdfFilter, PngFilter});
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->setDirectory(startFolder());
    dialog->selectFile(SuggestedName);
    // A name typed without a suffix takes the chosen filter's.
    connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString &filter) {
        dialog->setDefaultSuffix(filter == PngFilter ? QStringLiteral("png") : QStringLiteral("pdf"));
    });
    toolkit::on(dialog, &QFileDialog::fileSelected, this, "SaveSpecimensDialog.FileSelected",
                [this, sheet](const QString &path) { SaveSpecimensDialog_FileSelected(sheet, path); });
    dialog->open();
}

void Typorium::SaveSpecimensDialog_FileSelected(const sheets::Sheet &sheet, const QString &path)
{
    QString failed;
    {
        const BusyPointer busy;
        failed = sheets::writeSheet(sheet, path, devicePixelRatioF());
    }
    if (failed.isEmpty())
        return;
    toolkit::openWarning(this, QStringLiteral("SaveSpecimensFailed"), QStringLiteral("Save Specimens"),
                         QStringLiteral("The specimens could not be saved as %1.").arg(QDir::toNativeSeparators(path)),
                         failed.left(1).toUpper() + failed.mid(1) + u'.');
}

void Typorium::CopySpecimenImage_Triggered(int index)
{
    // As it shows: on the window's colours, or on the highlight when its
    // font is the selected one, at the screen's pixel ratio.
    const toolkit::Label &specimen = Labels(index);
    const QPixmap shown = grab(QRect(specimen.mapTo(this, QPoint(0, 0)), specimen.size()));
    QGuiApplication::clipboard()->setImage(shown.toImage());
}
