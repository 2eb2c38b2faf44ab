#pragma once

#include "fonts/specimen_style.h"
#include "toolkit/label.h"

// A specimen: a label in twips that sets its caption in one family alone,
// at a size that the renderer draws, drawn by the font stack on the worker
// threads (specimen_drawing), and that says in its tooltip and its
// accessible description which font it is and which characters of its
// caption that font lacks (specimen_tips).
class SpecimenLabel : public toolkit::Label {
    Q_OBJECT
public:
    SpecimenLabel(const QString &name, QWidget *parent);

    // With this, the family's name stands in small type above the sample,
    // and the label's extent takes it in (Names on the Wall). Off by
    // default.
    bool showsName() const { return m_showsName; }
    void setShowsName(bool shows);

    // The OpenType features and axes its sample is set with (the user's
    // choice, SpecimenStyleChoice); plain by default.
    const fonts::SpecimenStyle &style() const { return m_style; }
    void setStyle(const fonts::SpecimenStyle &style);

protected:
    // In the family alone (fonts::inFamilyOnly): a glyph the family lacks
    // is not drawn from another font.
    QFont fontInFamily(const QString &family) const override;
    // Only a size the renderer draws (fonts::isDrawableSize).
    bool takesFontSize(double points) const override;

private:
    toolkit::DrawnCaption drawn(bool picture) const;

    bool m_showsName = false;
    fonts::SpecimenStyle m_style;
};
