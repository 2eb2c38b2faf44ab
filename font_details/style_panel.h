#pragma once

#include "fonts/specimen_face.h"
#include "fonts/specimen_style.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class QVBoxLayout;

// Beside the waterfall, what its lines are set with: a check box for each
// OpenType feature that the family's faces have, named as the face or the
// registry names it, and for a variable face a slider for each axis, with
// its range and default, and its named instances as presets. Each change
// raises Changed; "Copy as CSS" puts the CSS that sets the same on the
// clipboard.
class StylePanel : public QWidget {
    Q_OBJECT
public:
    explicit StylePanel(QWidget *parent = nullptr);

    // The features of all these faces, each once; checked are the ones
    // HarfBuzz applies unless told not to.
    void setFeatures(const std::vector<fonts::FaceFeature> &features);
    // The axes of the face, at its own instance or defaults.
    void setFace(const fonts::SpecimenFace &face);

    // The features changed from what shaping does by default, and every
    // axis at its slider.
    const fonts::SpecimenStyle &style() const { return m_style; }
    QString css() const;

signals:
    void Changed();

private:
    struct Axis {
        fonts::FaceAxis axis;
        QSlider *slider = nullptr;
        QLabel *value = nullptr;
        // Where the face is drawn without a style: at its instance, or
        // the default.
        double start = 0;
    };
    double valueOf(const Axis &axis) const;
    void setValue(Axis &axis, double value);
    void Feature_Toggled();
    void Axis_Moved(int index);
    void Preset_Activated(int index);
    void CopyCss_Click();
    void update();

    QGroupBox *Features = nullptr;
    QVBoxLayout *FeatureColumn = nullptr;
    QList<QCheckBox *> FeatureChecks;
    QGroupBox *Axes = nullptr;
    QComboBox *Preset = nullptr;
    QWidget *AxisRows = nullptr;
    QList<Axis> m_axes;
    std::vector<fonts::FaceInstance> m_instances;
    fonts::SpecimenStyle m_style;
};
