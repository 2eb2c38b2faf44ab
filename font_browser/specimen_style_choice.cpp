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

QList<SpecimenStyleChoice::OfferedAxis> SpecimenStyleChoice::offeredAxes()
{
    // Each registered axis, named as fonts::registeredAxisName names it, in
    // the units the registry gives it. The value shown at first is what a
    // face commonly has by default, but for italic, which the user checks
    // for its italic forms. Made at each call, in the language of the
    // moment.
    const auto named = [](const char *tag) { return QString::fromStdString(fonts::registeredAxisName(tag)); };
    //: %1 is an axis's tag (wght, wdth, opsz, slnt, ital).
    return {
        {"wght",
         "Weight",
         named("wght"),
         100,
         900,
         400,
         50,
         {},
         tr("%1, over each variable face's own weight, bold's too").arg(QLatin1String("wght"))},
        {"wdth", "Width", named("wdth"), 50, 200, 100, 5, tr(" %"),
         tr("%1, in percent of each variable face's normal width").arg(QLatin1String("wdth"))},
        {"opsz", "OpticalSize", named("opsz"), 6, 144, 12, 1, tr(" pt"),
         tr("%1, the size in points that each variable face draws its forms for, whatever the size shown")
             .arg(QLatin1String("opsz"))},
        {"slnt", "Slant", named("slnt"), -90, 90, 0, 1, tr("\u00b0"),
         tr("%1, in degrees, negative leaning to the right").arg(QLatin1String("slnt"))},
        {"ital",
         "Italic",
         named("ital"),
         0,
         1,
         1,
         1,
         {},
         tr("%1, 1 for each variable face's italic forms, 0 for its upright ones").arg(QLatin1String("ital"))},
    };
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

std::optional<int> SpecimenStyleChoice::axis(const char *tag) const
{
    const auto set = m_axes.find(tag);
    return set == m_axes.end() ? std::nullopt : std::optional<int>(set->second);
}

void SpecimenStyleChoice::setAxis(const char *tag, std::optional<int> value)
{
    const QList<OfferedAxis> axes = offeredAxes();
    const auto offered =
        std::find_if(axes.begin(), axes.end(), [&](const OfferedAxis &axis) { return qstrcmp(axis.tag, tag) == 0; });
    if (offered == axes.end())
        return;
    if (value)
        value = std::clamp(*value, offered->lowest, offered->highest);
    if (value == axis(tag))
        return;
    if (value)
        m_axes[tag] = *value;
    else
        m_axes.erase(tag);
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
    for (const OfferedAxis &offered : offeredAxes()) {
        if (const std::optional<int> value = axis(offered.tag))
            style.variations.push_back(offered.tag + ("=" + std::to_string(*value)));
    }
    m_style = style;
    emit Changed();
}
