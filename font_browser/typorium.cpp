#include "font_browser/typorium.h"

#include "about/about_form.h"
#include "font_browser/family_rows.h"
#include "font_browser/font_menus.h"
#include "font_browser/idle_release.h"
#include "font_browser/input_rules.h"
#include "font_browser/list_filters.h"
#include "font_browser/sheet_actions.h"
#include "font_browser/specimen_label.h"
#include "font_browser/specimen_names.h"
#include "font_browser/specimen_style_choice.h"
#include "fonts/coverage.h"
#include "fonts/families.h"
#include "fonts/specimen_workers.h"
#include "sheets/specimen_sheet.h"
#include "toolkit/events.h"
#include "toolkit/screen.h"
#include "toolkit/shell.h"
#include "typorium_config.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <future>

using toolkit::Int16;
using toolkit::wrap16;

namespace {

// The window was designed for an 8-point interface font at 96 DPI; its
// controls keep the desktop's family at that size so that they fit.
constexpr int DesignFontPixels = 10;

const QString DefaultSampleText = input_rules::defaultSampleText();

toolkit::Label *makeFirstSpecimen(toolkit::Frame *frame)
{
    auto *specimen = new SpecimenLabel(QString(), frame);
    // Every layout sets each specimen's font and caption before it reads
    // its extent; measuring in between would draw them for nothing.
    specimen->setFitsWhenNeeded(true);
    QFont font = specimen->font();
    font.setFamilies({QStringLiteral("Script")});
    font.setPointSize(DesignSize);
    font.setBold(true);
    specimen->setFont(font);
    specimen->setCaption(DefaultSampleText);
    specimen->setBackColor(toolkit::SystemColour::Highlight);
    specimen->setBackStyle(0);
    specimen->setGeometry(0, 0, toolkit::Screen::twipsToPixelsX(1275), toolkit::Screen::twipsToPixelsY(540));
    specimen->setAutoSize(true);
    return specimen;
}

} // namespace

Typorium::Typorium()
    : Form(QStringLiteral("Typorium"), nullptr, Qt::Window)
    , FontFrame(new toolkit::Frame(QStringLiteral("FontFrame"), this))
    , Labels(QStringLiteral("Labels"), makeFirstSpecimen(FontFrame), [this](const QString &name, QWidget *parent) {
        auto *specimen = new SpecimenLabel(name, parent);
        specimen->setShowsName(Names && Names->isOn());
        if (Style)
            specimen->setStyle(Style->style());
        return specimen;
    })
{
    // The specimens' workers index the faces while the window is built.
    fonts::startSpecimenWorkers();
    // Decoding the icon's sizes takes as long as building some controls:
    // it runs meanwhile, and the icon is set once they are built.
    auto iconImages = std::async(std::launch::async, [] {
        QList<QImage> images;
        for (const int size : config::IconSizes)
            images.append(QImage(QStringLiteral(":/assets/icons/%1/typorium.png").arg(size)));
        return images;
    });
    setWindowTitle(QStringLiteral("Typorium"));
    QFont designFont = font();
    designFont.setPixelSize(DesignFontPixels);
    // The specimens set their own font, so they keep it.
    setFont(designFont);

    FontSizeLabel = new toolkit::Label(QStringLiteral("FontSizeLabel"), this, toolkit::Scale::Pixels);
    placeInTwips(FontSizeLabel, 0, 0, 750, 195);
    //: The caption before the size box, in the window's fixed design: keep it about as short.
    FontSizeLabel->setCaption(tr("Font Size: "));
    FontSizeLabel->setAutoSize(true);

    FontSizeText = new toolkit::TextBox(QStringLiteral("FontSizeText"), this);
    placeInTwips(FontSizeText, 720, -30, 375, 285);
    FontSizeText->setText(input_rules::decimalText(DesignSize));
    FontSizeText->setMaxLength(3);
    FontSizeText->setAccessibleName(tr("Font size"));
    FontSizeLabel->setBuddy(FontSizeText);
    // The caption is short to fit its place, in some languages shorter
    // than their word for a font's size; the tip says it whole.
    const QString sizeTip = tr("The font size of the specimens, in points");
    FontSizeLabel->setToolTip(sizeTip);
    FontSizeText->setToolTip(sizeTip);

    FontSizeUp = new toolkit::CommandButton(QStringLiteral("FontSizeUp"), QStringLiteral("+"), this);
    placeInTwips(FontSizeUp, 1080, 0, 255, 255);
    FontSizeUp->setAccessibleDescription(tr("Increase the font size by one point"));

    FontSizeDown = new toolkit::CommandButton(QStringLiteral("FontSizeDown"), QStringLiteral("-"), this);
    placeInTwips(FontSizeDown, 1320, 0, 255, 255);
    FontSizeDown->setAccessibleDescription(tr("Decrease the font size by one point"));

    FontText = new toolkit::TextBox(QStringLiteral("FontText"), this);
    placeInTwips(FontText, 0, 360, 1575, 285);
    FontText->setText(DefaultSampleText);
    FontText->setAccessibleName(tr("Sample text"));

    //: A check box of the window's fixed design, two short lines wide at most.
    CapFonts = new toolkit::CheckBox(QStringLiteral("CapFonts"), tr("Cap displayed fonts to list"), this);
    placeInTwips(CapFonts, 1680, 0, 1335, 375);
    CapFonts->setValue(1);
    CapFonts->setToolTip(tr("Show no more specimens than the list shows fonts"));

    //: The button that opens the About window; it must fit the window's fixed design.
    AboutButton = new toolkit::CommandButton(QStringLiteral("AboutButton"), tr("About"), this);
    placeInTwips(AboutButton, 1680, 390, 1335, 255);

    FontList = new toolkit::ListBox(QStringLiteral("FontList"), this);
    placeInTwips(FontList, 0, 720, 3015, 2790);
    FontList->setSorted(true);
    FontList->setAccessibleName(tr("Installed fonts"));

    placeInTwips(FontFrame, 3045, 0, 3000, 1815);
    FontFrame->setAccessibleName(tr("Specimens"));
    FontFrame->lower();
    new IdleRelease(FontFrame);
    NoFontPasses = new toolkit::Label(QStringLiteral("NoFontPasses"), FontFrame, toolkit::Scale::Pixels);
    NoFontPasses->setCaption(tr("No font passes the list's filters."));
    NoFontPasses->setAlignment(Qt::AlignCenter);
    NoFontPasses->setWordWrap(true);
    NoFontPasses->setVisible(false);

    setClientSizeInTwips(8535, 5385);

    using toolkit::on;
    on(FontList, &toolkit::ListBox::Click, this, "FontList.Click", &Typorium::FontList_Click);
    on(FontList, &toolkit::ListBox::Scroll, this, "FontList.Scroll", &Typorium::FontList_Scroll);
    on(CapFonts, &toolkit::CheckBox::Click, this, "CapFonts.Click", &Typorium::CapFonts_Click);
    on(FontText, &toolkit::TextBox::Change, this, "FontText.Change", &Typorium::FontText_Change);
    on(FontText, &toolkit::TextBox::LostFocus, this, "FontText.LostFocus", &Typorium::FontText_LostFocus);
    on(&Labels, &toolkit::LabelArray::Click, this, "Labels.Click", &Typorium::Labels_Click);
    on(AboutButton, &toolkit::CommandButton::Click, this, "AboutButton.Click", &Typorium::AboutButton_Click);
    on(FontSizeText, &toolkit::TextBox::KeyDown, this, "FontSizeText.KeyDown", &Typorium::FontSizeText_KeyDown);
    on(FontSizeText, &toolkit::TextBox::Change, this, "FontSizeText.Change", &Typorium::FontSizeText_Change);
    on(FontSizeText, &toolkit::TextBox::LostFocus, this, "FontSizeText.LostFocus", &Typorium::FontSizeText_LostFocus);
    on(FontSizeUp, &toolkit::CommandButton::Click, this, "FontSizeUp.Click", &Typorium::FontSizeUp_Click);
    on(FontSizeDown, &toolkit::CommandButton::Click, this, "FontSizeDown.Click", &Typorium::FontSizeDown_Click);

    addFontActions();
    addDesktopHabits();
    addStars();
    addKindCorrections();
    Filters = new ListFilters(
        FontList, Stars,
        [this](const QStringList &families) {
            // Every specimen is in element 0's style, bold: the face asked
            // is the one the specimens show.
            return fonts::familiesShowing(families, Labels(0).font(), fonts::charactersToShow(FontText->Text()));
        },
        this);
    on(Filters, &ListFilters::Changed, this, "Filters.Changed", &Typorium::Filters_Changed);
    addKindFilters();
    Rows = new FamilyRows(Filters, this);
    on(Rows, &FamilyRows::Changed, this, "FamilyRows.Changed", &Typorium::FamilyRows_Changed);
    Names = new SpecimenNames(this);
    on(Names, &SpecimenNames::Changed, this, "SpecimenNames.Changed", &Typorium::SpecimenNames_Changed);
    showSpecimenNames();
    Style = new SpecimenStyleChoice(this);
    on(Style, &SpecimenStyleChoice::Changed, this, "SpecimenStyle.Changed", &Typorium::SpecimenStyle_Changed);
    Sheets = new SheetAndCopyActions(
        this, [this] { return shownSheet(); }, [this](int index) -> const QWidget & { return Labels(index); });

    QIcon icon;
    for (const QImage &image : iconImages.get())
        icon.addPixmap(QPixmap::fromImage(image));
    setWindowIcon(icon);
}

Typorium::~Typorium() = default;

void Typorium::Form_Load()
{
    toolkit::Screen::setFonts(fonts::installedFamilies());
    const int fonts = toolkit::Screen::FontCount();
    for (int i = 0; i < fonts; ++i)
        FontList->AddItem(toolkit::Screen::Fonts(i));
    Rows->FontList_Load();
    LabelsInUse = 1;
    FontSizeText_Change();
}

void Typorium::Form_Resize()
{
    ArrangeSpecimens();
}

void Typorium::Form_Unload()
{
    toolkit::EndProgram();
}

void Typorium::FontList_Click()
{
    ArrangeSpecimens();
}

void Typorium::FontList_Scroll()
{
    ArrangeSpecimens();
}

void Typorium::CapFonts_Click()
{
    ArrangeSpecimens();
}

void Typorium::FontText_Change()
{
    // A blank sample text is left alone while the user types; the
    // specimens keep their old caption, and the list its fonts.
    if (input_rules::trimSpaces(FontText->Text()).isEmpty())
        return;
    if (Filters->onlyShowable())
        Filters->filterFontList();
    ArrangeSpecimens();
}

void Typorium::Filters_Changed()
{
    ArrangeSpecimens();
}

void Typorium::FamilyRows_Changed()
{
    ArrangeSpecimens();
}

void Typorium::SpecimenNames_Changed()
{
    showSpecimenNames();
    ArrangeSpecimens();
}

void Typorium::SpecimenStyle_Changed()
{
    // A shown specimen measures itself in its new style as soon as it
    // takes it, and waits for it: handed to the workers all at once
    // first, as a layout hands them, the shown specimens are measured side
    // by side rather than one after another.
    prepareSpecimens(0, LabelsInUse);
    for (int i = 0; Labels.isLoaded(i); ++i)
        static_cast<SpecimenLabel &>(Labels(i)).setStyle(Style->style());
    ArrangeSpecimens();
}

void Typorium::showSpecimenNames()
{
    // The specimens are loaded in order and never unloaded.
    for (int i = 0; Labels.isLoaded(i); ++i)
        static_cast<SpecimenLabel &>(Labels(i)).setShowsName(Names->isOn());
}

void Typorium::FontText_LostFocus()
{
    if (input_rules::trimSpaces(FontText->Text()).isEmpty())
        FontText->setText(DefaultSampleText);
}

void Typorium::Labels_Click(int index)
{
    FontList->setListIndex(specimenRow(index));
}

void Typorium::FontSizeText_KeyDown()
{
    SavedCaret = wrap16(FontSizeText->SelStart());
}

void Typorium::FontSizeText_Change()
{
    const QString text = FontSizeText->Text();
    // An empty box is left alone while the user types.
    if (text.isEmpty())
        return;
    if (const auto size = input_rules::acceptedSize(text)) {
        CurrentSize = *size;
        // Rewrites 2.5 as 2 and 0 as 1; the nested Change lays out first.
        setSizeText(CurrentSize);
        ArrangeSpecimens();
    } else {
        // The rewrite raises a nested Change that accepts the old size.
        setSizeText(CurrentSize);
        FontSizeText->setSelStart(SavedCaret);
        FontSizeText->setSelLength(0);
        toolkit::Beep();
    }
}

void Typorium::FontSizeText_LostFocus()
{
    setSizeText(CurrentSize);
}

void Typorium::FontSizeUp_Click()
{
    // No bounds here: the size rule lifts anything under 1 to 1.
    CurrentSize = wrap16(CurrentSize + 1);
    setSizeText(CurrentSize);
}

void Typorium::FontSizeDown_Click()
{
    CurrentSize = wrap16(CurrentSize - 1);
    setSizeText(CurrentSize);
}

void Typorium::setSizeText(Int16 size)
{
    FontSizeText->setText(input_rules::decimalText(size));
}

void Typorium::AboutButton_Click()
{
    // One window at a time: a second click brings the open one up again.
    if (!m_about)
        m_about = new AboutForm(this);
    m_about->Show();
}

sheets::Sheet Typorium::shownSheet() const
{
    sheets::Sheet sheet;
    // Set with the features and weight the specimens show.
    sheet.style = Style->style();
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
