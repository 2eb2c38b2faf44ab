/*
 * Lays out a grid with each point size beside a picture of the sample, and redraws every picture
 * when the face, the sample or the style changes. Each setter keeps its value in a member and
 * calls drawLines, which has line() render the sample at each size from those members. Row i,
 * Lines[i] and sizes()[i] belong together, so they must keep one order.
 */
#include "font_details/waterfall.h"

#include "font_details/sample_picture.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

Waterfall::Waterfall(QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setColumnStretch(1, 1);
    for (int i = 0; i < sizes().size(); ++i) {
        const QString points = tr("%1 pt", "a size in points").arg(sizes().at(i));
        auto *size = new QLabel(points);
        size->setObjectName(QStringLiteral("LineSize(%1)").arg(i));
        auto *line = new QLabel;
        line->setObjectName(QStringLiteral("Line(%1)").arg(i));
        line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A picture has no text of its own to name it.
        line->setAccessibleName(tr("The sample at %1", "a size: The sample at 12 pt").arg(points));
        size->setBuddy(line);
        grid->addWidget(size, i, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(line, i, 1);
        Lines.append(line);
    }
    // The empty row below the lines (row 14 for the 14 sizes) takes the spare height, so the lines
    // stay together at the top.
    grid->setRowStretch(int(sizes().size()), 1);
}

const QList<double> &Waterfall::sizes()
{
    static const QList<double> points{8, 9, 10, 11, 12, 14, 16, 18, 24, 30, 36, 48, 60, 72};
    return points;
}

void Waterfall::setFace(const fonts::SpecimenFace &face, const QString &family, const QString &style)
{
    m_face = face;
    m_family = family;
    m_style = style;
    drawLines();
}

void Waterfall::setSample(const QString &sample)
{
    m_sample = sample;
    drawLines();
}

void Waterfall::setStyle(const fonts::SpecimenStyle &style)
{
    // A redraw renders every size anew, so an equal style is dropped here.
    if (style == m_shaping)
        return;
    m_shaping = style;
    drawLines();
}

QImage Waterfall::line(double points) const
{
    fonts::SpecimenLook look = font_details::sampleLook(*this, m_family, points, m_sample);
    look.style = m_shaping;
    return font_details::samplePicture(m_face, look);
}

// The three texts go to one arg() call, which fills the places in a single pass, so a "%2" in the
// sample stays as typed.
void Waterfall::drawLines()
{
    for (int i = 0; i < Lines.size(); ++i) {
        QLabel *shown = Lines.at(i);
        shown->setPixmap(QPixmap::fromImage(line(sizes().at(i))));
        //: The sample text, the family's name, then the face's style name.
        shown->setAccessibleDescription(tr("%1 in %2 %3").arg(m_sample, m_family, m_style));
    }
}
