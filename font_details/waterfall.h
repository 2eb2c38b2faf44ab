#pragma once

#include "fonts/specimen_face.h"
#include "fonts/specimen_style.h"

#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;

// The sample in one face at every size of the waterfall, each line under
// its size, drawn by the specimen renderer from the face's own file.
class Waterfall : public QWidget {
    Q_OBJECT
public:
    // The sizes, points.
    static const QList<double> &sizes();

    explicit Waterfall(QWidget *parent = nullptr);

    // Draws the lines anew in the face (drawn as `family`, the name
    // fontconfig's rules are asked for) and the sample.
    void setFace(const fonts::SpecimenFace &face, const QString &family, const QString &style);
    void setSample(const QString &sample);
    // The features and axes every line is set with.
    void setStyle(const fonts::SpecimenStyle &style);
    const fonts::SpecimenStyle &specimenStyle() const { return m_shaping; }

private:
    void drawLines();
    // The one place a line is made: the sample in the face at a size, in
    // the style.
    QImage line(double points) const;

    fonts::SpecimenFace m_face;
    QString m_family;
    QString m_style;
    QString m_sample;
    fonts::SpecimenStyle m_shaping;
    QList<QLabel *> Lines;
};
