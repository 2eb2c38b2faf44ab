#pragma once

#include "fonts/specimen_style.h"

#include <QList>
#include <QObject>
#include <QString>

#include <map>
#include <optional>
#include <string>

// The OpenType features and the variable axes that the user chooses for
// every specimen, in the Font Kinds panel's Features section: none at
// first, so that each specimen is set as it always was. Each change raises
// Changed; the main window then sets the style on its specimens and lays
// them out again. Kept for this run only.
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
    // A registered variable axis offered by its name, with the range the
    // panel gives it in the axis's own units and the value it shows until
    // the user sets one. Each face clamps the value to its own range, and
    // a face without the axis is set as before.
    struct OfferedAxis {
        const char *tag;
        // Its controls' names, whatever the language: WidthCheck, Width.
        const char *objectName;
        QString name;
        int lowest;
        int highest;
        int shown;
        int step;
        // After the value, with its space: " %"; empty for none.
        QString unit;
        QString tip;
    };
    static QList<OfferedAxis> offeredAxes();

    explicit SpecimenStyleChoice(QObject *parent);

    const fonts::SpecimenStyle &style() const { return m_style; }

    bool isChosen(const char *tag) const;
    void choose(const char *tag, bool chosen);
    // 0 for none, else 1 to StylisticSets.
    int stylisticSet() const { return m_set; }
    void setStylisticSet(int set);
    // An offered axis set, over each variable face's own value (bold's
    // weight too); none leaves each face's as it is.
    std::optional<int> axis(const char *tag) const;
    void setAxis(const char *tag, std::optional<int> value);

signals:
    void Changed();

private:
    void update();

    QList<QString> m_chosen;
    int m_set = 0;
    // By tag, only those set.
    std::map<std::string, int> m_axes;
    fonts::SpecimenStyle m_style;
};
