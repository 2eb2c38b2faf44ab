#include "font_browser/specimen_style_choice.h"

#include <algorithm>

const QList<SpecimenStyleChoice::Offered> &SpecimenStyleChoice::offered()
{
    static const QList<Offered> features{
        {"smcp", QStringLiteral("Small Capitals")},
        {"c2sc", QStringLiteral("Capitals to Small Capitals")},
        {"onum", QStringLiteral("Old-Style Figures")},
        {"lnum", QStringLiteral("Lining Figures")},
        {"tnum", QStringLiteral("Tabular Figures")},
        {"pnum", QStringLiteral("Proportional Figures")},
        {"frac", QStringLiteral("Fractions")},
        {"zero", QStringLiteral("Slashed Zero")},
        {"sups", QStringLiteral("Superscript")},
        {"subs", QStringLiteral("Subscript")},
        // HarfBuzz applies standard ligatures unless told not to.
        {"liga", QStringLiteral("No Standard Ligatures"), true},
        {"dlig", QStringLiteral("Discretionary Ligatures")},
        {"hlig", QStringLiteral("Historical Ligatures")},
    };
    return features;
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
