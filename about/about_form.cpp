#include "about/about_form.h"

#include "about/about_form_module.h"
#include "toolkit/events.h"
#include "toolkit/keys.h"
#include "typorium_config.h"

#include <QAction>
#include <QKeyEvent>

namespace {

const QString SignatureResource = QStringLiteral(":/assets/signature.gif");

// Starts from a copy of the base font, so whatever is not set here carries over. Sizes go in as
// fractions of a point, since 6.75 and 8.25 would not survive an integer size.
QFont designFont(const QFont &base, const QString &family, double points, bool bold = false, bool underline = false)
{
    QFont font = base;
    font.setFamilies({family});
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace

AboutForm::AboutForm(QWidget *owner)
    // A dialog of its owner: no taskbar entry of its own, closed with it.
    : Form(QStringLiteral("AboutForm"), owner,
           Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About", "the window's title"));
    if (owner)
        setWindowIcon(owner->windowIcon());
    setClientSizeInTwips(3810, 2055);
    setFixedSize(size());
    setAutoRedraw(true);

    ProjectTitle = new toolkit::Label(QStringLiteral("ProjectTitle"), this, toolkit::Scale::Pixels);
    placeInTwips(ProjectTitle, 623, 0, 2565, 555);
    ProjectTitle->setFont(designFont(font(), QStringLiteral("Arial"), 24, true));
    ProjectTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ProjectTitle->setCaption(QStringLiteral("Typorium"));
    ProjectTitle->setAutoSize(true);

    Version = new toolkit::Label(QStringLiteral("Version"), this, toolkit::Scale::Pixels);
    placeInTwips(Version, 3240, 300, 285, 180);
    Version->setFont(designFont(font(), QStringLiteral("Arial"), 6.75));
    //: The program's version number, in a box only a few characters wide.
    Version->setCaption(tr("v%1").arg(QLatin1String(config::Version)));
    Version->setAutoSize(true);

    ProjectDescription = new toolkit::Label(QStringLiteral("ProjectDescription"), this, toolkit::Scale::Pixels);
    placeInTwips(ProjectDescription, 240, 540, 3375, 495);
    ProjectDescription->setFont(designFont(font(), QStringLiteral("Times New Roman"), 8.25));
    ProjectDescription->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ProjectDescription->setWordWrap(true);
    //: In a box of fixed size that has room for two short lines.
    ProjectDescription->setCaption(
        tr("Shows all system fonts with a user given text string at a user given font size for quick lookup."));

    Signature = new toolkit::PictureBox(QStringLiteral("Signature"), this);
    placeInTwips(Signature, 720, 1080, 3105, 630);
    Signature->setVisible(false);
    Signature->setAutoSize(true);
    Signature->setPicture(QImage(SignatureResource));

    ProjectURL = new toolkit::TextBox(QStringLiteral("ProjectURL"), this);
    placeInTwips(ProjectURL, 0, 1800, 3975, 285);
    ProjectURL->setReadOnly(true);
    ProjectURL->setFrame(false);
    ProjectURL->setBackColor(toolkit::SystemColour::ButtonFace);
    ProjectURL->setForeColor(toolkit::SystemColour::Highlight);
    ProjectURL->setCursor(Qt::ArrowCursor);
    ProjectURL->setFont(designFont(font(), QStringLiteral("MS Sans Serif"), 8.25, false, true));
    ProjectURL->setText(projectAddress());
    ProjectURL->setCursorPosition(0);
    ProjectURL->setAccessibleName(tr("Project page"));
    ProjectURL->setAccessibleDescription(tr("Double-click, or press Enter, to open the project page"));

    toolkit::on(ProjectURL, &toolkit::TextBox::DblClick, this, "ProjectURL.DblClick", &AboutForm::ProjectURL_DblClick);

    // Around the design: the address as a link, and the desktop's key for
    // closing a window.
    ProjectURL->setActsAsLink(true);
    toolkit::on(ProjectURL, &toolkit::TextBox::Activate, this, "ProjectURL.Activate", &AboutForm::ProjectURL_DblClick);
    QAction *closeAction = toolkit::addKeyAction(this, QStringLiteral("CloseAction"),
                                                 toolkit::standardKeys(QKeySequence::Close, {Qt::CTRL | Qt::Key_W}));
    toolkit::on(closeAction, &QAction::triggered, this, "CloseAction.Triggered", &AboutForm::CloseAction_Triggered);
}

QString AboutForm::projectAddress()
{
    return QLatin1String(config::ProjectUrl);
}

// The signature's control and picture, which TintSignature reads, are already set up by the
// constructor.
void AboutForm::Form_Load()
{
    AboutFormModule::TintSignature(*this);
}

void AboutForm::Form_PaletteChange()
{
    // The signature was painted on the window's colour of that moment; in a
    // new scheme it would stand in a box of the old one.
    AboutFormModule::TintSignature(*this);
}

void AboutForm::keyPressEvent(QKeyEvent *event)
{
    // Escape closes it, as it does a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        Form::keyPressEvent(event);
}

// The box is read-only, so its text is still what projectAddress() gave.
void AboutForm::ProjectURL_DblClick()
{
    AboutFormModule::OpenLink(ProjectURL->Text());
}

void AboutForm::CloseAction_Triggered()
{
    close();
}
