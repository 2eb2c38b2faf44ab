#pragma once

#include "fonts/specimen_style.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The OpenType features and the weight that the user chooses for every
// specimen, in the Font Kinds panel's Features section: none at first, so
// that each specimen is set as it always was. Each change raises Changed;
// the main window then sets the style on its specimens and lays them out
// again. Kept for this run only.
class SpecimenStyleChoice : public QObject {
    Q_OBJECT
public:
    // A feature offered by its name. A feature that shaping applies by
    // default (liga) is offered as turning it off.
    struct Offered {
        const char *tag;
        QString name;
        bool turnsOff = false;
    };
    static QList<Offered> offered();
    // Stylistic sets, one at a time: ss01 to ss20.
    static constexpr int StylisticSets = 20;
    // The weight axis's range that the panel offers.
    static constexpr int LightestWeight = 100;
    static constexpr int HeaviestWeight = 900;

    explicit SpecimenStyleChoice(QObject *parent);

    const fonts::SpecimenStyle &style() const { return m_style; }

    bool isChosen(const char *tag) const;
    void choose(const char *tag, bool chosen);
    // 0 for none, else 1 to StylisticSets.
    int stylisticSet() const { return m_set; }
    void setStylisticSet(int set);
    // The weight axis set, over the face's own weight (bold's too); none
    // leaves each face's as it is.
    std::optional<int> weight() const { return m_weight; }
    void setWeight(std::optional<int> weight);

signals:
    void Changed();

private:
    void update();

    QList<QString> m_chosen;
    int m_set = 0;
    std::optional<int> m_weight;
    fonts::SpecimenStyle m_style;
};
