#include "bracketing_translator.h"
#include "support.h"

#include "font_details/character_grid.h"
#include "font_details/details_form.h"
#include "font_details/name_records.h"
#include "fonts/face_index.h"
#include "fonts/specimen_renderer.h"
#include "languages/translations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>
#include <QUrl>
#include <QWindow>

#include <fontconfig/fontconfig.h>

#include <unistd.h>

#include <map>
#include <optional>
#include <ostream>

// Failures show a text as the text.
static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

const QString Dash = QStringLiteral("\u2014");

// What fontTools read in each font file when the tests were built
// (read_names.py), by the file's name.
QJsonObject fontToolsFacts(const QString &file)
{
    static const QJsonObject all = [] {
        QFile names(QStringLiteral(DETAILS_NAMES));
        return names.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(names.readAll()).object() : QJsonObject();
    }();
    return all.value(QFileInfo(file).fileName()).toObject();
}

// fontconfig's own list of a family's faces: each file with its styles.
std::map<QString, QStringList> fontconfigFaces(const QString &family)
{
    const QByteArray name = family.toUtf8();
    FcPattern *pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.constData(), nullptr);
    FcObjectSet *objects = FcObjectSetBuild(FC_FILE, FC_STYLE, nullptr);
    FcFontSet *fonts = FcFontList(nullptr, pattern, objects);
    std::map<QString, QStringList> faces;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8 *value = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &value) != FcResultMatch)
            continue;
        QStringList &styles = faces[QFile::decodeName(reinterpret_cast<const char *>(value))];
        for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_STYLE, k, &value) == FcResultMatch; ++k)
            styles << QString::fromUtf8(reinterpret_cast<const char *>(value));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return faces;
}

QString shownText(const QWidget *value)
{
    if (const auto *label = qobject_cast<const QLabel *>(value))
        return label->text();
    if (const auto *text = qobject_cast<const QTextEdit *>(value))
        return text->toPlainText();
    return QStringLiteral("(no value)");
}

// The warning that the window shows when a folder was not opened, its text
// and reason a line each, and puts it away; empty when none is shown.
QString folderWarning(DetailsForm &details)
{
    auto *box = details.findChild<QMessageBox *>(QStringLiteral("FolderNotOpened"));
    if (!box || !box->isVisible())
        return {};
    const QString shown = box->text() + u'\n' + box->informativeText();
    box->close();
    return shown;
}

// One face's box as the window shows it, read by its controls' names.
struct ShownFace {
    QGroupBox *box = nullptr;

    QWidget *value(const char *name) const { return box->findChild<QWidget *>(QLatin1String(name)); }
    QString text(const char *name) const
    {
        const QWidget *shown = value(name);
        return shown ? shownText(shown) : QStringLiteral("(none)");
    }
    QLabel *sample() const { return box->findChild<QLabel *>(QStringLiteral("Sample")); }
    // The sample's text, as a screen reader has it, and its picture.
    QString sampleText() const { return sample()->accessibleName(); }
    QImage picture() const { return sample()->pixmap().toImage(); }
    // What the renderer draws of the sample, in the family's name, from
    // the face of this box's file at that index (its variable pattern or
    // not), on the sample's screen in its colours.
    QImage drawnFrom(const QString &family, double points, int index = 0, bool variable = false) const
    {
        const std::shared_ptr<const fonts::FaceIndex> faces = fonts::faceIndex();
        FcPattern *listed = faces->listed(QFile::encodeName(text("File")).toStdString(), index, variable);
        if (!listed || fonts::fc::patternBool(listed, FC_VARIABLE, false) != variable)
            return QImage();
        const QLabel *shownOn = sample();
        fonts::SpecimenLook look;
        look.family = family;
        look.points = points;
        look.text = sampleText();
        look.dpi = shownOn->logicalDpiY();
        look.pixelRatio = shownOn->devicePixelRatioF();
        look.foreground = shownOn->palette().color(QPalette::WindowText).rgba();
        look.background = shownOn->palette().color(QPalette::Window).rgba();
        look.clip = shownOn->screen()->virtualSize();
        const auto measured = fonts::measureSpecimen(fonts::listedFaceOf(listed), look);
        return measured ? fonts::drawSpecimen(*measured).convertToFormat(picture().format()) : QImage();
    }
    // Whether the sample shows a picture, and that one.
    ::testing::AssertionResult isDrawnFrom(const QString &family, double points, int index = 0,
                                           bool variable = false) const
    {
        if (picture().isNull())
            return ::testing::AssertionFailure() << "no picture";
        if (picture() != drawnFrom(family, points, index, variable))
            return ::testing::AssertionFailure() << "not the renderer's of " << text("File").toStdString() << '#'
                                                 << index << (variable ? " variable" : "");
        return ::testing::AssertionSuccess();
    }
};

QList<ShownFace> shownFaces(const DetailsForm &details)
{
    QList<ShownFace> faces;
    for (int i = 0;; ++i) {
        auto *box = details.findChild<QGroupBox *>(QStringLiteral("Face(%1)").arg(i));
        if (!box)
            return faces;
        faces.append({box});
    }
}

// The details window open for a family, found as a user's tools see it: a
// window of the program with the family in its title.
DetailsForm *detailsWindow(const QString &family)
{
    const QString title = family + QStringLiteral(" \u2014 Typorium");
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *details = qobject_cast<DetailsForm *>(window);
        if (details && details->isVisible() && details->windowTitle() == title)
            return details;
    }
    return nullptr;
}

int openDetailsWindows()
{
    int open = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        open += qobject_cast<DetailsForm *>(window) && window->isVisible() ? 1 : 0;
    return open;
}

// Lets the window add the faces it adds in later turns of the event loop.
bool everyFaceIn(DetailsForm &details)
{
    QElapsedTimer waited;
    waited.start();
    while (!details.isComplete() && waited.elapsed() < 20000)
        QApplication::processEvents();
    QApplication::processEvents();
    return details.isComplete();
}

// Stands in for the desktop's file manager: records what it is asked to open.
class FolderCatcher : public QObject {
    Q_OBJECT
public:
    FolderCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~FolderCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// The main window with the details font set, at a size that shows every
// family of it, its sample text and size changed from the design's.
class DetailsWindow : public ::testing::Test {
protected:
    DetailsWindow()
    {
        sizeBox.setFocus();
        sizeBox.selectAll();
        typeText(sizeBox, QStringLiteral("30"));
        window.sampleBox().setFocus();
        window.sampleBox().selectAll();
        typeText(window.sampleBox(), Sample);
        QGuiApplication::clipboard()->clear();
    }
    ~DetailsWindow() override
    {
        for (QWidget *open : QApplication::topLevelWidgets()) {
            if (qobject_cast<DetailsForm *>(open) || qobject_cast<QMenu *>(open))
                open->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int rowOf(const QString &family) const
    {
        const auto found = list.findItems(family, Qt::MatchExactly);
        return found.isEmpty() ? -1 : list.row(found.first());
    }
    // Right-clicks the family's row and picks Show Details by its key.
    DetailsForm *fromListMenu(const QString &family)
    {
        const int row = rowOf(family);
        list.scrollToItem(list.item(row));
        QMenu *menu = rightClick(*list.viewport(), list.visualItemRect(list.item(row)).center());
        if (!menu || !menuItems(*menu).contains(QStringLiteral("Show &Details\tCtrl+I")))
            return nullptr;
        pressKey(*menu, Qt::Key_D);
        return detailsWindow(family);
    }
    // Makes the family's row the current one and presses Ctrl+I in the list.
    DetailsForm *fromListKey(const QString &family)
    {
        window.form().activateWindow();
        QApplication::processEvents();
        list.setCurrentRow(rowOf(family));
        list.setFocus();
        pressKey(list, Qt::Key_I, Qt::ControlModifier);
        return detailsWindow(family);
    }

    // Clicks the tab of the details window's view, as a user does.
    QWidget *openView(DetailsForm &details, const QString &title)
    {
        auto *views = details.findChild<QTabWidget *>(QStringLiteral("Views"));
        if (!views)
            return nullptr;
        for (int i = 0; i < views->count(); ++i) {
            if (views->tabText(i).remove(u'&') == title) {
                QTest::mouseClick(views->tabBar(), Qt::LeftButton, {}, views->tabBar()->tabRect(i).center());
                QApplication::processEvents();
                return views->currentIndex() == i ? views->currentWidget() : nullptr;
            }
        }
        return nullptr;
    }
    // Picks the face in the chooser with the keyboard; false when it lists
    // none of that name.
    static bool chooseFace(QComboBox &chooser, const QString &face)
    {
        if (chooser.findText(face) < 0)
            return false;
        chooser.setFocus();
        QApplication::processEvents();
        if (chooser.currentText() != face)
            pressKey(chooser, Qt::Key_Home);
        for (int i = 0; i < chooser.count() && chooser.currentText() != face; ++i)
            pressKey(chooser, Qt::Key_Down);
        return chooser.currentText() == face;
    }

    const QString Sample = QStringLiteral("Quick Fox");
    MainWindow window{900, 600};
    toolkit::TextBox &sizeBox = window.sizeBox();
    toolkit::ListBox &list = window.list();
};

} // namespace

// Show Details in either menu and Ctrl+I open a window beside the main one,
// which goes on taking input; one window a family, several families at
// once; Escape and Ctrl+W close them.
TEST_F(DetailsWindow, BothMenusAndCtrlIOpenItAndEscapeAndCtrlWCloseIt)
{
    DetailsForm *details = fromListMenu(QStringLiteral("Details Sans"));
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isWindow());
    EXPECT_EQ(details->windowModality(), Qt::NonModal);
    EXPECT_EQ(details->windowTitle(), QStringLiteral("Details Sans \u2014 Typorium"));
    ASSERT_TRUE(everyFaceIn(*details));
    for (const ShownFace &face : shownFaces(*details)) {
        EXPECT_EQ(face.sampleText(), Sample);
        EXPECT_TRUE(face.isDrawnFrom(QStringLiteral("Details Sans"), 30));
    }

    // A new scheme: the samples drawn again in its colours.
    QPalette scheme = details->palette();
    scheme.setColor(QPalette::WindowText, Qt::darkBlue);
    scheme.setColor(QPalette::Window, Qt::yellow);
    details->setPalette(scheme);
    QApplication::processEvents();
    for (const ShownFace &face : shownFaces(*details)) {
        ASSERT_EQ(face.sample()->palette().color(QPalette::Window), QColor(Qt::yellow));
        EXPECT_TRUE(face.isDrawnFrom(QStringLiteral("Details Sans"), 30));
    }

    // The main window takes input meanwhile.
    QTest::mouseClick(&window.button("FontSizeUp"), Qt::LeftButton);
    EXPECT_EQ(window.form().currentSize(), 31);

    // A specimen's menu, for a second family: both windows are open.
    list.setTopIndex(rowOf(QStringLiteral("DejaVu Sans")));
    QApplication::processEvents();
    ASSERT_EQ(window.specimen(0)->FontName(), QStringLiteral("DejaVu Sans"));
    QMenu *menu = rightClick(*window.specimen(0));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menuItems(*menu).contains(QStringLiteral("Show &Details")));
    pressKey(*menu, Qt::Key_D);
    DetailsForm *second = detailsWindow(QStringLiteral("DejaVu Sans"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(openDetailsWindows(), 2);

    // Asking again for an open family brings its window up, in the size of now.
    EXPECT_EQ(fromListKey(QStringLiteral("Details Sans")), details);
    EXPECT_EQ(openDetailsWindows(), 2);
    const ShownFace resized = shownFaces(*details).first();
    EXPECT_TRUE(resized.isDrawnFrom(QStringLiteral("Details Sans"), 31));
    EXPECT_NE(resized.picture(), resized.drawnFrom(QStringLiteral("Details Sans"), 30));

    QPointer<DetailsForm> first = details;
    pressKey(*details, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    QPointer<DetailsForm> other = second;
    // The key of the window in front.
    second->activateWindow();
    QApplication::processEvents();
    pressKey(*second, Qt::Key_W, Qt::ControlModifier);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(other.isNull());
    EXPECT_EQ(openDetailsWindows(), 0);

    // With no current row, Ctrl+I has nothing to show.
    window.form().activateWindow();
    QApplication::processEvents();
    list.setCurrentIndex(QModelIndex());
    list.setFocus();
    pressKey(list, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(openDetailsWindows(), 0);
}

// Every face that fontconfig lists for the family, each with what fontTools
// read in its file at build time, its sample drawn from that very face.
TEST_F(DetailsWindow, EveryFaceAsFontconfigListsItWithWhatFontToolsReadsInIt)
{
    for (const QString &family :
         {QStringLiteral("Details Sans"), QStringLiteral("Details Sans Light"), QStringLiteral("DejaVu Sans")}) {
        SCOPED_TRACE(family.toStdString());
        DetailsForm *details = fromListKey(family);
        ASSERT_NE(details, nullptr);
        ASSERT_TRUE(everyFaceIn(*details));
        const std::map<QString, QStringList> listed = fontconfigFaces(family);
        const QList<ShownFace> faces = shownFaces(*details);
        ASSERT_EQ(faces.size(), qsizetype(listed.size()));
        EXPECT_EQ(details->findChild<QLabel *>(QStringLiteral("FaceCount"))->text(),
                  listed.size() == 1 ? QStringLiteral("1 face") : QStringLiteral("%1 faces").arg(listed.size()));
        std::map<QString, int> shownFiles;
        for (const ShownFace &face : faces) {
            const QString file = face.text("File");
            SCOPED_TRACE(file.toStdString());
            ++shownFiles[file];
            ASSERT_TRUE(listed.count(file));
            EXPECT_TRUE(listed.at(file).contains(face.text("Style")));
            const QJsonObject read = fontToolsFacts(file);
            ASSERT_FALSE(read.isEmpty());
            // Headed by its own name for its style.
            EXPECT_EQ(face.box->title(), read.value(QLatin1String("subfamily")).toString());
            const auto asRead = [&](const char *field) {
                const QString value = read.value(QLatin1String(field)).toString();
                return value.isEmpty() ? Dash : value;
            };
            EXPECT_EQ(face.text("Version"), asRead("version"));
            EXPECT_EQ(face.text("Designer"), asRead("designer"));
            EXPECT_EQ(face.text("Manufacturer"), asRead("manufacturer"));
            EXPECT_EQ(face.text("Copyright"), asRead("copyright"));
            EXPECT_EQ(face.text("Licence"), asRead("licence"));
            EXPECT_EQ(face.text("LicenceUrl"), asRead("licenceUrl"));
            EXPECT_EQ(face.text("Characters"), QLocale().toString(read.value(QLatin1String("characters")).toInt()));
            EXPECT_EQ(face.text("Format"), QStringLiteral("TrueType"));
            EXPECT_EQ(face.value("OpenFailure"), nullptr);
            // Drawn from this very file, the Regular that Qt does not keep
            // of the two versions installed too.
            ASSERT_NE(face.sample(), nullptr);
            EXPECT_EQ(face.sampleText(), Sample);
            EXPECT_FALSE(face.picture().isNull());
            EXPECT_TRUE(face.isDrawnFrom(family, 30));
        }
        EXPECT_EQ(shownFiles.size(), listed.size()) << "each face once";
        details->close();
    }
}

// The words for fontconfig's numbers, the order of the faces and their
// foundries, which the font files of this set give in their OS/2 tables;
// and a sub-family, which Qt keeps under a style name of its own.
TEST_F(DetailsWindow, FacesInOrderWithTheirWeightWidthSlantAndFoundry)
{
    DetailsForm *details = fromListKey(QStringLiteral("Details Sans"));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(everyFaceIn(*details));
    const struct {
        const char *file;
        const char *style;
        const char *weight;
        const char *width;
        const char *slant;
        const char *foundry;
    } expected[] = {
        {"DetailsSans-Light.ttf", "Light", "Light (300)", "Normal (100%)", "Upright", "PfEd"},
        {"DetailsSans-Regular", "Regular", "Regular (400)", "Normal (100%)", "Upright", "PfEd"},
        {"DetailsSans-Regular", "Regular", "Regular (400)", "Normal (100%)", "Upright", "PfEd"},
        {"DetailsSans-Medium.ttf", "Medium", "Medium (500)", "Normal (100%)", "Upright", "ACME"},
        {"DetailsSans-Bold.ttf", "Bold", "Bold (700)", "Normal (100%)", "Upright", "PfEd"},
        {"DetailsSans-CondensedItalic.ttf", "Condensed Italic", "Regular (400)", "Condensed (75%)", "Italic", "PfEd"},
    };
    const QList<ShownFace> faces = shownFaces(*details);
    ASSERT_EQ(faces.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ShownFace &face = faces.at(qsizetype(i));
        SCOPED_TRACE(expected[i].file);
        EXPECT_TRUE(QFileInfo(face.text("File")).fileName().startsWith(QLatin1String(expected[i].file)));
        EXPECT_EQ(face.text("Style"), QLatin1String(expected[i].style));
        EXPECT_EQ(face.text("Weight"), QLatin1String(expected[i].weight));
        EXPECT_EQ(face.text("Width"), QLatin1String(expected[i].width));
        EXPECT_EQ(face.text("Slant"), QLatin1String(expected[i].slant));
        EXPECT_EQ(face.text("Foundry"), QLatin1String(expected[i].foundry));
    }
    // The face from the other foundry is drawn from its own file, though a
    // family name alone would have Qt look in the first foundry's faces.
    EXPECT_TRUE(faces.at(3).isDrawnFrom(QStringLiteral("Details Sans"), 30));

    DetailsForm *light = fromListKey(QStringLiteral("Details Sans Light"));
    ASSERT_NE(light, nullptr);
    ASSERT_TRUE(everyFaceIn(*light));
    const QList<ShownFace> lightFaces = shownFaces(*light);
    ASSERT_EQ(lightFaces.size(), 1);
    EXPECT_EQ(lightFaces.first().text("Style"), QStringLiteral("Regular"));
    EXPECT_EQ(lightFaces.first().text("Weight"), QStringLiteral("Light (300)"));
}

// The family's languages, by name: those of any of its faces.
TEST_F(DetailsWindow, TheLanguagesOfAnyFaceByName)
{
    DetailsForm *details = fromListKey(QStringLiteral("Details Sans"));
    ASSERT_NE(details, nullptr);
    const QString languages = shownText(details->findChild<QWidget *>(QStringLiteral("Languages")));
    const QStringList names = languages.split(QStringLiteral(", "));
    for (const char *name : {"English", "German", "French", "Russian"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(names, sorted);

    // Only the Regular has Cyrillic; the sub-family has Latin only.
    DetailsForm *light = fromListKey(QStringLiteral("Details Sans Light"));
    ASSERT_NE(light, nullptr);
    const QStringList lightNames =
        shownText(light->findChild<QWidget *>(QStringLiteral("Languages"))).split(QStringLiteral(", "));
    EXPECT_TRUE(lightNames.contains(QStringLiteral("English")));
    EXPECT_FALSE(lightNames.contains(QStringLiteral("Russian")));
}

TEST_F(DetailsWindow, AFieldAFaceDoesNotGiveShowsADash)
{
    DetailsForm *details = fromListKey(QStringLiteral("Details Sans Light"));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(everyFaceIn(*details));
    const ShownFace face = shownFaces(*details).first();
    for (const char *missing : {"Designer", "Manufacturer", "Copyright", "Licence", "LicenceUrl"})
        EXPECT_EQ(face.text(missing), Dash) << missing;
    EXPECT_EQ(face.text("Version"), QStringLiteral("Version 1.001"));
}

// Faces that fontconfig listed and that were then damaged or removed: the
// window lists them with FreeType's reason, the other faces as ever, and a
// failure of a button's handler is reported while the window goes on.
TEST_F(DetailsWindow, DamagedFacesAreListedWithFreeTypesReason)
{
    QTemporaryDir installed;
    QList<int> fonts;
    for (const char *style : {"Regular", "Bold", "Italic"}) {
        const QString name = QStringLiteral("BrokenSans-%1.ttf").arg(QLatin1String(style));
        const QString file = installed.filePath(name);
        ASSERT_TRUE(QFile::copy(QStringLiteral(BROKEN_FONT_DIR "/") + name, file));
        fonts << QFontDatabase::addApplicationFont(file);
        ASSERT_GE(fonts.last(), 0) << style;
    }
    // Cut after the count of its tables, before their directory.
    QFile bold(installed.filePath(QStringLiteral("BrokenSans-Bold.ttf")));
    ASSERT_TRUE(bold.resize(12));
    ASSERT_TRUE(QFile::remove(installed.filePath(QStringLiteral("BrokenSans-Italic.ttf"))));
    list.AddItem(QStringLiteral("Broken Sans"));

    WarningCapture warnings;
    DetailsForm *details = fromListMenu(QStringLiteral("Broken Sans"));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(everyFaceIn(*details));
    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.messages().join(u'\n').toStdString();
    std::map<QString, ShownFace> byStyle;
    for (const ShownFace &face : shownFaces(*details))
        byStyle[face.text("Style")] = face;
    ASSERT_EQ(byStyle.size(), 3u);

    const ShownFace &regular = byStyle.at(QStringLiteral("Regular"));
    EXPECT_EQ(regular.value("OpenFailure"), nullptr);
    EXPECT_EQ(regular.text("Version"), QStringLiteral("Version 0.1"));
    ASSERT_NE(regular.sample(), nullptr);
    EXPECT_TRUE(regular.isDrawnFrom(QStringLiteral("Broken Sans"), 30));
    const struct {
        const char *style;
        const char *reason;
    } damaged[] = {{"Bold", "invalid stream operation"}, {"Italic", "cannot open resource"}};
    for (const auto &face : damaged) {
        const ShownFace &shown = byStyle.at(QLatin1String(face.style));
        EXPECT_EQ(shown.text("OpenFailure"), QLatin1String(face.reason)) << face.style;
        EXPECT_EQ(shown.sample(), nullptr) << face.style;
        EXPECT_EQ(shown.text("Version"), Dash) << face.style;
        EXPECT_TRUE(shown.text("File").endsWith(QStringLiteral("BrokenSans-%1.ttf").arg(QLatin1String(face.style))));
    }

    // Their folder gone, Open Containing Folder has nothing to open.
    FolderCatcher fileManager;
    installed.remove();
    QTest::mouseClick(regular.box->findChild<QPushButton *>(QStringLiteral("OpenFolder")), Qt::LeftButton);
    EXPECT_TRUE(fileManager.opened.isEmpty());
    ASSERT_EQ(warnings.messages().size(), 1);
    EXPECT_TRUE(
        warnings.messages().first().startsWith(QLatin1String("typorium: OpenFolder.Click failed: the folder ")));
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(folderWarning(*details), QStringLiteral("The folder %1 could not be opened.\nIt is not there any more.")
                                           .arg(QDir::toNativeSeparators(installed.path())));
    for (const int font : fonts)
        QFontDatabase::removeApplicationFont(font);
}

// A face whose file is cut short while its window is open, as copying a new
// build over an installed font does: the window opened again lists it with
// the reason and draws no sample of it (Qt, which mapped the file whole,
// would read past its end), and the family's other faces as ever.
TEST_F(DetailsWindow, AFaceCutShortWhileItsWindowIsOpenIsListedWithTheReasonOnceReopened)
{
    QTemporaryDir installed;
    QList<int> fonts;
    for (const char *style : {"Regular", "Bold"}) {
        const QString name = QStringLiteral("BrokenSans-%1.ttf").arg(QLatin1String(style));
        ASSERT_TRUE(QFile::copy(QStringLiteral(BROKEN_FONT_DIR "/") + name, installed.filePath(name)));
        fonts << QFontDatabase::addApplicationFont(installed.filePath(name));
        ASSERT_GE(fonts.last(), 0) << style;
    }
    list.AddItem(QStringLiteral("Broken Sans"));
    DetailsForm *details = fromListMenu(QStringLiteral("Broken Sans"));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(everyFaceIn(*details));
    for (const ShownFace &face : shownFaces(*details))
        ASSERT_NE(face.sample(), nullptr) << qPrintable(face.text("Style"));

    // Cut at the start of the memory page of its name table: inside its
    // glyphs, with every table after them.
    QFile regular(installed.filePath(QStringLiteral("BrokenSans-Regular.ttf")));
    ASSERT_TRUE(regular.open(QIODevice::ReadWrite));
    const QByteArray whole = regular.readAll();
    const std::optional<SfntTable> names = sfntTableIn(whole, "name");
    const std::optional<SfntTable> glyphs = sfntTableIn(whole, "glyf");
    ASSERT_TRUE(names && glyphs);
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    const qint64 cut = names->offset / page * page;
    ASSERT_GT(cut, glyphs->offset);
    ASSERT_LT(cut, glyphs->offset + glyphs->length);
    ASSERT_TRUE(regular.resize(cut));
    regular.close();

    details->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DetailsForm *again = fromListMenu(QStringLiteral("Broken Sans"));
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(everyFaceIn(*again));
    std::map<QString, ShownFace> byStyle;
    for (const ShownFace &face : shownFaces(*again))
        byStyle[face.text("Style")] = face;
    ASSERT_EQ(byStyle.size(), 2u);
    const ShownFace &cutShort = byStyle.at(QStringLiteral("Regular"));
    EXPECT_EQ(cutShort.text("OpenFailure"), QStringLiteral("the file ends before its glyf table does"));
    EXPECT_EQ(cutShort.sample(), nullptr);
    EXPECT_EQ(cutShort.text("Version"), Dash);
    const ShownFace &bold = byStyle.at(QStringLiteral("Bold"));
    EXPECT_EQ(bold.value("OpenFailure"), nullptr);
    EXPECT_EQ(bold.text("Version"), QStringLiteral("Version 0.1"));
    ASSERT_NE(bold.sample(), nullptr);
    EXPECT_TRUE(bold.isDrawnFrom(QStringLiteral("Broken Sans"), 30));
    for (const int font : fonts)
        QFontDatabase::removeApplicationFont(font);
}

// A Type 1 face's version and copyright are its font dictionary's: its
// /version and its /Notice.
TEST_F(DetailsWindow, AType1FaceGivesTheVersionAndNoticeOfItsFontDictionary)
{
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(TYPE1_FONT));
    ASSERT_GE(font, 0);
    list.AddItem(QStringLiteral("Type One Sans"));
    DetailsForm *details = fromListMenu(QStringLiteral("Type One Sans"));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(everyFaceIn(*details));
    const QList<ShownFace> faces = shownFaces(*details);
    ASSERT_EQ(faces.size(), 1);
    const ShownFace &face = faces.first();
    EXPECT_EQ(face.value("OpenFailure"), nullptr);
    EXPECT_EQ(face.text("Format"), QStringLiteral("Type 1"));
    EXPECT_EQ(face.text("Version"), QStringLiteral("1.05"));
    EXPECT_EQ(face.text("Copyright"), QStringLiteral("Copyright 2026 Example Type Foundry. A Type 1 face for tests."));
    for (const char *missing : {"Designer", "Manufacturer", "Licence", "LicenceUrl"})
        EXPECT_EQ(face.text(missing), Dash) << missing;
    ASSERT_NE(face.sample(), nullptr);
    EXPECT_FALSE(face.picture().isNull());
    EXPECT_TRUE(face.isDrawnFrom(QStringLiteral("Type One Sans"), 30));
    QFontDatabase::removeApplicationFont(font);
}

// A name table of 5,400 records that all point at one string of 65,000
// bytes: the window shows each name cut to the most that is read of one.
TEST_F(DetailsWindow, ANameTableOfThousandsOfLongRecordsShowsEachNameCut)
{
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(CROWDED_NAMES_FONT));
    ASSERT_GE(font, 0);
    list.AddItem(QStringLiteral("Crowded Names Sans"));
    DetailsForm *details = fromListMenu(QStringLiteral("Crowded Names Sans"));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(everyFaceIn(*details));
    const QList<ShownFace> faces = shownFaces(*details);
    ASSERT_EQ(faces.size(), 1);
    for (const char *name : {"Version", "Designer", "Manufacturer", "Copyright", "Licence", "LicenceUrl"}) {
        const QString text = faces.first().text(name);
        EXPECT_TRUE(text.startsWith(QLatin1String("Crowded Crowded "))) << name;
        EXPECT_TRUE(text.endsWith(QStringLiteral("\u2026"))) << name;
        EXPECT_LE(text.size(), font_details::MostNameBytes / 2 + 1) << name;
    }
    QFontDatabase::removeApplicationFont(font);
}

TEST_F(DetailsWindow, OpenContainingFolderHandsTheFolderToTheDesktop)
{
    FolderCatcher fileManager;
    DetailsForm *details = fromListKey(QStringLiteral("Details Sans"));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(everyFaceIn(*details));
    const ShownFace face = shownFaces(*details).at(4);
    auto *button = face.box->findChild<QPushButton *>(QStringLiteral("OpenFolder"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Open Containing Folder"));
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(fileManager.opened.size(), 1);
    EXPECT_EQ(fileManager.opened.first(), QUrl::fromLocalFile(QFileInfo(face.text("File")).absolutePath()));
    EXPECT_TRUE(fileManager.opened.first().isLocalFile());
}

// Where no file manager is installed the desktop opens nothing and says
// nothing: the window says that the folder was not opened. Qt's offscreen
// platform opens no folder, as such a desktop.
TEST_F(DetailsWindow, OpenContainingFolderSaysSoWhereTheDesktopCannotOpenIt)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "only the offscreen platform is sure to open no folder";
    DetailsForm *details = fromListKey(QStringLiteral("Details Sans"));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(everyFaceIn(*details));
    const ShownFace face = shownFaces(*details).at(1);
    const QString folder = QFileInfo(face.text("File")).absolutePath();
    ASSERT_FALSE(QDesktopServices::openUrl(QUrl::fromLocalFile(folder)));
    WarningCapture warnings;
    QTest::mouseClick(face.box->findChild<QPushButton *>(QStringLiteral("OpenFolder")), Qt::LeftButton);
    EXPECT_EQ(folderWarning(*details), QStringLiteral("The folder %1 could not be opened.\nThe desktop has no file "
                                                      "manager that would open it.")
                                           .arg(QDir::toNativeSeparators(folder)));
    EXPECT_EQ(warnings.messages().size(), 1);
    EXPECT_TRUE(details->isVisible());
}

// Every value can be selected and copied: reached with Tab and selected
// with the keyboard, or dragged over with the mouse.
TEST_F(DetailsWindow, ValuesCanBeSelectedAndCopiedWithTheKeyboardAndTheMouse)
{
    DetailsForm *details = fromListKey(QStringLiteral("Details Sans"));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(everyFaceIn(*details));
    const ShownFace face = shownFaces(*details).at(1);
    for (const char *name : {"Designer", "Licence", "File"}) {
        QWidget *value = face.value(name);
        ASSERT_NE(value, nullptr);
        value->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), value) << name;
        pressKey(*value, Qt::Key_A, Qt::ControlModifier);
        pressKey(*value, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), shownText(value)) << name;
    }

    // Tab goes from value to value.
    face.value("Version")->setFocus();
    pressKey(*details, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), face.value("Designer"));

    auto *designer = qobject_cast<QLabel *>(face.value("Designer"));
    ASSERT_NE(designer, nullptr);
    details->findChild<QScrollArea *>(QStringLiteral("Faces"))->ensureWidgetVisible(designer);
    QApplication::processEvents();
    const int middle = designer->height() / 2;
    QTest::mousePress(designer, Qt::LeftButton, {}, QPoint(0, middle));
    QTest::mouseMove(designer, QPoint(designer->width() / 2, middle));
    QTest::mouseMove(designer, QPoint(designer->width() - 1, middle));
    QTest::mouseRelease(designer, Qt::LeftButton, {}, QPoint(designer->width() - 1, middle));
    EXPECT_EQ(designer->selectedText(), designer->text());
    pressKey(*designer, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Zo\u00eb Bront\u00eb-\u0141ukasiewicz"));

    // The sample, a picture, copies its text with the keyboard and from its
    // context menu.
    QLabel *sample = face.sample();
    sample->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), sample);
    QGuiApplication::clipboard()->clear();
    pressKey(*sample, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Sample);
    QGuiApplication::clipboard()->clear();
    QMenu *menu = rightClick(*sample);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menuItems(*menu).contains(QStringLiteral("&Copy Sample\tCtrl+C")));
    pressKey(*menu, Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Sample);
}

// Every control has a name for a screen reader, and a value's caption is
// its label. Long values wrap inside the window; in one too narrow even for
// that, the faces scroll sideways, and nothing is ever cut off. The window
// scrolls to the faces that do not fit.
TEST_F(DetailsWindow, EveryControlIsNamedAndLongValuesWrapOrScroll)
{
    DetailsForm *details = fromListKey(QStringLiteral("Details Sans"));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(everyFaceIn(*details));
    QScrollArea *faces = details->findChild<QScrollArea *>(QStringLiteral("Faces"));
    ASSERT_NE(faces, nullptr);
    const auto isControl = [](QWidget *widget) {
        return !widget->isHidden() &&
               (qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget) ||
                qobject_cast<QGroupBox *>(widget) || qobject_cast<QAbstractScrollArea *>(widget));
    };
    int checked = 0;
    for (QWidget *control : details->findChildren<QWidget *>()) {
        if (!isControl(control))
            continue;
        ++checked;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << control->objectName().toStdString();
    }
    EXPECT_GT(checked, 100);
    const ShownFace face = shownFaces(*details).at(1);
    QAccessibleInterface *version = QAccessible::queryAccessibleInterface(face.value("Version"));
    const auto labels = version->relations(QAccessible::Label);
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.first().first->text(QAccessible::Name), QStringLiteral("Version:"));
    EXPECT_EQ(version->text(QAccessible::Name), QStringLiteral("Version 1.001"));
    EXPECT_EQ(version->text(QAccessible::Description), QStringLiteral("Version of Regular"));

    QWidget *content = faces->widget();
    for (const int width : {480, 240}) {
        SCOPED_TRACE(width);
        details->resize(width, 400);
        QApplication::processEvents();
        EXPECT_TRUE(faces->verticalScrollBar()->isVisible());
        EXPECT_EQ(faces->horizontalScrollBar()->isVisible(), content->width() > faces->viewport()->width());
        if (width == 480) {
            EXPECT_FALSE(faces->horizontalScrollBar()->isVisible()) << "the values wrap";
        }
        for (QWidget *control : content->findChildren<QWidget *>()) {
            if (!isControl(control))
                continue;
            const QRect inContent(control->mapTo(content, QPoint(0, 0)), control->size());
            EXPECT_TRUE(content->rect().contains(inContent)) << control->objectName().toStdString();
            EXPECT_LE(control->width(), std::max(control->parentWidget()->width(), control->minimumSizeHint().width()));
        }
    }
}

// A sample of any length shows its first thousand characters, cut between
// two graphemes; a size from the main window is drawn at that size.
TEST_F(DetailsWindow, AVeryLongSampleIsCutBetweenGraphemes)
{
    // An "e" and a combining acute accent, again and again, after one "a":
    // the thousandth character is an accent.
    const QString longSample = QStringLiteral("a") + QStringLiteral("e\u0301").repeated(600);
    window.sampleBox().setText(longSample);
    DetailsForm *details = fromListKey(QStringLiteral("DejaVu Sans"));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(everyFaceIn(*details));
    for (const ShownFace &face : shownFaces(*details))
        EXPECT_EQ(face.sampleText(), longSample.left(999) + QStringLiteral("\u2026"));
}

// A name that Qt would read as markup of its own shows as written in the
// title the window manager gets.
TEST(DetailsTitle, AFamilyNameShowsAsWritten)
{
    for (const QString &family : {QStringLiteral("Odd [*] Sans"), QStringLiteral("Odd [*][*] & Co")}) {
        // It lets itself go once closed.
        auto *details = new DetailsForm(family, QStringLiteral("Quick Fox"), 12, nullptr);
        details->show();
        ASSERT_NE(details->windowHandle(), nullptr);
        EXPECT_EQ(details->windowHandle()->title(), family + QStringLiteral(" \u2014 Typorium"));
        details->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every word the window writes goes through Qt's translation, on each of
// its tabs: the title, the facts' captions and words, the buttons, the
// tabs, the features and axes beside the waterfall, the characters' find
// field and status, and what a screen reader is told.
TEST(DetailsWindowTranslated, EveryWordOfTheWindowGoesThroughTheTranslation)
{
    const BracketingTranslator translated;
    const QString family = QStringLiteral("Details Sans");
    // It lets itself go once closed.
    auto *details = new DetailsForm(family, QStringLiteral("Quick Fox"), 12, nullptr);
    details->show();
    ASSERT_TRUE(everyFaceIn(*details));
    const auto isTranslated = [](const QString &text) { return text.startsWith(u'[') && text.endsWith(u']'); };
    auto *views = details->findChild<QTabWidget *>(QStringLiteral("Views"));
    ASSERT_NE(views, nullptr);
    for (int i = 0; i < views->count(); ++i) {
        QTest::mouseClick(views->tabBar(), Qt::LeftButton, {}, views->tabBar()->tabRect(i).center());
        QApplication::processEvents();
        ASSERT_EQ(views->currentIndex(), i);
        EXPECT_TRUE(isTranslated(views->tabText(i))) << views->tabText(i).toStdString();
    }

    EXPECT_EQ(details->windowTitle(), QStringLiteral("[Details Sans \u2014 Typorium]"));
    const auto text = [&](const char *name) {
        const auto *label = details->findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QStringLiteral("(none)");
    };
    EXPECT_EQ(text("Kind"), QStringLiteral("[Not measured yet]"));
    EXPECT_TRUE(text("FaceCount").endsWith(QStringLiteral(" faces]"))) << text("FaceCount").toStdString();
    EXPECT_EQ(text("CharacterStatus"), QStringLiteral("[Click a character to copy it.]"));
    const ShownFace face = shownFaces(*details).at(0);
    EXPECT_EQ(face.text("Slant"), QStringLiteral("[Upright]"));
    EXPECT_EQ(face.text("Weight"), QStringLiteral("[[Light] (300)]"));
    EXPECT_EQ(face.value("Weight")->accessibleDescription(), QStringLiteral("[[Weight] of Light]"));

    int captions = 0;
    for (const QLabel *label : details->findChildren<QLabel *>()) {
        if (!label->buddy())
            continue;
        ++captions;
        EXPECT_TRUE(isTranslated(label->text())) << label->text().toStdString();
    }
    EXPECT_GT(captions, 30);
    for (const QPushButton *button : details->findChildren<QPushButton *>())
        EXPECT_TRUE(isTranslated(button->text())) << button->text().toStdString();
    for (const char *name : {"Features", "Axes"}) {
        const auto *box = details->findChild<QGroupBox *>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_TRUE(isTranslated(box->title())) << box->title().toStdString();
    }
    const auto *preset = details->findChild<QComboBox *>(QStringLiteral("Preset"));
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->itemText(0), QStringLiteral("[Defaults]"));
    EXPECT_EQ(text("NotVariable"), QStringLiteral("[This face is not variable.]"));
    const auto *find = details->findChild<QLineEdit *>(QStringLiteral("FindCharacter"));
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->placeholderText(), QStringLiteral("[Code point or name]"));
    ASSERT_NE(details->characters(), nullptr);
    EXPECT_EQ(details->characters()->accessibleName(), QStringLiteral("[Characters of %1 Light]").arg(family));
    for (const char *name :
         {"Faces", "Views", "WaterfallArea", "WaterfallStyleArea", "Line(0)", "FindCharacter", "Preset", "Languages"}) {
        const auto *widget = details->findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_TRUE(isTranslated(widget->accessibleName())) << name << ": " << widget->accessibleName().toStdString();
    }
    details->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

#include "details_test.moc"

namespace {

QImage lineOf(QWidget &page, int index)
{
    auto *line = page.findChild<QLabel *>(QStringLiteral("Line(%1)").arg(index));
    return line ? line->pixmap().toImage() : QImage();
}

} // namespace

// The waterfall: the sample in the face chosen, the first at first, at each
// size under its size, drawn by the renderer from that face's own file.
TEST_F(DetailsWindow, TheWaterfallShowsTheSampleAtEverySizeInTheChosenFace)
{
    DetailsForm *details = fromListKey(QStringLiteral("Details Sans"));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(everyFaceIn(*details));
    QWidget *page = openView(*details, QStringLiteral("Waterfall"));
    ASSERT_NE(page, nullptr);
    auto *chooser = page->findChild<QComboBox *>(QStringLiteral("WaterfallFace"));
    ASSERT_NE(chooser, nullptr);
    const QList<ShownFace> faces = shownFaces(*details);
    ASSERT_EQ(chooser->count(), faces.size());
    EXPECT_EQ(chooser->currentIndex(), 0);
    EXPECT_EQ(chooser->currentText(), faces.first().box->title());

    const QList<double> sizes{8, 9, 10, 11, 12, 14, 16, 18, 24, 30, 36, 48, 60, 72};
    const auto lines = [&] {
        QList<QImage> drawn;
        for (int i = 0; i < sizes.size(); ++i)
            drawn.append(lineOf(*page, i));
        return drawn;
    };
    const QList<QImage> first = lines();
    for (int i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(sizes.at(i));
        auto *size = page->findChild<QLabel *>(QStringLiteral("LineSize(%1)").arg(i));
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(size->text(), QStringLiteral("%1 pt").arg(sizes.at(i)));
        ASSERT_FALSE(first.at(i).isNull());
        if (i > 0) {
            EXPECT_GT(first.at(i).height(), first.at(i - 1).height() - 1);
            EXPECT_GT(first.at(i).width(), first.at(i - 1).width() - 1);
        }
    }
    EXPECT_GT(first.last().height(), 4 * first.first().height());
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("Line(14)")), nullptr);

    // Bold, from DejaVu Sans Bold: each line as the renderer draws the
    // family's bold specimen, and unlike the regular one.
    ASSERT_TRUE(chooseFace(*chooser, QStringLiteral("Bold")));
    const QList<QImage> bold = lines();
    auto *line = page->findChild<QLabel *>(QStringLiteral("Line(0)"));
    for (int i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(sizes.at(i));
        EXPECT_NE(bold.at(i), first.at(i));
        fonts::SpecimenLook look;
        look.family = QStringLiteral("Details Sans");
        look.bold = true;
        look.points = sizes.at(i);
        look.text = Sample;
        look.dpi = line->logicalDpiY();
        look.pixelRatio = line->devicePixelRatioF();
        look.foreground = line->palette().color(QPalette::WindowText).rgba();
        look.background = line->palette().color(QPalette::Window).rgba();
        look.clip = line->screen()->virtualSize();
        EXPECT_EQ(bold.at(i), fonts::renderSpecimen(look).picture.convertToFormat(bold.at(i).format()));
    }
    // A new sample, with the window asked for again, is drawn in the face
    // chosen.
    window.sampleBox().setFocus();
    window.sampleBox().selectAll();
    typeText(window.sampleBox(), QStringLiteral("Jumps"));
    QApplication::processEvents();
    ASSERT_EQ(fromListKey(QStringLiteral("Details Sans")), details);
    EXPECT_NE(lineOf(*page, 5), bold.at(5));
    EXPECT_EQ(chooser->currentText(), QStringLiteral("Bold"));
}

namespace {

// The check boxes of the features beside the waterfall, in their order.
QList<QCheckBox *> featureChecks(QWidget &page)
{
    auto *features = page.findChild<QGroupBox *>(QStringLiteral("Features"));
    return features ? features->findChildren<QCheckBox *>(Qt::FindDirectChildrenOnly) : QList<QCheckBox *>();
}

} // namespace

// Beside the waterfall, the family's own features, each by the name its
// face or the registry gives it, checked where shaping applies it unless
// told not to; a click sets every line with it or without it, and Copy as
// CSS gives the settings.
TEST_F(DetailsWindow, TheFamilysFeaturesByNameSetTheWaterfallAndCopyAsCss)
{
    window.sampleBox().setFocus();
    window.sampleBox().selectAll();
    typeText(window.sampleBox(), QStringLiteral("a1fi"));
    QApplication::processEvents();
    DetailsForm *details = fromListKey(QStringLiteral("Feature Sans"));
    ASSERT_NE(details, nullptr);
    QWidget *page = openView(*details, QStringLiteral("Waterfall"));
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->findChild<QLabel *>(QStringLiteral("NotVariable")), nullptr);

    struct Case {
        const char *tag;
        QString caption;
        bool checked;
    };
    const QList<Case> cases{
        {"liga", QStringLiteral("Standard Ligatures (liga)"), true},
        {"onum", QStringLiteral("Old-Style Figures (onum)"), false},
        {"smcp", QStringLiteral("Small Capitals (smcp)"), false},
        // Its name from the font's name table.
        {"ss01", QStringLiteral("Flat Figures (ss01)"), false},
    };
    const QList<QCheckBox *> checks = featureChecks(*page);
    ASSERT_EQ(checks.size(), cases.size());
    const QImage plain = lineOf(*page, 9);
    ASSERT_FALSE(plain.isNull());
    for (int i = 0; i < cases.size(); ++i) {
        const Case &feature = cases.at(i);
        SCOPED_TRACE(feature.tag);
        QCheckBox *check = checks.at(i);
        EXPECT_EQ(check->objectName(), QStringLiteral("Feature_%1").arg(QLatin1String(feature.tag)));
        EXPECT_EQ(check->text(), feature.caption);
        EXPECT_EQ(check->isChecked(), feature.checked);
        QTest::mouseClick(check, Qt::LeftButton, {}, check->rect().center());
        EXPECT_NE(check->isChecked(), feature.checked);
        EXPECT_NE(lineOf(*page, 9), plain);
        check->setFocus();
        QTest::keyClick(check, Qt::Key_Space);
        EXPECT_EQ(lineOf(*page, 9), plain);
    }

    // Small capitals on and ligatures off: the line is the renderer's in
    // that style.
    QTest::mouseClick(checks.at(2), Qt::LeftButton, {}, checks.at(2)->rect().center());
    QTest::mouseClick(checks.at(0), Qt::LeftButton, {}, checks.at(0)->rect().center());
    auto *line = page->findChild<QLabel *>(QStringLiteral("Line(9)"));
    fonts::SpecimenLook look;
    look.family = QStringLiteral("Feature Sans");
    look.points = 30;
    look.text = QStringLiteral("a1fi");
    look.dpi = line->logicalDpiY();
    look.pixelRatio = line->devicePixelRatioF();
    look.foreground = line->palette().color(QPalette::WindowText).rgba();
    look.background = line->palette().color(QPalette::Window).rgba();
    look.clip = line->screen()->virtualSize();
    look.style.features = {"-liga", "smcp"};
    const QImage styled = lineOf(*page, 9);
    EXPECT_EQ(styled, fonts::renderSpecimen(look).picture.convertToFormat(styled.format()));

    auto *copy = page->findChild<QPushButton *>(QStringLiteral("CopyCss"));
    ASSERT_NE(copy, nullptr);
    QApplication::clipboard()->clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("font-feature-settings: \"liga\" 0, \"smcp\";"));
}

// For a variable face, a slider for each axis with its range and default,
// the named instances as presets; the waterfall follows the slider, a
// preset draws as the instance's own face does, and Copy as CSS gives the
// axes' settings.
TEST_F(DetailsWindow, AVariableFacesAxesAsSlidersWithPresetsSetTheWaterfall)
{
    window.sampleBox().setFocus();
    window.sampleBox().selectAll();
    typeText(window.sampleBox(), QStringLiteral("ll"));
    QApplication::processEvents();
    DetailsForm *details = fromListKey(QStringLiteral("Weight Axis Sans"));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(everyFaceIn(*details));
    QWidget *page = openView(*details, QStringLiteral("Waterfall"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(featureChecks(*page).isEmpty());
    EXPECT_NE(page->findChild<QLabel *>(QStringLiteral("NoFeatures")), nullptr);
    auto *faces = page->findChild<QComboBox *>(QStringLiteral("WaterfallFace"));
    ASSERT_NE(faces, nullptr);
    ASSERT_TRUE(chooseFace(*faces, QStringLiteral("Black")));
    const QImage black = lineOf(*page, 9);
    auto *slider = page->findChild<QSlider *>(QStringLiteral("Axis_wght"));
    auto *value = page->findChild<QLabel *>(QStringLiteral("AxisValue_wght"));
    auto *preset = page->findChild<QComboBox *>(QStringLiteral("Preset"));
    ASSERT_TRUE(slider && value && preset);
    // The Black instance's own face starts at its weight.
    EXPECT_EQ(value->text(), QStringLiteral("900"));
    EXPECT_EQ(preset->currentText(), QStringLiteral("Black"));

    // A face of the font at its defaults.
    ASSERT_TRUE(chooseFace(*faces, QStringLiteral("Regular (WeightAxisSans.ttf)")));
    slider = page->findChild<QSlider *>(QStringLiteral("Axis_wght"));
    value = page->findChild<QLabel *>(QStringLiteral("AxisValue_wght"));
    auto *range = page->findChild<QLabel *>(QStringLiteral("AxisRange_wght"));
    ASSERT_TRUE(slider && value && range);
    EXPECT_EQ(range->text(), QStringLiteral("100 to 900, default 400"));
    EXPECT_EQ(value->text(), QStringLiteral("400"));
    EXPECT_EQ(slider->minimum(), 1000);
    EXPECT_EQ(slider->maximum(), 9000);
    QLabel *caption = nullptr;
    for (QLabel *label : slider->parentWidget()->findChildren<QLabel *>()) {
        if (label->buddy() == slider)
            caption = label;
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("Weight (wght):"));
    QStringList presets;
    for (int i = 0; i < preset->count(); ++i)
        presets << preset->itemText(i);
    EXPECT_EQ(presets, (QStringList{QStringLiteral("Defaults"), QStringLiteral("Light"), QStringLiteral("Black")}));
    const QImage regular = lineOf(*page, 9);
    ASSERT_FALSE(regular.isNull());
    EXPECT_NE(regular, black);

    // The slider's ends, with the keyboard: the stem grows to the heavy
    // end, as the instance's; the font varies nothing below its default.
    slider->setFocus();
    pressKey(*slider, Qt::Key_End);
    EXPECT_EQ(value->text(), QStringLiteral("900"));
    EXPECT_EQ(lineOf(*page, 9), black);
    pressKey(*slider, Qt::Key_Home);
    EXPECT_EQ(value->text(), QStringLiteral("100"));
    EXPECT_EQ(lineOf(*page, 9), regular);

    // A preset sets the slider, and the lines follow.
    ASSERT_TRUE(chooseFace(*preset, QStringLiteral("Black")));
    EXPECT_EQ(slider->value(), 9000);
    EXPECT_EQ(value->text(), QStringLiteral("900"));
    EXPECT_EQ(lineOf(*page, 9), black);
    ASSERT_TRUE(chooseFace(*preset, QStringLiteral("Light")));
    EXPECT_EQ(value->text(), QStringLiteral("300"));
    ASSERT_TRUE(chooseFace(*preset, QStringLiteral("Defaults")));
    EXPECT_EQ(value->text(), QStringLiteral("400"));
    EXPECT_EQ(lineOf(*page, 9), regular);

    // A page up the axis, part of the way to the heavy end.
    slider->setFocus();
    pressKey(*slider, Qt::Key_PageUp);
    EXPECT_EQ(value->text(), QStringLiteral("500"));
    EXPECT_NE(lineOf(*page, 9), regular);
    EXPECT_NE(lineOf(*page, 9), black);
    auto *copy = page->findChild<QPushButton *>(QStringLiteral("CopyCss"));
    ASSERT_NE(copy, nullptr);
    QApplication::clipboard()->clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("font-variation-settings: \"wght\" 500;"));
}

namespace {

struct CharactersView {
    QWidget *page = nullptr;
    CharacterGrid *grid = nullptr;
    QLineEdit *find = nullptr;
    QLabel *status = nullptr;
    QComboBox *chooser = nullptr;
};

CharactersView charactersOf(QWidget *page)
{
    if (!page)
        return {};
    return {page, page->findChild<CharacterGrid *>(QStringLiteral("Characters")),
            page->findChild<QLineEdit *>(QStringLiteral("FindCharacter")),
            page->findChild<QLabel *>(QStringLiteral("CharacterStatus")),
            page->findChild<QComboBox *>(QStringLiteral("CharactersFace"))};
}

QStringList headingsOf(const CharacterGrid &grid)
{
    QStringList headings;
    for (const font_details::CharacterBlock &block : grid.blocks())
        headings << font_details::blockHeading(block);
    return headings;
}

QString tipAt(QWidget &widget, QPoint point)
{
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, point, widget.mapToGlobal(point));
    QApplication::sendEvent(&widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

// A family's upright and italic variable fonts, every named instance and
// each font's variable pattern headed by the face's own name, and drawn by
// the renderer from its own file at its own coordinates: the italic unlike
// the upright, the Black unlike the Light. The waterfall and the characters
// name them alike and draw the instance chosen.
TEST_F(DetailsWindow, EveryInstanceOfAVariableFontIsDrawnFromItselfUnderItsOwnName)
{
    window.sampleBox().setFocus();
    window.sampleBox().selectAll();
    typeText(window.sampleBox(), QStringLiteral("ll"));
    QApplication::processEvents();
    const QString family = QStringLiteral("Weight Axis Sans");
    DetailsForm *details = fromListKey(family);
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(everyFaceIn(*details));
    std::map<QString, ShownFace> byHeading;
    for (const ShownFace &face : shownFaces(*details)) {
        EXPECT_NE(face.box->title(), Dash);
        EXPECT_NE(face.text("Style"), Dash) << face.box->title().toStdString();
        byHeading[face.box->title()] = face;
    }
    // fontconfig's index of a named instance is its number in the font's
    // fvar table, from 1, above the face's own 16 bits.
    constexpr int Instance = 1 << 16;
    const struct {
        const char *heading;
        const char *file;
        int index;
        bool variable;
    } instances[] = {
        {"Regular", "WeightAxisSans.ttf", 0, false},
        {"Light", "WeightAxisSans.ttf", 1 * Instance, false},
        {"Black", "WeightAxisSans.ttf", 2 * Instance, false},
        {"Regular (variable)", "WeightAxisSans.ttf", 0, true},
        {"Italic", "WeightAxisSans-Italic.ttf", 0, false},
        {"Light Italic", "WeightAxisSans-Italic.ttf", 1 * Instance, false},
        {"Black Italic", "WeightAxisSans-Italic.ttf", 2 * Instance, false},
        {"Italic (variable)", "WeightAxisSans-Italic.ttf", 0, true},
    };
    std::map<QString, QImage> pictures;
    for (const auto &instance : instances) {
        SCOPED_TRACE(instance.heading);
        const auto shown = byHeading.find(QLatin1String(instance.heading));
        ASSERT_NE(shown, byHeading.end());
        const ShownFace &face = shown->second;
        EXPECT_EQ(QFileInfo(face.text("File")).fileName(), QLatin1String(instance.file));
        ASSERT_NE(face.sample(), nullptr);
        const QImage picture = face.picture();
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(face.isDrawnFrom(family, 30, instance.index, instance.variable));
        pictures[QLatin1String(instance.heading)] = picture;
    }
    for (const auto &[one, other] : {std::pair{"Regular", "Italic"},
                                     {"Light", "Black"},
                                     {"Light", "Light Italic"},
                                     {"Black", "Black Italic"},
                                     {"Italic", "Black Italic"}})
        EXPECT_NE(pictures.at(QLatin1String(one)), pictures.at(QLatin1String(other))) << one << " and " << other;
    // A variable pattern is drawn at its font's defaults, as the default
    // instance is.
    EXPECT_EQ(pictures.at(QStringLiteral("Italic (variable)")), pictures.at(QStringLiteral("Italic")));

    QWidget *page = openView(*details, QStringLiteral("Waterfall"));
    ASSERT_NE(page, nullptr);
    auto *waterfallFaces = page->findChild<QComboBox *>(QStringLiteral("WaterfallFace"));
    ASSERT_NE(waterfallFaces, nullptr);
    QStringList named;
    for (int i = 0; i < waterfallFaces->count(); ++i)
        named << waterfallFaces->itemText(i);
    // The defaults' instance that FreeType adds beside each font's own
    // pattern at its defaults is told apart by its number, the file being
    // theirs too.
    for (const char *shared : {"Regular (WeightAxisSans.ttf)", "Regular (WeightAxisSans.ttf, instance 3)",
                               "Italic (WeightAxisSans-Italic.ttf)", "Italic (WeightAxisSans-Italic.ttf, instance 3)"})
        EXPECT_TRUE(named.contains(QLatin1String(shared))) << shared;
    for (const auto &instance : instances) {
        const QString heading = QLatin1String(instance.heading);
        EXPECT_TRUE(named.contains(heading) || named.contains(QStringLiteral("%1 (%2)").arg(heading, instance.file)))
            << instance.heading;
    }
    ASSERT_TRUE(chooseFace(*waterfallFaces, QStringLiteral("Black Italic")));
    // The line at 30 points, the size of the faces' samples.
    EXPECT_EQ(lineOf(*page, 9), pictures.at(QStringLiteral("Black Italic")));
    const CharactersView characters = charactersOf(openView(*details, QStringLiteral("Characters")));
    ASSERT_NE(characters.chooser, nullptr);
    QStringList charactersNamed;
    for (int i = 0; i < characters.chooser->count(); ++i)
        charactersNamed << characters.chooser->itemText(i);
    EXPECT_EQ(charactersNamed, named);
}

// A family whose own name Qt reads as "Family [Foundry]", for which Qt
// takes another family's face (as it takes one for "[F500]"): its face is drawn from its own file all the
// same, with the face's own name, the characters it lacks as its missing
// glyph rather than in the face Qt would take.
TEST_F(DetailsWindow, AFaceQtCannotTakeByItsNameIsDrawnFromItsOwnFile)
{
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(EXTRA_FONT_DIR "/BracketTest.ttf"));
    ASSERT_GE(font, 0);
    window.sampleBox().setFocus();
    window.sampleBox().selectAll();
    typeText(window.sampleBox(), QStringLiteral("Quick \u0416\u0443\u043a"));
    const QString family = QStringLiteral("Bracket [Test]");
    list.AddItem(family);
    DetailsForm *details = fromListMenu(family);
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(everyFaceIn(*details));
    const QList<ShownFace> faces = shownFaces(*details);
    ASSERT_EQ(faces.size(), 1);
    const ShownFace &face = faces.first();
    EXPECT_EQ(face.box->title(), QStringLiteral("Book"));
    EXPECT_TRUE(face.text("File").endsWith(QLatin1String("/BracketTest.ttf")));
    ASSERT_NE(face.sample(), nullptr);
    const QImage picture = face.picture();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(face.isDrawnFrom(family, 30));

    // Unlike the face Qt takes for the name (there is no family
    // "Bracket"), which has Cyrillic.
    const QString qtsFamily = QRawFont::fromFont(QFont(family)).familyName();
    ASSERT_NE(qtsFamily, family) << "Qt takes the face after all";
    const std::optional<fonts::SpecimenFace> qts = fonts::specimenFace(qtsFamily, false);
    ASSERT_TRUE(qts);
    fonts::SpecimenLook look;
    look.family = family;
    look.points = 30;
    look.text = face.sampleText();
    look.dpi = face.sample()->logicalDpiY();
    look.pixelRatio = face.sample()->devicePixelRatioF();
    look.foreground = face.sample()->palette().color(QPalette::WindowText).rgba();
    look.background = face.sample()->palette().color(QPalette::Window).rgba();
    look.clip = face.sample()->screen()->virtualSize();
    const auto inQts = fonts::measureSpecimen(*qts, look);
    ASSERT_TRUE(inQts);
    EXPECT_NE(picture, fonts::drawSpecimen(*inQts).convertToFormat(picture.format()));
    // Nothing under the sample says it is drawn from another face.
    for (const QLabel *label : face.box->findChildren<QLabel *>())
        EXPECT_FALSE(label->text().contains(QLatin1String("not drawn"))) << label->objectName().toStdString();
    details->close();
    QFontDatabase::removeApplicationFont(font);
}

// Every character of the face chosen by block, each block with its count
// against the characters Unicode assigns in it; the characters drawn in the
// face; a tooltip names each and a click copies it.
TEST_F(DetailsWindow, EveryCharacterOfTheChosenFaceByBlockNamedAndCopiedOnAClick)
{
    DetailsForm *details = fromListKey(QStringLiteral("Details Sans"));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(everyFaceIn(*details));
    details->resize(700, 600);
    const CharactersView view = charactersOf(openView(*details, QStringLiteral("Characters")));
    ASSERT_NE(view.grid, nullptr);
    ASSERT_NE(view.chooser, nullptr);
    ASSERT_TRUE(chooseFace(*view.chooser, QStringLiteral("Regular (DetailsSans-Regular.ttf)")));
    // make_fonts.py: printable ASCII, U+00A0 to U+017F and U+0400 to U+045F.
    EXPECT_EQ(headingsOf(*view.grid),
              (QStringList{QStringLiteral("Basic Latin: 95 of 128"), QStringLiteral("Latin 1 Supplement: 96 of 128"),
                           QStringLiteral("Latin Extended A: 128 of 128"), QStringLiteral("Cyrillic: 96 of 256")}));
    ASSERT_TRUE(chooseFace(*view.chooser, QStringLiteral("Bold")));
    EXPECT_EQ(headingsOf(*view.grid),
              (QStringList{QStringLiteral("Basic Latin: 95 of 128"), QStringLiteral("Latin 1 Supplement: 96 of 128"),
                           QStringLiteral("Latin Extended A: 128 of 128")}));
    EXPECT_TRUE(view.grid->cellRect(U'\u0416').isEmpty());
    // Unicode leaves 9 of the 144 code points of Greek and Coptic unassigned.
    ASSERT_TRUE(chooseFace(*view.chooser, QStringLiteral("Medium")));
    EXPECT_EQ(headingsOf(*view.grid).last(), QStringLiteral("Greek And Coptic: 24 of 135"));
    ASSERT_TRUE(chooseFace(*view.chooser, QStringLiteral("Regular (DetailsSans-Regular.ttf)")));

    struct Case {
        char32_t character;
        const char *tip;
    };
    const Case cases[] = {
        {U'A', "U+0041 LATIN CAPITAL LETTER A"},
        {U'\u017F', "U+017F LATIN SMALL LETTER LONG S"},
        {U'\u0416', "U+0416 CYRILLIC CAPITAL LETTER ZHE"},
        {U'\u045F', "U+045F CYRILLIC SMALL LETTER DZHE"},
    };
    QWidget *viewport = view.grid->viewport();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tip);
        const char32_t text[] = {c.character};
        const QString character = QString::fromUcs4(text, 1);
        // Out of view at first: the find field brings it in.
        view.find->setFocus();
        view.find->selectAll();
        typeText(*view.find, font_details::codePointText(c.character));
        QApplication::processEvents();
        const QRect cell = view.grid->cellRect(c.character);
        ASSERT_TRUE(viewport->rect().contains(cell));
        EXPECT_EQ(tipAt(*viewport, cell.center()), QLatin1String(c.tip));
        // Drawn: ink in the cell.
        const QImage shown = onScreen(*viewport);
        const qreal ratio = shown.devicePixelRatio();
        const QRect inner((QRectF(cell.adjusted(2, 2, -2, -2)).topLeft() * ratio).toPoint(),
                          (QSizeF(cell.adjusted(2, 2, -2, -2).size()) * ratio).toSize());
        const QColor back = shown.pixelColor(inner.topLeft());
        int ink = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                ink += shown.pixelColor(x, y) != back ? 1 : 0;
        EXPECT_GT(ink, 10);

        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), character);
        EXPECT_EQ(view.grid->current(), c.character);
        EXPECT_EQ(view.status->text(), QStringLiteral("Copied %1 (%2).").arg(QLatin1String(c.tip), character));
        QAccessibleInterface *status = QAccessible::queryAccessibleInterface(view.status);
        EXPECT_EQ(status->text(QAccessible::Name), view.status->text());
    }
    // A glyph in Details Sans Bold, which has no Cyrillic, is another
    // face's: the same cell of the Regular differs from its Bold.
    view.grid->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    const QRect a = view.grid->cellRect(U'a');
    const QImage regular = onScreen(*viewport);
    ASSERT_TRUE(chooseFace(*view.chooser, QStringLiteral("Bold")));
    QApplication::processEvents();
    ASSERT_EQ(view.grid->cellRect(U'a'), a);
    const qreal ratio = regular.devicePixelRatio();
    const QRect pixels((QPointF(a.topLeft()) * ratio).toPoint(), (QSizeF(a.size()) * ratio).toSize());
    EXPECT_NE(onScreen(*viewport).copy(pixels), regular.copy(pixels));
}

// The find field: a code point however written, or part of a name whatever
// its case, found as it is typed; Enter and F3 go on to the next match,
// back to the first after the last. A text that finds nothing says so, and
// F3 then keeps the selection.
TEST_F(DetailsWindow, TheFindFieldFindsACharacterByCodePointOrNameAndEnterAndF3GoOn)
{
    DetailsForm *details = fromListKey(QStringLiteral("Details Sans"));
    ASSERT_NE(details, nullptr);
    const CharactersView view = charactersOf(openView(*details, QStringLiteral("Characters")));
    ASSERT_NE(view.find, nullptr);
    ASSERT_TRUE(chooseFace(*view.chooser, QStringLiteral("Regular (DetailsSans-Regular.ttf)")));
    struct Case {
        const char *typed;
        // The first match, then each after Enter or F3.
        std::vector<char32_t> found;
    };
    const Case cases[] = {
        {"U+0416", {0x416, 0x416}},
        {"u+416", {0x416}},
        {"0x416", {0x416, 0x416}},
        {"416", {0x416}},
        {"zhe", {0x40F, 0x416, 0x436, 0x45F, 0x40F}},
        {"Small Letter Dzhe", {0x45F, 0x45F}},
        // A code point written bare is first itself, then in names.
        {"41", {0x41, 0x41}},
        {"long s", {0x17F}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        view.find->setFocus();
        view.find->selectAll();
        typeText(*view.find, QLatin1String(c.typed));
        QApplication::processEvents();
        EXPECT_EQ(view.grid->current(), c.found.front());
        EXPECT_EQ(view.status->text(), font_details::characterCaption(c.found.front()));
        const QRect cell = view.grid->cellRect(c.found.front());
        EXPECT_TRUE(view.grid->viewport()->rect().contains(cell));
        for (size_t i = 1; i < c.found.size(); ++i) {
            pressKey(*view.find, i % 2 ? Qt::Key_Return : Qt::Key_F3);
            EXPECT_EQ(view.grid->current(), c.found[i]) << i;
        }
    }
    for (const char *nothing : {"U+4E00", "0x110000", "no such letter"}) {
        SCOPED_TRACE(nothing);
        view.find->setFocus();
        view.find->selectAll();
        typeText(*view.find, QLatin1String(nothing));
        const std::optional<char32_t> kept = view.grid->current();
        EXPECT_EQ(view.status->text(),
                  QStringLiteral("No character of this face matches \u201c%1\u201d.").arg(QLatin1String(nothing)));
        pressKey(*view.find, Qt::Key_F3);
        EXPECT_EQ(view.grid->current(), kept);
    }
}

// The arrows move the selection, up and down in its column over the
// blocks' headings; Ctrl+C copies it; the grid and the field are named.
TEST_F(DetailsWindow, TheArrowsMoveTheSelectionAndCtrlCCopiesIt)
{
    DetailsForm *details = fromListKey(QStringLiteral("Details Sans"));
    ASSERT_NE(details, nullptr);
    const CharactersView view = charactersOf(openView(*details, QStringLiteral("Characters")));
    ASSERT_NE(view.grid, nullptr);
    ASSERT_TRUE(chooseFace(*view.chooser, QStringLiteral("Regular (DetailsSans-Regular.ttf)")));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view.grid)->text(QAccessible::Name),
              QStringLiteral("Characters of Details Sans Regular"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view.find)->text(QAccessible::Name),
              QStringLiteral("Find a character"));

    const QRect first = view.grid->cellRect(U' ');
    const int columns = view.grid->viewport()->width() / first.width();
    ASSERT_GT(columns, 4);
    view.grid->setFocus();
    pressKey(*view.grid, Qt::Key_Right);
    EXPECT_EQ(view.grid->current(), U' ') << "the first character when none is selected";
    struct Step {
        Qt::Key key;
        char32_t then;
    };
    // Latin Extended A (U+0100 to U+017F) above Cyrillic, from U+0400.
    const char32_t lastRowOfExtendedA = 0x100 + 127 / columns * columns;
    const Step steps[] = {
        {Qt::Key_Right, U'!'}, {Qt::Key_Left, U' '}, {Qt::Key_Left, U' '},     {Qt::Key_Down, char32_t(U' ' + columns)},
        {Qt::Key_Up, U' '},    {Qt::Key_Up, U' '},   {Qt::Key_End, U'\u045F'}, {Qt::Key_Right, U'\u045F'},
        {Qt::Key_Home, U' '},
    };
    for (const Step &step : steps) {
        pressKey(*view.grid, step.key);
        EXPECT_EQ(view.grid->current(), step.then) << QKeySequence(step.key).toString().toStdString();
    }
    view.grid->select(0x400);
    pressKey(*view.grid, Qt::Key_Up);
    EXPECT_EQ(view.grid->current(), lastRowOfExtendedA);
    pressKey(*view.grid, Qt::Key_Down);
    EXPECT_EQ(view.grid->current(), char32_t(0x400));
    pressKey(*view.grid, Qt::Key_Right);
    QGuiApplication::clipboard()->clear();
    pressKey(*view.grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("\u0401"));
    EXPECT_EQ(view.status->text(), QStringLiteral("Copied U+0401 CYRILLIC CAPITAL LETTER IO (\u0401)."));
    EXPECT_TRUE(view.grid->viewport()->rect().contains(view.grid->cellRect(0x401)));
}

// The details window in the language of its environment: these run in
// English with the rest and again in German and in French.
TEST(TranslatedDetails, TheWindowSpeaksTheLanguage)
{
    const struct {
        const char *language;
        QStringList tabs;
        const char *weight;
        const char *slant;
    } languages[] = {
        {"en", {"F&aces", "&Waterfall", "C&haracters"}, "Light (300)", "Upright"},
        {"de", {"&Schnitte", "&Wasserfall", "&Zeichen"}, "Leicht (300)", "Aufrecht"},
        {"fr", {"St&yles", "&Cascade", "Ca&ractères"}, "Maigre (300)", "Droit"},
    };
    // The language of the translation loaded: English's in the C locale.
    const QString language = languages::programLanguage().section(u'_', 0, 0);
    const auto spoken = std::find_if(std::begin(languages), std::end(languages),
                                     [&](const auto &in) { return language == QLatin1String(in.language); });
    ASSERT_NE(spoken, std::end(languages)) << language.toStdString();
    // It lets itself go once closed.
    auto *details = new DetailsForm(QStringLiteral("Details Sans"), QStringLiteral("Quick Fox"), 12, nullptr);
    details->show();
    ASSERT_TRUE(everyFaceIn(*details));
    auto *views = details->findChild<QTabWidget *>(QStringLiteral("Views"));
    ASSERT_NE(views, nullptr);
    QStringList tabs;
    for (int i = 0; i < views->count(); ++i)
        tabs << views->tabText(i);
    EXPECT_EQ(tabs, spoken->tabs);
    const ShownFace face = shownFaces(*details).at(0);
    EXPECT_EQ(face.text("Weight"), QString::fromUtf8(spoken->weight));
    EXPECT_EQ(face.text("Slant"), QString::fromUtf8(spoken->slant));
    // Names read from the font stay as the font has them.
    EXPECT_TRUE(details->windowTitle().startsWith(QLatin1String("Details Sans")))
        << details->windowTitle().toStdString();
    details->close();
}
