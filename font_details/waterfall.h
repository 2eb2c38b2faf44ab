#pragma once

#include "fonts/specimen_face.h"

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

private:
    void drawLines();
    // The one place a line is made: the sample in the face at a size. What
    // else shapes the line (features, axes) is to be passed here.
    QImage line(double points) const;

    fonts::SpecimenFace m_face;
    QString m_family;
    QString m_style;
    QString m_sample;
    QList<QLabel *> Lines;
};
