#pragma once

#include "font_details/face_facts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class CharacterGrid;
class QComboBox;
class QLabel;
class QLineEdit;

// The details window's Characters tab: the chosen face's characters by
// Unicode block in a grid, a field that finds one by code point or name
// (Enter or F3 for the next), and a status line that says what the grid
// did, which a screen reader reads out as it changes.
class CharactersPage : public QWidget {
    Q_OBJECT
public:
    // `styles` names the faces as the chooser does; the first is shown.
    CharactersPage(const QString &family, const QList<font_details::FaceFacts> &faces, const QStringList &styles,
                   QComboBox *chooser, QWidget *parent = nullptr);

    CharacterGrid *grid() const { return Characters; }

private:
    void CharactersFace_Activated(int index);
    void FindCharacter_Changed();
    void FindNext_Triggered();
    // Selects the first character that the field finds, or the next.
    void findCharacter(bool next);
    void Characters_Copied(char32_t character);
    void Characters_CurrentChanged(char32_t character);
    void sayOfCharacters(const QString &said);

    QString m_family;
    QList<font_details::FaceFacts> m_faces;
    QStringList m_styles;
    CharacterGrid *Characters = nullptr;
    QLineEdit *FindCharacter = nullptr;
    // What the grid did last: copied a character, found none.
    QLabel *CharacterStatus = nullptr;
};
