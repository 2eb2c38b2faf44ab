/*
 * Builds a window that stacks a name and a specimen for each family in a list handed over ready
 * ordered; no likeness is computed here. The constructor makes all the widgets, and afterwards
 * only the heading's text may change, through setNone. Clicks are passed on as signals carrying
 * the names stored at construction, so the receiver decides what to select or filter, and neither
 * signal closes the window.
 */
#include "font_browser/similar_fonts_form.h"

#include "font_browser/specimen_label.h"
#include "toolkit/events.h"
#include "toolkit/keys.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The window's first size, in the desktop font's average characters and
// lines.
constexpr int WidthInCharacters = 70;
constexpr int HeightInLines = 40;
// The specimens here are smaller than the main window's design size: the
// window is for a glance down twenty of them.
constexpr int SpecimenPoints = 18;

} // namespace

SimilarFontsForm::SimilarFontsForm(const QString &family, const QStringList &similar, const QString &sample,
                                   const QFont &specimen, QWidget *owner)
    : Form(QStringLiteral("SimilarFontsForm"), owner, Qt::Window)
    , m_family(family)
    , m_similar(similar)
{
    // Closing destroys the window, so a pointer kept elsewhere must not outlive it. In the title
    // below, a family's own "[*]" is doubled because Qt takes a single one as the mark for unsaved
    // changes.
    setAttribute(Qt::WA_DeleteOnClose);
    //: The window's title: %1 is a family's name, %2 the program's.
    setWindowTitle(
        tr("Similar to %1 \u2014 %2")
            .arg(QString(family).replace(QLatin1String("[*]"), QLatin1String("[*][*]")), QStringLiteral("Typorium")));
    if (owner)
        setWindowIcon(owner->windowIcon());

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("SimilarContent"));
    auto *column = new QVBoxLayout(content);
    Heading = new QLabel(similar.isEmpty() ? tr("No family's shape has been measured to compare with %1.").arg(family)
                                           : tr("The families most like %1 in shape, most alike first:").arg(family));
    Heading->setObjectName(QStringLiteral("SimilarHeading"));
    // Family names go in as plain text: left to guess, a QLabel could read one holding "<b>" as
    // markup.
    Heading->setTextFormat(Qt::PlainText);
    Heading->setWordWrap(true);
    column->addWidget(Heading);
    for (int index = 0; index < similar.size(); ++index) {
        auto *name = new QLabel(similar.at(index));
        name->setTextFormat(Qt::PlainText);
        column->addWidget(name);
        auto *label = new SpecimenLabel(QStringLiteral("Specimens(%1)").arg(index), content);
        // A copy for each row keeps the caller's weight and style; only the size is replaced here,
        // and the family by setFontName after setFont.
        QFont font = specimen;
        font.setPointSize(SpecimenPoints);
        label->setFont(font);
        label->setFontName(similar.at(index));
        label->setCaption(sample);
        label->setAutoSize(true);
        label->setBackStyle(0);
        label->setAccessibleName(similar.at(index));
        column->addWidget(label);
        name->setBuddy(label);
        // The index is captured by value and stays good because m_similar is not changed after
        // construction: the third specimen, "Specimens(2)", picks m_similar.at(2).
        toolkit::on(label, &toolkit::Label::Click, this, "Specimens.Click", [this, index] { Specimens_Click(index); });
        Specimens.append(label);
    }
    // Takes up the spare height when the list is shorter than the view, so the rows stay together
    // at the top.
    column->addStretch();

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("Similar"));
    scroll->setWidgetResizable(true);
    // The scroll area takes ownership of content, which was made without a parent; its layout has
    // to be set before this call.
    scroll->setWidget(content);
    auto *showOnly = new QPushButton(tr("Show &Only These in the List"));
    showOnly->setObjectName(QStringLiteral("ShowOnlyThese"));
    showOnly->setEnabled(!similar.isEmpty());
    toolkit::on(showOnly, &QPushButton::clicked, this, "ShowOnlyThese.Click", &SimilarFontsForm::ShowOnlyThese_Click);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(fontMetrics().averageCharWidth(), 0, fontMetrics().averageCharWidth(), 0);
    buttons->addStretch();
    buttons->addWidget(showOnly);
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, fontMetrics().averageCharWidth());
    window->addWidget(scroll);
    window->addLayout(buttons);

    resizeToText(WidthInCharacters, HeightInLines);

    QAction *closeAction =
        toolkit::addKeyAction(this, QStringLiteral("CloseAction"),
                              toolkit::standardKeys(QKeySequence::Close, {Qt::CTRL | Qt::Key_W, Qt::Key_Escape}));
    toolkit::on(closeAction, &QAction::triggered, this, "CloseAction.Triggered",
                &SimilarFontsForm::CloseAction_Triggered);
}

void SimilarFontsForm::setNone(const QString &why)
{
    // With families listed the heading introduces them, so the reason is ignored.
    if (m_similar.isEmpty())
        Heading->setText(why);
}

void SimilarFontsForm::Specimens_Click(int index)
{
    emit Picked(m_similar.at(index));
}

void SimilarFontsForm::ShowOnlyThese_Click()
{
    emit KeepInList(m_family, m_similar);
}

void SimilarFontsForm::CloseAction_Triggered()
{
    close();
}
