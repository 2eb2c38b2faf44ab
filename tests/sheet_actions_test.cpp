#include "pdf_tools.h"
#include "support.h"

#include "sheets/paper_size.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString SaveItem = QStringLiteral("Sa&ve Specimens As\u2026\tCtrl+S");
const QString CopyImageItem = QStringLiteral("Copy Specimen as &Image");

// The main window with rows enough for two columns of specimens, and a
// folder for what is saved.
class SheetActions : public ::testing::Test {
protected:
    SheetActions() { window.fillListTo(40); }
    ~SheetActions() override
    {
        for (QWidget *open : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
            if (open)
                open->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The families of the specimens shown, in their order.
    QStringList shownFamilies() const
    {
        QStringList families;
        for (int i = 0; i < window.visibleSpecimens(); ++i)
            families << window.specimen(i)->FontName();
        return families;
    }

    QFileDialog *saveDialog() const { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); }

    // In the dialog that the item opened: goes to the folder and types the
    // name, as a user does, then Enter.
    void saveAs(const QString &name)
    {
        QFileDialog *dialog = saveDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("SaveSpecimensDialog"));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        dialog->setDirectory(folder.path());
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    }

    QTemporaryDir folder;
    MainWindow window{569, 359};
    toolkit::ListBox &list = window.list();
};

} // namespace

// From a specimen's menu and from the list's, the sheet holds the
// specimens shown, in their order, at the sample text and size shown.
TEST_F(SheetActions, BothMenusSaveTheSpecimensShown)
{
    list.setTopIndex(3);
    const QStringList shown = shownFamilies();
    ASSERT_GT(shown.size(), 4);
    ASSERT_LT(shown.size(), list.ListCount());

    QMenu *menu = rightClick(*window.specimen(1));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menuItems(*menu).contains(CopyImageItem));
    EXPECT_EQ(menuItems(*menu).constLast(), SaveItem);
    pressKey(window.form(), Qt::Key_V);
    saveAs(QStringLiteral("shown.pdf"));
    const QString pdf = folder.filePath(QStringLiteral("shown.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdfText(pdf);
    QStringList names;
    for (const QString &line : text.split(u'\n')) {
        if (!line.trimmed().isEmpty() && !line.contains(QLatin1String("Font Text")))
            names << line.trimmed();
    }
    EXPECT_EQ(names, shown) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Font Text")), shown.size());
    EXPECT_EQ(pdfTitle(pdf), QStringLiteral("Specimens at 24 pt"));

    // The list's menu, a PNG, at the window's pixel ratio.
    QMenu *listMenu = rightClick(*list.viewport(), list.visualItemRect(list.item(list.TopIndex())).center());
    ASSERT_NE(listMenu, nullptr);
    EXPECT_EQ(menuItems(*listMenu).constLast(), SaveItem);
    pressKey(window.form(), Qt::Key_V);
    saveAs(QStringLiteral("shown.png"));
    const QImage picture(folder.filePath(QStringLiteral("shown.png")), "png");
    ASSERT_FALSE(picture.isNull());
    const double ratio = window.form().devicePixelRatioF();
    EXPECT_NEAR(picture.width(), sheets::localePaperSize().size(QPageSize::Inch).width() * 96 * ratio, 1.5);
}

// Ctrl+S from anywhere in the window; a sheet that cannot be written is
// said in a message box that names the file and why, and the window goes on.
TEST_F(SheetActions, CtrlSSavesAndAFailureIsShownNotCrashed)
{
    WarningCapture warnings;
    window.sampleBox().setFocus();
    pressKey(window.form(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_NE(saveDialog(), nullptr);
    saveAs(QStringLiteral("by-key.pdf"));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("by-key.pdf"))));

    QFile plainFile(folder.filePath(QStringLiteral("plain-file")));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    // No window manager gives the window the focus back as the dialog closes.
    window.form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window.form()));
    pressKey(window.form(), Qt::Key_S, Qt::ControlModifier);
    saveAs(QStringLiteral("plain-file/sheet.pdf"));
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), QStringLiteral("SaveSpecimensFailed"));
    EXPECT_TRUE(box->text().contains(folder.filePath(QStringLiteral("plain-file/sheet.pdf"))))
        << box->text().toStdString();
    EXPECT_FALSE(box->informativeText().isEmpty());
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window.form().isVisible());
    EXPECT_EQ(warnings.messages(), QStringList());
}

// A sheet saved from the window is set with the features the specimens
// show: with the ligatures turned off in the Font Kinds panel, its
// samples' glyphs are other than the plain sheet's.
TEST_F(SheetActions, ASavedSheetHasTheFeaturesTheSpecimensShow)
{
    toolkit::TextBox &sample = window.sampleBox();
    sample.setFocus();
    sample.selectAll();
    typeText(sample, QStringLiteral("fi ffl"));
    pressKey(window.form(), Qt::Key_S, Qt::ControlModifier);
    saveAs(QStringLiteral("plain.png"));
    window.form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window.form()));
    pressKey(window.form(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    auto *check = window.form().findChild<QCheckBox *>(QStringLiteral("Feature_liga"));
    ASSERT_NE(check, nullptr);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    ASSERT_TRUE(check->isChecked());
    window.form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window.form()));
    pressKey(window.form(), Qt::Key_S, Qt::ControlModifier);
    saveAs(QStringLiteral("unjoined.png"));
    const QImage plain(folder.filePath(QStringLiteral("plain.png")), "png");
    const QImage unjoined(folder.filePath(QStringLiteral("unjoined.png")), "png");
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(unjoined.isNull());
    EXPECT_NE(plain, unjoined);
}

// A specimen copied as a picture: its size at the screen's pixel ratio,
// on the highlight when its font is the selected one, on the window's
// colour otherwise, and its text in ink.
TEST_F(SheetActions, ASpecimenIsCopiedAsItShows)
{
    const int k = 2;
    list.setListIndex(list.TopIndex() + k);
    for (const int index : {k, k + 1}) {
        toolkit::Label &specimen = *window.specimen(index);
        QGuiApplication::clipboard()->clear();
        QMenu *menu = rightClick(specimen);
        ASSERT_NE(menu, nullptr);
        pressKey(window.form(), Qt::Key_I);
        const QImage copied = QGuiApplication::clipboard()->image();
        ASSERT_FALSE(copied.isNull()) << index;
        const double ratio = window.form().devicePixelRatioF();
        EXPECT_EQ(copied.size(), (QSizeF(specimen.size()) * ratio).toSize()) << index;
        const QPalette &scheme = window.form().palette();
        const QColor background = index == k ? scheme.color(QPalette::Highlight) : scheme.color(QPalette::Window);
        EXPECT_EQ(copied.pixelColor(0, 0).rgb(), background.rgb()) << index;
        bool inked = false;
        for (int y = 0; y < copied.height() && !inked; ++y) {
            for (int x = 0; x < copied.width() && !inked; ++x)
                inked = copied.pixelColor(x, y).rgb() != background.rgb();
        }
        EXPECT_TRUE(inked) << index;
    }
}
