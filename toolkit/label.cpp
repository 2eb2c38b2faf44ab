#include "toolkit/label.h"

#include "toolkit/failure.h"
#include "toolkit/screen.h"
#include "toolkit/units.h"

#include <QHash>
#include <QMouseEvent>

#include <list>

namespace toolkit {

namespace {

// Qt drops a font's engine some seconds after no widget uses it, and
// loading it again costs as much as the first time. The fonts that labels
// fitted last are kept, up to this many (about four screens of specimens
// at 1920 x 1080), so that scrolling back or stepping the size back finds
// them ready. Together they cost some 17 MB at 24 pt.
constexpr int RecentFontsKept = 320;

class RecentFonts {
public:
    void keep(const QFont &font)
    {
        const auto found = m_where.constFind(font);
        if (found != m_where.cend()) {
            m_fonts.splice(m_fonts.begin(), m_fonts, *found);
            return;
        }
        m_fonts.push_front(font);
        m_where.insert(font, m_fonts.begin());
        if (static_cast<int>(m_fonts.size()) > RecentFontsKept) {
            m_where.remove(m_fonts.back());
            m_fonts.pop_back();
        }
    }

private:
    std::list<QFont> m_fonts;
    QHash<QFont, std::list<QFont>::iterator> m_where;
};

RecentFonts &recentFonts()
{
    static RecentFonts fonts;
    return fonts;
}

} // namespace

Label::Label(const QString &name, QWidget *parent, Scale scale)
    : QLabel(parent)
    , m_scale(scale)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setContentsMargins(0, 0, 0, 0);
    setBackColor(SystemColour::ButtonFace);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    fitCaption();
}

void Label::setFontName(const QString &family)
{
    QFont f = font();
    f.setFamilies({family});
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::NoFontMerging));
    setFont(f);
    // A screen reader says the text; this tells which font shows it.
    setAccessibleDescription(family);
    fitCaption();
}

void Label::setFontSize(double points)
{
    if (!(points > 0 && points <= MaxFontSize))
        refuse(QStringLiteral("%1.FontSize = %2: invalid property value").arg(objectName()).arg(points));
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
    fitCaption();
}

void Label::setFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
    fitCaption();
}

double Label::unitsPerPixelX() const
{
    return m_scale == Scale::Twips ? Screen::TwipsPerPixelX() : 1.0;
}

double Label::unitsPerPixelY() const
{
    return m_scale == Scale::Twips ? Screen::TwipsPerPixelY() : 1.0;
}

double Label::Left() const
{
    return x() * unitsPerPixelX();
}

double Label::Top() const
{
    return y() * unitsPerPixelY();
}

double Label::Width() const
{
    return width() * unitsPerPixelX();
}

double Label::Height() const
{
    return height() * unitsPerPixelY();
}

namespace {
int toPixels(double units, double unitsPerPixel)
{
    const double pixels = roundHalfEven(units / unitsPerPixel);
    if (!(pixels >= -QWIDGETSIZE_MAX && pixels <= QWIDGETSIZE_MAX))
        refuse(QStringLiteral("invalid position: %1").arg(units));
    return static_cast<int>(pixels);
}
} // namespace

void Label::setLeft(double left)
{
    move(toPixels(left, unitsPerPixelX()), y());
}

void Label::setTop(double top)
{
    move(x(), toPixels(top, unitsPerPixelY()));
}

void Label::setBackStyle(int style)
{
    if (style != 0 && style != 1)
        refuse(QStringLiteral("%1.BackStyle = %2: invalid property value").arg(objectName()).arg(style));
    m_backStyle = style;
    setAutoFillBackground(style == 1);
    // Text on the highlight colour takes the scheme's matching text colour,
    // so that it stays readable in dark schemes too.
    setForegroundRole(style == 1 && m_backColor == SystemColour::Highlight ? QPalette::HighlightedText
                                                                           : QPalette::WindowText);
}

void Label::setBackColor(SystemColour colour)
{
    m_backColor = colour;
    setBackgroundRole(paletteRole(colour));
    setBackStyle(m_backStyle);
}

void Label::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitCaption();
}

void Label::fitCaption()
{
    if (!m_autoSize)
        return;
    resize(sizeHint());
    // Measuring loaded the font's engine; keeping the font keeps it.
    recentFonts().keep(font());
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

} // namespace toolkit
