/*
 * Turns tick boxes for OpenType features and sliders for variable axes into one style, and
 * announces it when it changes. setFeatures refills the boxes and setFace the axis rows and
 * instance list, neither touching the other's. The widgets hold the current choice: a tick, a
 * slider move or a chosen instance ends in update(), which reads them back and emits Changed only
 * if the style differs from the last. The CSS is read from the same widgets on demand.
 */
#include "font_details/style_panel.h"

#include "font_browser/font_name_formats.h"
#include "toolkit/events.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A slider's steps in each unit of its axis: tenths, as fine as an axis's
// values are written anywhere.
constexpr double StepsPerUnit = 10;

QString number(double value)
{
    return QString::number(std::round(value * StepsPerUnit) / StepsPerUnit);
}

QString featureCaption(const fonts::FaceFeature &feature)
{
    const QString tag = QString::fromStdString(feature.tag);
    if (feature.name.empty())
        return tag;
    // An ampersand in a name is no mnemonic.
    //: A feature's name, then its tag: "Small Capitals (smcp)".
    return QCoreApplication::translate("StylePanel", "%1 (%2)", "feature")
        .arg(QString::fromStdString(feature.name).replace(u'&', QLatin1String("&&")), tag);
}

} // namespace

StylePanel::StylePanel(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    Features = new QGroupBox(tr("OpenType Features"));
    Features->setObjectName(QStringLiteral("Features"));
    FeatureColumn = new QVBoxLayout(Features);
    column->addWidget(Features);

    Axes = new QGroupBox(tr("Variable Axes"));
    Axes->setObjectName(QStringLiteral("Axes"));
    auto *axesColumn = new QVBoxLayout(Axes);
    Preset = new QComboBox;
    Preset->setObjectName(QStringLiteral("Preset"));
    Preset->setAccessibleName(tr("Named instance"));
    auto *presetCaption = new QLabel(tr("&Instance:"));
    presetCaption->setBuddy(Preset);
    auto *presetRow = new QHBoxLayout;
    presetRow->addWidget(presetCaption);
    presetRow->addWidget(Preset, 1);
    axesColumn->addLayout(presetRow);
    AxisRows = new QWidget;
    axesColumn->addWidget(AxisRows);
    column->addWidget(Axes);

    auto *copy = new QPushButton(tr("Copy as &CSS"));
    copy->setObjectName(QStringLiteral("CopyCss"));
    copy->setAccessibleDescription(tr("Copies the CSS that sets these features and axes"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addStretch();
    column->addLayout(buttons);
    column->addStretch();

    toolkit::on(Preset, &QComboBox::activated, this, "Preset.Activated", &StylePanel::Preset_Activated);
    toolkit::on(copy, &QPushButton::clicked, this, "CopyCss.Click", &StylePanel::CopyCss_Click);
    setFace({});
}

// Replaces the boxes, so earlier ticks are lost. Each is ticked by its feature's default before
// its signal is connected, and the style is worked out once at the end.
void StylePanel::setFeatures(const std::vector<fonts::FaceFeature> &features)
{
    qDeleteAll(Features->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    FeatureChecks.clear();
    for (const fonts::FaceFeature &feature : features) {
        auto *check = new QCheckBox(featureCaption(feature));
        check->setObjectName(QStringLiteral("Feature_%1").arg(QString::fromStdString(feature.tag)));
        check->setProperty("tag", QString::fromStdString(feature.tag));
        check->setChecked(fonts::isOnByDefault(feature.tag));
        toolkit::on(check, &QCheckBox::toggled, this, "Feature.Toggled", &StylePanel::Feature_Toggled);
        FeatureColumn->addWidget(check);
        FeatureChecks.append(check);
    }
    if (features.empty()) {
        auto *none = new QLabel(tr("The family has no OpenType features."));
        none->setObjectName(QStringLiteral("NoFeatures"));
        FeatureColumn->addWidget(none);
    }
    update();
}

// Rebuilds the axis rows and instance list, then puts the sliders where the face is drawn without
// a style. Feature ticks stay.
void StylePanel::setFace(const fonts::SpecimenFace &face)
{
    const fonts::FaceVariations variations =
        face.file.empty() ? fonts::FaceVariations() : fonts::faceVariations(face.file, face.index);
    // A widget takes a new layout only once the old one is gone, and deleting a layout leaves its
    // widgets, so they are deleted separately.
    delete AxisRows->layout();
    qDeleteAll(AxisRows->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    m_axes.clear();
    m_instances = variations.instances;
    auto *grid = new QGridLayout(AxisRows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(1, 1);
    for (const fonts::FaceAxis &axis : variations.axes) {
        const QString tag = QString::fromStdString(axis.tag);
        const int row = int(m_axes.size()) * 2;
        Axis shown{axis, new QSlider(Qt::Horizontal), new QLabel};
        shown.slider->setObjectName(QStringLiteral("Axis_%1").arg(tag));
        shown.slider->setRange(int(std::lround(axis.minimum * StepsPerUnit)),
                               int(std::lround(axis.maximum * StepsPerUnit)));
        // A unit a step, or a tenth on an axis a few units long (slant).
        const int step = axis.maximum - axis.minimum > 50 ? int(StepsPerUnit) : 1;
        shown.slider->setSingleStep(step);
        // An eighth of the range a page: a weight axis's hundreds.
        const int steps = shown.slider->maximum() - shown.slider->minimum();
        // Dividing by the step and multiplying back keeps a page a whole number of steps. Weight
        // 100 to 900 is 8000 slider steps, so step 10 and page 1000, or 100 units; slant -10 to 0
        // is 100, so step 1 and page 12.
        shown.slider->setPageStep(std::max(step, steps / 8 / step * step));
        const QString name = QString::fromStdString(axis.name);
        shown.slider->setAccessibleName(name);
        //: An axis's name, then its tag: "Weight (wght):".
        auto *caption = new QLabel(tr("%1 (%2):", "axis").arg(QString(name).replace(u'&', QLatin1String("&&")), tag));
        caption->setBuddy(shown.slider);
        shown.value->setObjectName(QStringLiteral("AxisValue_%1").arg(tag));
        shown.value->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-0000.0")));
        auto *range = new QLabel(
            tr("%1 to %2, default %3").arg(number(axis.minimum), number(axis.maximum), number(axis.fallback)));
        range->setObjectName(QStringLiteral("AxisRange_%1").arg(tag));
        grid->addWidget(caption, row, 0);
        grid->addWidget(shown.slider, row, 1);
        grid->addWidget(shown.value, row, 2);
        grid->addWidget(range, row + 1, 1, 1, 2);
        const int index = int(m_axes.size());
        const auto &own = variations.instance >= 0 ? m_instances.at(std::size_t(variations.instance)).coordinates
                                                   : std::vector<float>();
        // Where the axis stands when no variation is asked for; update() compares with it.
        // Coordinates match axes by position, and an axis beyond their end takes its default.
        shown.start = std::size_t(index) < own.size() ? own.at(std::size_t(index)) : axis.fallback;
        m_axes.append(shown);
        // The handler keeps the index, not the entry's address, as the list may move its entries
        // while it grows.
        toolkit::on(shown.slider, &QSlider::valueChanged, this, "Axis.Moved", [this, index] { Axis_Moved(index); });
    }
    Preset->clear();
    Preset->addItem(tr("Defaults", "the axes' default values"));
    for (const fonts::FaceInstance &instance : m_instances)
        Preset->addItem(instance.name.empty() ? QStringLiteral("\u2014") : QString::fromStdString(instance.name));
    Preset->setEnabled(!m_instances.empty());
    if (m_axes.isEmpty()) {
        auto *none = new QLabel(tr("This face is not variable."));
        none->setObjectName(QStringLiteral("NotVariable"));
        grid->addWidget(none, 0, 0, 1, 3);
    }
    // The face as it is drawn without a style: its instance, or defaults.
    Preset->setCurrentIndex(variations.instance + 1);
    // Setting the index in code does not emit activated, so the handler is called directly to
    // place the sliders. Entry 0 is the defaults and instance n is entry n + 1, so an instance of
    // -1 gives the defaults.
    Preset_Activated(variations.instance + 1);
    update();
}

double StylePanel::valueOf(const Axis &axis) const
{
    return axis.slider->value() / StepsPerUnit;
}

// The slider's signal is held back so that placing several axes does not run update() for each.
// The label is therefore written here, from the slider, and shows the value as rounded to tenths
// and kept within the range.
void StylePanel::setValue(Axis &axis, double value)
{
    const QSignalBlocker quiet(axis.slider);
    axis.slider->setValue(int(std::lround(value * StepsPerUnit)));
    axis.value->setText(number(valueOf(axis)));
}

void StylePanel::Feature_Toggled()
{
    update();
}

void StylePanel::Axis_Moved(int index)
{
    Axis &axis = m_axes[index];
    axis.value->setText(number(valueOf(axis)));
    update();
}

// Entry 0 puts each axis at its default; entry 3 takes the coordinates of instance 2, counted from
// 0. An axis for which the instance has no coordinate also goes to its default.
void StylePanel::Preset_Activated(int index)
{
    for (int i = 0; i < m_axes.size(); ++i) {
        const bool fromInstance = index > 0 && std::size_t(index) <= m_instances.size() &&
                                  std::size_t(i) < m_instances.at(index - 1).coordinates.size();
        setValue(m_axes[i], fromInstance ? m_instances.at(index - 1).coordinates.at(i) : m_axes[i].axis.fallback);
    }
    update();
}

void StylePanel::CopyCss_Click()
{
    QGuiApplication::clipboard()->setText(css());
}

QString StylePanel::css() const
{
    QList<QPair<QString, bool>> features;
    for (const QCheckBox *check : FeatureChecks) {
        const QString tag = check->property("tag").toString();
        if (check->isChecked() != fonts::isOnByDefault(tag.toStdString()))
            features.append({tag, check->isChecked()});
    }
    QStringList declarations;
    // Without axes the feature declaration is written even for an empty list; with axes it is left
    // out when no feature differs from its default.
    if (!features.isEmpty() || m_axes.isEmpty())
        declarations << font_name_formats::cssFontFeatureSettings(features);
    // Unlike update(), this takes each axis, moved or not.
    QList<QPair<QString, double>> axes;
    for (const Axis &axis : m_axes)
        axes.append({QString::fromStdString(axis.axis.tag), std::round(valueOf(axis) * StepsPerUnit) / StepsPerUnit});
    if (!axes.isEmpty())
        declarations << font_name_formats::cssFontVariationSettings(axes);
    return declarations.join(u'\n');
}

// Hides QWidget::update(), so a plain update() in this class works out the style and asks for no
// repaint. Call it after the widgets have changed, as it reads their present state.
void StylePanel::update()
{
    fonts::SpecimenStyle style;
    for (const QCheckBox *check : FeatureChecks) {
        const std::string tag = check->property("tag").toString().toStdString();
        // A default feature that is unticked goes in as its tag after a minus, another that is
        // ticked as the bare tag.
        if (check->isChecked() != fonts::isOnByDefault(tag))
            style.features.push_back((check->isChecked() ? "" : "-") + tag);
    }
    // Only what differs from the face as it is drawn: the face's instance
    // stays its own.
    for (const Axis &axis : m_axes) {
        // Compared in slider steps, since a start may be finer than a tenth: 87.46 puts the slider
        // at 875 and rounds to 875 here too, so an untouched axis adds nothing.
        if (axis.slider->value() != std::lround(axis.start * StepsPerUnit))
            style.variations.push_back(axis.axis.tag + '=' + number(valueOf(axis)).toStdString());
    }
    if (style == m_style)
        return;
    // Stored before the signal, so that a slot leading back into update() finds the styles equal
    // and stops there.
    m_style = style;
    emit Changed();
}
