#pragma once

#include "font_details/face_facts.h"
#include "toolkit/form.h"

#include <QList>
#include <QPoint>

class CharacterGrid;
class FactLabel;
class QComboBox;
class QGroupBox;
class QLabel;
class QScrollArea;
class QTabWidget;
class QVBoxLayout;
class StylePanel;
class Waterfall;

// A family's faces and facts, in a window of its own beside the main one:
// every face that fontconfig lists for the family, each by its own name
// with the sample text drawn from its own file, its style, weight, width
// and slant, format and file (and a button that opens its folder), what
// its name table says and how many characters it has; and the languages
// that the family covers. Every value can be selected and copied with the
// mouse or, reached with Tab, the keyboard (a sample, a picture, copies its
// text with Ctrl+C or from its context menu). Escape and Ctrl+W close it. The first faces are there at
// once, the others are added one by one in later turns of the event loop.
// Beside the faces, in tabs made when first shown: the sample at every size
// of a waterfall in one face, set with the OpenType features and the axes
// chosen beside it, and every character of one face by Unicode
// block, with a field that finds a character by code point or name.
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

    // The tabs' pages, made when first shown; null until then.
    Waterfall *waterfall() const { return WaterfallLines; }
    StylePanel *stylePanel() const { return WaterfallStyle; }
    CharacterGrid *characters() const { return Characters; }

signals:
    // "Show Similar Fonts" was clicked.
    void SimilarAsked();

protected:
    // The samples and the waterfall are pictures in the scheme's colours:
    // drawn again in the new ones.
    void Form_PaletteChange() override;

private:
    // Adds the boxes of the next faces, and the rest in a later turn.
    void addFaces(int count);
    // Face(index)'s box, with its controls made and connected.
    void addFace(int index);
    // Draws the face's sample from the face's own file.
    void setSampleOf(int index);
    void Sample_ContextMenu(QLabel *sample, QPoint at);
    void CopySample_Triggered();
    void OpenFolder_Click(int index);
    // Says in a warning over the window why the folder was not opened, and
    // refuses the click with the failure.
    [[noreturn]] void folderNotOpened(const QString &folder, const QString &failure, const QString &reason);
    void CloseAction_Triggered();

    void ShowSimilar_Click();

    void Views_CurrentChanged(int index);
    QWidget *makeWaterfallPage();
    QWidget *makeCharactersPage();
    // A list of the faces to choose from, the first chosen.
    QComboBox *faceChooser(const QString &name);
    void WaterfallFace_Activated(int index);
    void WaterfallStyle_Changed();

    QTabWidget *Views = nullptr;
    QScrollArea *WaterfallArea = nullptr;
    Waterfall *WaterfallLines = nullptr;
    // Beside the waterfall: the features and axes its lines are set with.
    StylePanel *WaterfallStyle = nullptr;
    CharacterGrid *Characters = nullptr;

    QScrollArea *Faces = nullptr;
    // The family's kind, among its facts.
    FactLabel *Kind = nullptr;
    // The column of the family's facts and the faces' boxes.
    QVBoxLayout *FaceBoxes = nullptr;
    // One for each face, null for a face that cannot be opened: the
    // sample as the specimen renderer draws it from the face's own file.
    QList<QLabel *> Samples;

    QString m_family;
    font_details::FamilyFacts m_facts;
    // The sample as every face shows it, and its size in points.
    QString m_sample;
    double m_points = 0;
};
