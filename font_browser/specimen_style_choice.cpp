#include "font_browser/specimen_style_choice.h"

#include "font_kinds/kind_words.h"

#include <algorithm>

const QList<SpecimenStyleChoice::Offered> &SpecimenStyleChoice::offered()
{
    // Named as the Has Feature filter names them, so that a feature reads
    // alike in both.
    const auto named = [](const char *tag, bool turnsOff = false) {
        const QString words = font_kinds::featureWords(tag);
        return Offered{tag, turnsOff ? QStringLiteral("No %1").arg(words) : words, turnsOff};
    };
    static const QList<Offered> features{
        named("smcp"),
        named("c2sc"),
        named("onum"),
        named("lnum"),
        named("tnum"),
        named("pnum"),
        named("frac"),
        named("zero"),
        named("sups"),
        named("subs"),
        // HarfBuzz applies standard ligatures unless told not to.
        named("liga", true),
        named("dlig"),
        named("hlig"),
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
