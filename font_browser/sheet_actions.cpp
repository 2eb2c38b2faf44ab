#include "font_browser/sheet_actions.h"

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

namespace {

// Translated where they are shown: these are made before any translator is
// installed.
const char *const SaveItemText = QT_TRANSLATE_NOOP("SheetAndCopyActions", "Sa&ve Specimens As\u2026");
//: A file dialog's filter: keep PDF and (*.pdf) as they are.
const char *const PdfFilter = QT_TRANSLATE_NOOP("SheetAndCopyActions", "PDF document (*.pdf)");
//: A file dialog's filter: keep PNG and (*.png) as they are.
const char *const PngFilter = QT_TRANSLATE_NOOP("SheetAndCopyActions", "PNG picture (*.png)");
//: The file name the save dialog suggests: keep the .pdf.
const char *const SuggestedName = QT_TRANSLATE_NOOP("SheetAndCopyActions", "Specimens.pdf");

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

SheetAndCopyActions::SheetAndCopyActions(QWidget *window, Shown shown, Specimen specimen)
    : QObject(window)
    , m_window(window)
    , m_shown(std::move(shown))
    , m_specimen(std::move(specimen))
{
    setObjectName(QStringLiteral("SheetAndCopyActions"));
    toolkit::on(toolkit::addKeyAction(window, QStringLiteral("SaveSpecimensAction"), saveKeys()), &QAction::triggered,
                this, "SaveSpecimensAction.Triggered", &SheetAndCopyActions::SaveSpecimens_Triggered);
}

void SheetAndCopyActions::addSaveSpecimensItem(QMenu &menu)
{
    // An item of this menu's own, naming the window's key: a screen reader
    // knows an item by its action as the first menu that showed it had it,
    // so an action shared by menus that come and go is heard only once.
    QAction *save = menu.addAction(tr(SaveItemText));
    save->setObjectName(QStringLiteral("SaveSpecimens"));
    save->setShortcuts(saveKeys());
    toolkit::on(save, &QAction::triggered, this, "SaveSpecimens.Triggered", [this] { SaveSpecimens_Triggered(); });
}

void SheetAndCopyActions::addCopySpecimenImageItem(QMenu &menu, int index)
{
    QAction *copy = menu.addAction(tr("Copy Specimen as &Image"));
    copy->setObjectName(QStringLiteral("CopySpecimenImage"));
    toolkit::on(copy, &QAction::triggered, this, "CopySpecimenImage.Triggered",
                [this, index] { CopySpecimenImage_Triggered(index); });
}

void SheetAndCopyActions::SaveSpecimens_Triggered()
{
    // What is shown when the user asks, whatever the window does meanwhile.
    const sheets::Sheet sheet = m_shown();
    auto *dialog = new QFileDialog(m_window, tr("Save Specimens"));
    dialog->setObjectName(QStringLiteral("SaveSpecimensDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    const QString pngFilter = tr(PngFilter);
    dialog->setNameFilters({tr(PdfFilter), pngFilter});
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->setDirectory(startFolder());
    dialog->selectFile(tr(SuggestedName));
    // A name typed without a suffix takes the chosen filter's.
    connect(dialog, &QFileDialog::filterSelected, dialog, [dialog, pngFilter](const QString &filter) {
        dialog->setDefaultSuffix(filter == pngFilter ? QStringLiteral("png") : QStringLiteral("pdf"));
    });
    toolkit::on(dialog, &QFileDialog::fileSelected, this, "SaveSpecimensDialog.FileSelected",
                [this, sheet](const QString &path) { SaveSpecimensDialog_FileSelected(sheet, path); });
    dialog->open();
}

void SheetAndCopyActions::SaveSpecimensDialog_FileSelected(const sheets::Sheet &sheet, const QString &path)
{
    QString failed;
    {
        const BusyPointer busy;
        failed = sheets::writeSheet(sheet, path, m_window->devicePixelRatioF());
    }
    if (failed.isEmpty())
        return;
    toolkit::openWarning(m_window, QStringLiteral("SaveSpecimensFailed"), tr("Save Specimens"),
                         tr("The specimens could not be saved as %1.").arg(QDir::toNativeSeparators(path)),
                         failed.left(1).toUpper() + failed.mid(1) + u'.');
}

void SheetAndCopyActions::CopySpecimenImage_Triggered(int index)
{
    // As it shows: on the window's colours, or on the highlight when its
    // font is the selected one, at the screen's pixel ratio.
    const QWidget &specimen = m_specimen(index);
    const QPixmap shown = m_window->grab(QRect(specimen.mapTo(m_window, QPoint(0, 0)), specimen.size()));
    QGuiApplication::clipboard()->setImage(shown.toImage());
}
