#pragma once

#include "font_details/face_facts.h"
#include "toolkit/form.h"

#include <QList>

class QGroupBox;
class FactLabel;
class QScrollArea;
class QVBoxLayout;

// A family's faces and facts, in a window of its own beside the main one:
// every face that fontconfig lists for the family, each with the sample
// text set in it, its style, weight, width and slant, format and file (and
// a button that opens its folder), what its name table says and how many
// characters it has; and the languages that the family covers. Every value
// can be selected and copied with the mouse or, reached with Tab, the
// keyboard. Escape and Ctrl+W close it. The first faces are there at
// once, the others are added one by one in later turns of the event loop.
class DetailsForm : public toolkit::Form {
    Q_OBJECT
public:
    // Reads the family's facts at once; the caller shows the window.
    DetailsForm(const QString &family, const QString &sample, double points, QWidget *owner);

    const QString &family() const { return m_family; }
    // Sets every face's sample anew, in the sample text and size given.
    void setSample(const QString &sample, double points);
    // Every face's box has been added.
    bool isComplete() const;
    // Shows what the family is (its class and spacing, in words), or that
    // it has yet to be measured.
    void setKind(const QString &words);

signals:
    // "Show Similar Fonts" was clicked.
    void SimilarAsked();

private:
    // Adds the boxes of the next faces, and the rest in a later turn.
    void addFaces(int count);
    // Face(index)'s box, with its controls made and connected.
    void addFace(int index);
    void setSampleOf(int index);
    void showHowDrawn(int index);
    void OpenFolder_Click(int index);
    // Says in a warning over the window why the folder was not opened, and
    // refuses the click with the failure.
    [[noreturn]] void folderNotOpened(const QString &folder, const QString &failure, const QString &reason);
    void CloseAction_Triggered();

    void ShowSimilar_Click();

    QScrollArea *Faces = nullptr;
    // The family's kind, among its facts.
    FactLabel *Kind = nullptr;
    // The column of the family's facts and the faces' boxes.
    QVBoxLayout *FaceBoxes = nullptr;
    // One for each face, null for a face that cannot be opened.
    QList<FactLabel *> Samples;
    // Under each sample: what Qt draws the sample from, when that is not
    // the face itself.
    QList<FactLabel *> DrawnFrom;

    QString m_family;
    font_details::FamilyFacts m_facts;
    // The sample as every face shows it, and its size in points.
    QString m_sample;
    double m_points = 0;
};
