#include "font_browser/specimen_style_choice.h"

#include "fonts/specimen_style.h"

#include <algorithm>

QList<SpecimenStyleChoice::Offered> SpecimenStyleChoice::offered()
{
    // Named as the registry names them, in fonts::registeredFeatureName's
    // one table, which the details window names a face's features by too;
    // in the language of when they are asked for, so made each time.
    QList<Offered> offered;
    for (const char *tag :
         {"smcp", "c2sc", "onum", "lnum", "tnum", "pnum", "frac", "zero", "sups", "subs", "liga", "dlig", "hlig"}) {
        const QString name = QString::fromStdString(fonts::registeredFeatureName(tag));
        // HarfBuzz applies standard ligatures unless told not to.
        //: A feature offered as turned off, by its name: "No Standard Ligatures".
        if (fonts::isOnByDefault(tag))
            offered.append({tag, tr("No %1").arg(name), true});
        else
            offered.append({tag, name});
    }
    return offered;
}

SpecimenStyleChoice::SpecimenStyleChoice(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("SpecimenStyleChoice"));
}

bool SpecimenStyleChoice::isChosen(const char *tag) const
{
    return m_chosen.contains(QLatin1String(tag));
}

void SpecimenStyleChoice::choose(const char *tag, bool chosen)
{
    if (chosen == isChosen(tag))
        return;
    if (chosen)
        m_chosen.append(QLatin1String(tag));
    else
        m_chosen.removeAll(QLatin1String(tag));
    update();
}

void SpecimenStyleChoice::setStylisticSet(int set)
{
    set = std::clamp(set, 0, StylisticSets);
    if (set == m_set)
        return;
    m_set = set;
    update();
}

void SpecimenStyleChoice::setWeight(std::optional<int> weight)
{
    if (weight)
        weight = std::clamp(*weight, LightestWeight, HeaviestWeight);
    if (weight == m_weight)
        return;
    m_weight = weight;
    update();
}

void SpecimenStyleChoice::update()
{
    fonts::SpecimenStyle style;
    // In the panel's order, whatever order they were chosen in, so that the
    // same choice is the same style and finds the specimens kept for it.
    for (const Offered &feature : offered()) {
        if (isChosen(feature.tag))
            style.features.push_back((feature.turnsOff ? "-" : "") + std::string(feature.tag));
    }
    if (m_set > 0)
        style.features.push_back(QStringLiteral("ss%1").arg(m_set, 2, 10, QLatin1Char('0')).toStdString());
    if (m_weight)
        style.variations.push_back("wght=" + std::to_string(*m_weight));
    m_style = style;
    emit Changed();
}
