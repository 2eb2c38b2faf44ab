/*
 * Builds a page that shows one face's characters in a grid and searches them from a text field.
 * Choosing a face hands it to the grid and then runs any typed search again, so the selection
 * follows the new face. Edits, Enter and the find-next key all end in one search routine, which
 * differs only in whether it starts afresh or moves on. The grid answers through its signals, and
 * those handlers and the failure cases write to the same status label, so the latest message
 * replaces the one before.
 */
#include "font_details/characters_page.h"

#include "font_details/character_blocks.h"
#include "font_details/character_grid.h"
#include "toolkit/events.h"
#include "toolkit/keys.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CharactersPage::CharactersPage(const QString &family, const QList<font_details::FaceFacts> &faces,
                               const QStringList &styles, QComboBox *chooser, QWidget *parent)
    : QWidget(parent)
    , m_family(family)
    , m_faces(faces)
    , m_styles(styles)
{
    setObjectName(QStringLiteral("CharactersPage"));
    auto *column = new QVBoxLayout(this);
    auto *caption = new QLabel(tr("Fac&e:"));
    caption->setBuddy(chooser);
    FindCharacter = new QLineEdit;
    FindCharacter->setObjectName(QStringLiteral("FindCharacter"));
    FindCharacter->setAccessibleName(tr("Find a character"));
    FindCharacter->setAccessibleDescription(
        tr("A code point (U+0416, 0x416, 416) or part of a name; Enter or F3 finds the next"));
    FindCharacter->setPlaceholderText(tr("Code point or name"));
    FindCharacter->setClearButtonEnabled(true);
    auto *findCaption = new QLabel(tr("&Find:"));
    findCaption->setBuddy(FindCharacter);
    auto *row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(chooser);
    row->addSpacing(fontMetrics().averageCharWidth() * 2);
    row->addWidget(findCaption);
    row->addWidget(FindCharacter, 1);
    // The row has no parent until now. Adding it to the page's layout makes the page the parent of
    // the row's widgets, the caller's chooser included.
    column->addLayout(row);
    Characters = new CharacterGrid;
    Characters->setObjectName(QStringLiteral("Characters"));
    Characters->setAccessibleName(tr("Characters of %1").arg(m_family));
    column->addWidget(Characters, 1);
    CharacterStatus = new QLabel(tr("Click a character to copy it."));
    CharacterStatus->setObjectName(QStringLiteral("CharacterStatus"));
    CharacterStatus->setAccessibleName(CharacterStatus->text());
    column->addWidget(CharacterStatus);

    // activated comes only from the user's choice, not from a change made in code, so the
    // constructor has to show the first face itself.
    toolkit::on(chooser, &QComboBox::activated, this, "CharactersFace.Activated",
                &CharactersPage::CharactersFace_Activated);
    toolkit::on(FindCharacter, &QLineEdit::textEdited, this, "FindCharacter.Changed",
                &CharactersPage::FindCharacter_Changed);
    toolkit::on(FindCharacter, &QLineEdit::returnPressed, this, "FindCharacter.ReturnPressed",
                &CharactersPage::FindNext_Triggered);
    // The shortcut works while the focus is on the page or any widget inside it, so F3 also moves
    // on from the grid.
    QAction *findNext = toolkit::addKeyAction(this, QStringLiteral("FindNextAction"),
                                              toolkit::standardKeys(QKeySequence::FindNext, {Qt::Key_F3}),
                                              Qt::WidgetWithChildrenShortcut);
    toolkit::on(findNext, &QAction::triggered, this, "FindNextAction.Triggered", &CharactersPage::FindNext_Triggered);
    toolkit::on(Characters, &CharacterGrid::Copied, this, "Characters.Copied", &CharactersPage::Characters_Copied);
    toolkit::on(Characters, &CharacterGrid::CurrentChanged, this, "Characters.CurrentChanged",
                &CharactersPage::Characters_CurrentChanged);
    // Must stay last: it uses the grid, the field and the status label made above.
    CharactersFace_Activated(0);
}

void CharactersPage::CharactersFace_Activated(int index)
{
    // A family without faces stops here: the constructor's 0 is not below a size of 0, and the
    // grid is given no face.
    if (index < 0 || index >= m_faces.size())
        return;
    const font_details::FaceFacts &face = m_faces.at(index);
    Characters->setFace(face.drawn, m_family);
    //: The family's name, then the face's style name.
    Characters->setAccessibleName(tr("Characters of %1 %2").arg(m_family, m_styles.value(index)));
    if (Characters->blocks().empty())
        sayOfCharacters(tr("fontconfig gives no character of this face."));
    // The typed text outlives a change of face, so it is looked up again from the first match.
    if (!FindCharacter->text().isEmpty())
        FindCharacter_Changed();
}

void CharactersPage::FindCharacter_Changed()
{
    findCharacter(false);
}

void CharactersPage::FindNext_Triggered()
{
    findCharacter(true);
}

void CharactersPage::findCharacter(bool next)
{
    // Spaces around the text do not count: " 416 " searches for "416". Blank text leaves the
    // selection and the status as they were.
    const QString typed = FindCharacter->text().trimmed();
    if (typed.isEmpty())
        return;
    // A match is said by the selection's change.
    if (!Characters->find(typed, next))
        sayOfCharacters(tr("No character of this face matches “%1”.").arg(typed));
}

void CharactersPage::Characters_Copied(char32_t character)
{
    // The array has no terminating zero, so the length of 1 is passed below. A character above
    // U+FFFF, such as U+1F600, becomes two UTF-16 units in the string.
    const char32_t text[] = {character};
    sayOfCharacters(
        //: The character's code point and name, then the character itself.
        tr("Copied %1 (%2).").arg(font_details::characterCaption(character), QString::fromUcs4(text, 1)));
}

void CharactersPage::Characters_CurrentChanged(char32_t character)
{
    sayOfCharacters(font_details::characterCaption(character));
}

void CharactersPage::sayOfCharacters(const QString &said)
{
    // Its name is what a screen reader reads out as it changes.
    CharacterStatus->setText(said);
    CharacterStatus->setAccessibleName(said);
}
