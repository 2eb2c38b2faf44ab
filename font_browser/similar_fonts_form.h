#pragma once

#include "toolkit/form.h"

#include <QFont>
#include <QList>
#include <QStringList>

class SpecimenLabel;
class QLabel;

// "Show Similar Fonts": the families whose shapes are most like one's, in
// a small window of its own, most alike first, each as a specimen of the
// sample text drawn as the main window draws its specimens, under its
// name. A click on one picks it (Picked), which the main window selects
// in its list; "Show Only These in the List" asks the list to hold them
// alone (KeepInList), with the family itself. Escape and Ctrl+W close it.
class SimilarFontsForm : public toolkit::Form {
    Q_OBJECT
public:
    // `specimen` is the font the main window's specimens are set in, its
    // family aside. With no similar family, the window says so.
    SimilarFontsForm(const QString &family, const QStringList &similar, const QString &sample, const QFont &specimen,
                     QWidget *owner);

    const QString &family() const { return m_family; }
    const QStringList &similar() const { return m_similar; }
    // Why no similar family is shown, in place of the window's own words.
    void setNone(const QString &why);

signals:
    void Picked(const QString &family);
    void KeepInList(const QString &family, const QStringList &similar);

private:
    void Specimens_Click(int index);
    void CloseAction_Triggered();
    void ShowOnlyThese_Click();

    QLabel *Heading = nullptr;
    QList<SpecimenLabel *> Specimens;
    QString m_family;
    QStringList m_similar;
};
