#include "font_details/details_form.h"

#include "font_details/character_grid.h"
#include "font_details/characters_page.h"
#include "font_details/fact_label.h"
#include "font_details/fact_words.h"
#include "font_details/sample_picture.h"
#include "font_details/style_panel.h"
#include "font_details/waterfall.h"
#include "toolkit/events.h"
#include "toolkit/keys.h"
#include "toolkit/message_box.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using font_details::FaceFacts;

namespace {

// What a fact that a face does not give shows.
const QString Missing = QStringLiteral("\u2014");
// The kind until the family's faces have been measured.
const char *const NotMeasured = QT_TRANSLATE_NOOP("DetailsForm", "Not measured yet");

// The window's first size, in the desktop font's average characters and
// lines.
constexpr int WidthInCharacters = 90;
constexpr int HeightInLines = 42;
// The family's name above the faces, against the desktop font's size.
constexpr double HeadingScale = 1.5;
// How many faces the window is made with, and how many more are added in
// each later turn of the event loop: laying out one face's facts takes
// milliseconds, and a family can have dozens of faces, which the main
// window would wait for if they were all laid out at once.
constexpr int FacesAtFirst = 2;
constexpr int FacesPerTurn = 1;
// The most lines that a long fact (a copyright, a licence) shows at once;
// it scrolls to the rest.
constexpr int LongFactLines = 5;
// The most characters of the sample that each face shows: a sample text can
// be any length, and every face lays its own out on every resize.
constexpr qsizetype SampleLimit = 1000;

QString shown(const QString &value)
{
    return value.isEmpty() ? Missing : value;
}

// At most SampleLimit characters of the sample, cut between two graphemes.
QString shownSample(const QString &sample)
{
    if (sample.size() <= SampleLimit)
        return sample;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, sample);
    graphemes.setPosition(SampleLimit);
    if (!graphemes.isAtBoundary())
        graphemes.toPreviousBoundary();
    return sample.left(std::max<qsizetype>(graphemes.position(), 0)) + QStringLiteral("\u2026");
}

// A value that can be selected with the mouse or, reached with Tab, with
// the keyboard, and copied; long values wrap.
FactLabel *valueLabel(const QString &name, const QString &value, const QString &description)
{
    auto *label = new FactLabel(shown(value));
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Qt gives a keyboard-selectable label click focus only.
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAccessibleDescription(description);
    return label;
}

// A fact that can run to pages (a licence): a read-only text box as high as
// its text, up to LongFactLines, which scrolls to the rest.
QTextEdit *longValue(const QString &name, const QString &caption, const QString &value, const QString &description)
{
    auto *text = new QTextEdit;
    text->setObjectName(name);
    text->setPlainText(shown(value));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setTabChangesFocus(true);
    // It wraps at its width, words too long for it too.
    text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A text box's own name is not its text, as a label's is.
    text->setAccessibleName(caption);
    text->setAccessibleDescription(description);
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const auto fit = [text](QSizeF document) {
        const QFontMetrics metrics(text->font());
        const int most = LongFactLines * metrics.lineSpacing() + int(2 * text->document()->documentMargin());
        text->setFixedHeight(std::min(int(std::ceil(document.height())), most) + 2 * text->frameWidth());
    };
    QObject::connect(text->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, text, fit);
    fit(text->document()->size());
    return text;
}

// A fact's caption before its value: "Weight:".
QString captionText(const QString &caption)
{
    return QCoreApplication::translate("DetailsForm", "%1:", "a fact's caption, before its value").arg(caption);
}

// What a screen reader says a face's fact is: "Weight of Bold Italic".
QString factOf(const QString &caption, const QString &style)
{
    return QCoreApplication::translate("DetailsForm", "%1 of %2", "a fact, then the face's style name")
        .arg(caption, style);
}

void addFact(QFormLayout &facts, const QString &caption, QWidget *value)
{
    // The caption is the value's buddy, which names it to a screen reader.
    auto *label = new QLabel(caption);
    label->setBuddy(value);
    facts.addRow(label, value);
}

QString faceCountText(int faces)
{
    if (faces == 0)
        return QCoreApplication::translate("DetailsForm", "fontconfig lists no face of this family.");
    return QCoreApplication::translate("DetailsForm", "%n faces", nullptr, faces);
}

QString languageList(const QStringList &tags)
{
    QStringList names;
    names.reserve(tags.size());
    for (const QString &tag : tags)
        names << font_details::languageName(tag);
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    names.removeDuplicates();
    return names.join(QStringLiteral(", "));
}

} // namespace

DetailsForm::DetailsForm(const QString &family, const QString &sample, double points, QWidget *owner)
    : Form(QStringLiteral("DetailsForm"), owner, Qt::Window)
    , m_family(family)
    , m_facts(font_details::readFamily(family))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt takes "[*]" in a title for where a changed window shows a mark.
    //: The family's name, then the program's, which stays as it is.
    setWindowTitle(tr("%1 — Typorium").arg(QString(family).replace(QLatin1String("[*]"), QLatin1String("[*][*]"))));
    if (owner)
        setWindowIcon(owner->windowIcon());

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("FacesContent"));
    auto *column = new QVBoxLayout(content);

    auto *familyName = valueLabel(QStringLiteral("FamilyName"), family, tr("Family"));
    QFont heading = familyName->font();
    // The desktop's font may be set in pixels rather than points.
    if (heading.pointSizeF() > 0)
        heading.setPointSizeF(heading.pointSizeF() * HeadingScale);
    else
        heading.setPixelSize(int(std::lround(heading.pixelSize() * HeadingScale)));
    heading.setBold(true);
    familyName->setFont(heading);
    column->addWidget(familyName);
    auto *faceCount = new QLabel(faceCountText(int(m_facts.faces.size())));
    faceCount->setObjectName(QStringLiteral("FaceCount"));
    column->addWidget(faceCount);

    auto *familyFacts = new QFormLayout;
    Kind = valueLabel(QStringLiteral("Kind"), tr(NotMeasured), tr("What the family is, measured or as you set it"));
    addFact(*familyFacts, tr("Kind:"), Kind);
    //: %1 is the number of languages that the family covers.
    addFact(*familyFacts, tr("Languages (%1):").arg(m_facts.languages.size()),
            longValue(QStringLiteral("Languages"), tr("Languages"), languageList(m_facts.languages),
                      tr("Languages that fontconfig says the family covers")));
    column->addLayout(familyFacts);
    auto *showSimilar = new QPushButton(tr("Show &Similar Fonts"));
    showSimilar->setObjectName(QStringLiteral("ShowSimilar"));
    toolkit::on(showSimilar, &QPushButton::clicked, this, "ShowSimilar.Click", &DetailsForm::ShowSimilar_Click);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(showSimilar);
    buttons->addStretch();
    column->addLayout(buttons);

    column->addStretch();
    FaceBoxes = column;
    m_sample = shownSample(sample);
    m_points = points;
    addFaces(FacesAtFirst);

    Faces = new QScrollArea(this);
    Faces->setObjectName(QStringLiteral("Faces"));
    Faces->setAccessibleName(tr("Faces of %1").arg(family));
    Faces->setWidgetResizable(true);
    Faces->setWidget(content);
    Views = new QTabWidget(this);
    Views->setObjectName(QStringLiteral("Views"));
    Views->setAccessibleName(tr("Views of %1").arg(family));
    Views->setDocumentMode(true);
    Views->addTab(Faces, tr("F&aces", "tab"));
    // Made when first shown: the window opens as fast as it did.
    Views->addTab(new QWidget, tr("&Waterfall", "tab"));
    Views->addTab(new QWidget, tr("C&haracters", "tab"));
    toolkit::on(Views, &QTabWidget::currentChanged, this, "Views.CurrentChanged", &DetailsForm::Views_CurrentChanged);
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(Views);

    resizeToText(WidthInCharacters, HeightInLines);

    QAction *closeAction =
        toolkit::addKeyAction(this, QStringLiteral("CloseAction"),
                              toolkit::standardKeys(QKeySequence::Close, {Qt::CTRL | Qt::Key_W, Qt::Key_Escape}));
    toolkit::on(closeAction, &QAction::triggered, this, "CloseAction.Triggered", &DetailsForm::CloseAction_Triggered);
}

void DetailsForm::setKind(const QString &words)
{
    Kind->setText(shown(words));
}

void DetailsForm::ShowSimilar_Click()
{
    emit SimilarAsked();
}

void DetailsForm::addFace(int index)
{
    const FaceFacts &face = m_facts.faces.at(index);
    const QString style = shown(font_details::faceName(face));
    // An ampersand in a style name is no mnemonic.
    auto *box = new QGroupBox(QString(style).replace(u'&', QLatin1String("&&")));
    box->setObjectName(QStringLiteral("Face(%1)").arg(index));
    auto *column = new QVBoxLayout(box);

    QLabel *sample = nullptr;
    if (face.openFailure.isEmpty()) {
        sample = new QLabel;
        sample->setObjectName(QStringLiteral("Sample"));
        sample->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        //: The family's name, then the face's style name.
        sample->setAccessibleDescription(tr("The sample text in %1 %2").arg(m_family, style));
        // The picture's text, for the keyboard and the context menu: a
        // picture cannot be selected as the text it shows.
        sample->setFocusPolicy(Qt::StrongFocus);
        sample->setContextMenuPolicy(Qt::CustomContextMenu);
        auto *copy = new QAction(tr("&Copy Sample"), sample);
        copy->setObjectName(QStringLiteral("CopySample"));
        copy->setShortcuts(QKeySequence::Copy);
        copy->setShortcutContext(Qt::WidgetShortcut);
        sample->addAction(copy);
        toolkit::on(copy, &QAction::triggered, this, "CopySample.Triggered", &DetailsForm::CopySample_Triggered);
        toolkit::on(sample, &QWidget::customContextMenuRequested, this, "Sample.ContextMenu",
                    [this, sample](QPoint at) { Sample_ContextMenu(sample, at); });
        column->addWidget(sample);
    }
    Samples.append(sample);
    if (sample)
        setSampleOf(index);

    auto *facts = new QFormLayout;
    facts->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // The short facts keep to one line: a label that wraps costs several
    // layouts of its text before it is shown.
    enum Wrap { OneLine, Wraps };
    const auto fact = [&](const char *name, const QString &caption, const QString &value, Wrap wrap) {
        FactLabel *label = valueLabel(QLatin1String(name), value, factOf(caption, style));
        label->setWordWrap(wrap == Wraps);
        addFact(*facts, captionText(caption), label);
    };
    const auto longFact = [&](const char *name, const QString &caption, const QString &value) {
        addFact(*facts, captionText(caption), longValue(QLatin1String(name), caption, value, factOf(caption, style)));
    };
    if (!face.openFailure.isEmpty())
        fact("OpenFailure", tr("Cannot be opened"), face.openFailure, Wraps);
    // Qt's style name for the face, or where Qt has none (a variable
    // pattern's) the face's own.
    fact("Style", tr("Style"), face.styleName.isEmpty() ? font_details::faceName(face) : face.styleName, OneLine);
    fact("Weight", tr("Weight"), face.weight, OneLine);
    fact("Width", tr("Width"), face.width, OneLine);
    fact("Slant", tr("Slant"), face.slant, OneLine);
    fact("Format", tr("Format"), face.format, OneLine);
    fact("Foundry", tr("Foundry"), face.foundry, OneLine);

    FactLabel *file = valueLabel(QStringLiteral("File"), face.file, factOf(tr("File"), style));
    auto *openFolder = new QPushButton(tr("Open Containing Folder"));
    openFolder->setObjectName(QStringLiteral("OpenFolder"));
    openFolder->setAccessibleDescription(tr("Shows the folder of %1 in the file manager").arg(style));
    openFolder->setEnabled(!face.file.isEmpty());
    toolkit::on(openFolder, &QPushButton::clicked, this, "OpenFolder.Click",
                [this, index] { OpenFolder_Click(index); });
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(file, 1);
    fileRow->addWidget(openFolder, 0, Qt::AlignTop);
    auto *fileCaption = new QLabel(captionText(tr("File")));
    fileCaption->setBuddy(file);
    facts->addRow(fileCaption, fileRow);

    fact("Version", tr("Version"), face.version, Wraps);
    fact("Designer", tr("Designer"), face.designer, Wraps);
    fact("Manufacturer", tr("Manufacturer"), face.manufacturer, Wraps);
    longFact("Copyright", tr("Copyright"), face.copyright);
    longFact("Licence", tr("Licence"), face.licence);
    fact("LicenceUrl", tr("Licence URL"), face.licenceUrl, Wraps);
    fact("Characters", tr("Characters", "a face's count of characters"),
         face.characters >= 0 ? QLocale().toString(face.characters) : QString(), OneLine);
    column->addLayout(facts);
    // Before the stretch that keeps the boxes at the top.
    FaceBoxes->insertWidget(FaceBoxes->count() - 1, box);
}

void DetailsForm::addFaces(int count)
{
    const int end = std::min(int(Samples.size()) + count, int(m_facts.faces.size()));
    for (int i = int(Samples.size()); i < end; ++i)
        addFace(i);
    if (!isComplete())
        QTimer::singleShot(0, this,
                           [this] { toolkit::deliver("DetailsForm.AddFaces", [&] { addFaces(FacesPerTurn); }); });
}

bool DetailsForm::isComplete() const
{
    return Samples.size() == m_facts.faces.size();
}

void DetailsForm::setSample(const QString &sample, double points)
{
    m_sample = shownSample(sample);
    m_points = points;
    for (int i = 0; i < Samples.size(); ++i) {
        if (Samples.at(i))
            setSampleOf(i);
    }
    if (WaterfallLines)
        WaterfallLines->setSample(m_sample);
}

void DetailsForm::Form_PaletteChange()
{
    // Qt gives the window its new palette before its children theirs.
    QTimer::singleShot(
        0, this, [this] { toolkit::deliver("DetailsForm.PaletteChanged", [&] { setSample(m_sample, m_points); }); });
}

void DetailsForm::Views_CurrentChanged(int index)
{
    const auto fill = [&](QWidget *page) {
        auto *holder = new QVBoxLayout(Views->widget(index));
        holder->setContentsMargins(0, 0, 0, 0);
        holder->addWidget(page);
    };
    if (index == 1 && !WaterfallArea)
        fill(makeWaterfallPage());
    else if (index == 2 && !Characters)
        fill(makeCharactersPage());
}

QComboBox *DetailsForm::faceChooser(const QString &name)
{
    auto *chooser = new QComboBox;
    chooser->setObjectName(name);
    for (const FaceFacts &face : m_facts.faces) {
        // Faces that share a name are told apart by their files, and in one
        // file by the number of the named instance (FreeType adds one at a
        // variable font's defaults where the font names none there).
        const QString style = shown(font_details::faceName(face));
        const auto sharing = [&](bool sameFile) {
            return std::count_if(m_facts.faces.begin(), m_facts.faces.end(), [&](const FaceFacts &other) {
                       return font_details::faceName(other) == font_details::faceName(face) &&
                              (!sameFile || other.file == face.file);
                   }) > 1;
        };
        const QString file = QFileInfo(face.file).fileName();
        const int instance = face.drawn.index >> 16;
        if (sharing(true) && instance > 0)
            chooser->addItem(tr("%1 (%2, instance %3)").arg(style, file).arg(instance));
        else if (sharing(false))
            //: A face's style, then its file's name.
            chooser->addItem(tr("%1 (%2)", "a face and its file").arg(style, file));
        else
            chooser->addItem(style);
    }
    chooser->setEnabled(!m_facts.faces.isEmpty());
    return chooser;
}

QWidget *DetailsForm::makeWaterfallPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("WaterfallPage"));
    auto *column = new QVBoxLayout(page);
    auto *chooser = faceChooser(QStringLiteral("WaterfallFace"));
    auto *caption = new QLabel(tr("Fac&e:"));
    caption->setBuddy(chooser);
    auto *row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(chooser);
    row->addStretch();
    column->addLayout(row);
    WaterfallLines = new Waterfall;
    WaterfallLines->setObjectName(QStringLiteral("Waterfall"));
    WaterfallArea = new QScrollArea;
    WaterfallArea->setObjectName(QStringLiteral("WaterfallArea"));
    WaterfallArea->setAccessibleName(tr("Waterfall of %1").arg(m_family));
    WaterfallArea->setWidgetResizable(true);
    WaterfallArea->setWidget(WaterfallLines);
    WaterfallStyle = new StylePanel;
    WaterfallStyle->setObjectName(QStringLiteral("WaterfallStyle"));
    // The family's features, each once, whichever faces have it.
    std::vector<fonts::FaceFeature> features;
    for (const FaceFacts &face : m_facts.faces) {
        if (face.drawn.file.empty())
            continue;
        for (fonts::FaceFeature &feature : fonts::faceFeatures(face.drawn.file, face.drawn.index)) {
            if (std::none_of(features.begin(), features.end(),
                             [&](const fonts::FaceFeature &had) { return had.tag == feature.tag; }))
                features.push_back(std::move(feature));
        }
    }
    std::sort(features.begin(), features.end(),
              [](const fonts::FaceFeature &a, const fonts::FaceFeature &b) { return a.tag < b.tag; });
    WaterfallStyle->setFeatures(features);
    auto *styleArea = new QScrollArea;
    styleArea->setObjectName(QStringLiteral("WaterfallStyleArea"));
    styleArea->setAccessibleName(tr("Features and axes of the waterfall"));
    styleArea->setWidgetResizable(true);
    styleArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    styleArea->setWidget(WaterfallStyle);
    styleArea->setMinimumWidth(WaterfallStyle->sizeHint().width() + styleArea->verticalScrollBar()->sizeHint().width() +
                               2 * styleArea->frameWidth());
    auto *sides = new QHBoxLayout;
    sides->addWidget(WaterfallArea, 1);
    sides->addWidget(styleArea);
    column->addLayout(sides, 1);
    toolkit::on(chooser, &QComboBox::activated, this, "WaterfallFace.Activated", &DetailsForm::WaterfallFace_Activated);
    toolkit::on(WaterfallStyle, &StylePanel::Changed, this, "WaterfallStyle.Changed",
                &DetailsForm::WaterfallStyle_Changed);
    WaterfallLines->setSample(m_sample);
    WaterfallFace_Activated(0);
    return page;
}

void DetailsForm::WaterfallFace_Activated(int index)
{
    if (index < 0 || index >= m_facts.faces.size())
        return;
    const FaceFacts &face = m_facts.faces.at(index);
    WaterfallStyle->setFace(face.drawn);
    WaterfallLines->setStyle(WaterfallStyle->style());
    WaterfallLines->setFace(face.drawn, m_family, shown(font_details::faceName(face)));
}

void DetailsForm::WaterfallStyle_Changed()
{
    WaterfallLines->setStyle(WaterfallStyle->style());
}

QWidget *DetailsForm::makeCharactersPage()
{
    QStringList styles;
    for (const FaceFacts &face : m_facts.faces)
        styles << shown(font_details::faceName(face));
    auto *page = new CharactersPage(m_family, m_facts.faces, styles, faceChooser(QStringLiteral("CharactersFace")));
    Characters = page->grid();
    return page;
}

void DetailsForm::setSampleOf(int index)
{
    QLabel *sample = Samples.at(index);
    const FaceFacts &face = m_facts.faces.at(index);
    const fonts::SpecimenLook look = font_details::sampleLook(*sample, m_family, m_points, m_sample);
    sample->setPixmap(QPixmap::fromImage(font_details::samplePicture(face.drawn, look)));
    // A picture has no text of its own to name it.
    sample->setAccessibleName(m_sample);
}

void DetailsForm::Sample_ContextMenu(QLabel *sample, QPoint at)
{
    // Shown without a loop of its own, as the main window's menus are.
    auto *menu = new QMenu(sample);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(sample->actions());
    menu->popup(sample->mapToGlobal(at));
}

void DetailsForm::CopySample_Triggered()
{
    QGuiApplication::clipboard()->setText(m_sample);
}

void DetailsForm::OpenFolder_Click(int index)
{
    const QString folder = QFileInfo(m_facts.faces.at(index).file).absolutePath();
    if (!QFileInfo(folder).isDir())
        folderNotOpened(folder, tr("the folder %1 is not there").arg(folder), tr("It is not there any more."));
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        folderNotOpened(folder, tr("the desktop did not open %1").arg(folder),
                        tr("The desktop has no file manager that would open it."));
}

void DetailsForm::folderNotOpened(const QString &folder, const QString &failure, const QString &reason)
{
    // Where no file manager is installed the desktop says nothing itself:
    // the window has to, or the button seems to do nothing.
    toolkit::openWarning(this, QStringLiteral("FolderNotOpened"), tr("Open Containing Folder"),
                         tr("The folder %1 could not be opened.").arg(QDir::toNativeSeparators(folder)), reason);
    toolkit::refuse(failure);
}

void DetailsForm::CloseAction_Triggered()
{
    close();
}
