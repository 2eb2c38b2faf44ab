#include "font_browser/typorium.h"

#include "font_browser/list_filters.h"
#include "stars/starred_fonts.h"
#include "toolkit/events.h"
#include "toolkit/message_box.h"
#include "toolkit/shell.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>

#include <cmath>

// Starring a font: "Star" in both context menus and Ctrl+D in the list,
// a star after a starred font's name in the list, and "Only Starred Fonts"
// (list_filters.h). The stars are the user's, kept in a file of their
// own (stars/starred_fonts.h).

namespace {

// In the list, as Ctrl+C and Ctrl+Shift+C copy the current font's name.
const QKeySequence StarKey(Qt::CTRL | Qt::Key_D);

// The list's mark of a starred font: a five-pointed star filling a square
// of `side` pixels, in `colour`.
void drawStar(QPainter &painter, int side, const QColor &colour)
{
    QPainterPath outline;
    const QPointF centre(side / 2.0, side / 2.0 + side * 0.05);
    for (int point = 0; point < 10; ++point) {
        const qreal radius = (point % 2 ? 0.2 : 0.5) * side;
        const qreal angle = -M_PI / 2 + point * M_PI / 5;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (point == 0)
            outline.moveTo(at);
        else
            outline.lineTo(at);
    }
    outline.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, colour);
}

} // namespace

void Typorium::addStars()
{
    using toolkit::on;
    Stars = new StarredFonts(StarredFonts::defaultPath(), this);
    Stars->setObjectName(QStringLiteral("Stars"));
    on(Stars, &StarredFonts::Changed, this, "Stars.Changed", &Typorium::Stars_Changed);
    on(Stars, &StarredFonts::NotKept, this, "Stars.NotKept", &Typorium::Stars_NotKept);
    FontList->setMarks([this](const QString &family) { return Stars->isStarred(family); },
                       tr("Starred", "a starred font's mark in the list, as a screen reader says it"), &drawStar);

    auto *star = new QShortcut(StarKey, FontList);
    star->setObjectName(QStringLiteral("StarKey"));
    star->setContext(Qt::WidgetShortcut);
    on(star, &QShortcut::activated, this, "FontList.Star", &Typorium::FontList_Star);
}

void Typorium::addStarItem(QMenu &menu, const QString &family, bool withKey)
{
    // Not "&Star": S is Select in List's, and Only Starred Fonts'.
    QAction *star = menu.addAction(tr("S&tar"));
    star->setObjectName(QStringLiteral("Star"));
    star->setCheckable(true);
    star->setChecked(Stars->isStarred(family));
    star->setEnabled(Stars->isAvailable());
    if (withKey)
        star->setShortcut(StarKey);
    toolkit::on(star, &QAction::triggered, this, "Star.Triggered",
                [this, family](bool starred) { starFont(family, starred); });
}

void Typorium::FontList_Star()
{
    // The row that the keyboard is on, selected or not, as Ctrl+C copies.
    const int row = FontList->currentRow();
    if (row < 0 || !Stars->isAvailable()) {
        toolkit::Beep();
        return;
    }
    const QString family = FontList->List(row);
    starFont(family, !Stars->isStarred(family));
}

void Typorium::starFont(const QString &family, bool starred)
{
    // Shown at once; the file is written off the interface thread, and a
    // star that could not be kept is taken back and told (Stars_NotKept).
    Stars->setStarred(family, starred);
}

void Typorium::Stars_NotKept(const QString &family, bool starred, const QString &why)
{
    // StarredFonts has said so on stderr; said here where the user looks,
    // it waits for them without stopping the window.
    toolkit::openWarning(this, QStringLiteral("StarNotSaved"), QStringLiteral("Typorium"),
                         starred ? tr("The star of \"%1\" could not be saved.").arg(family)
                                 : tr("The star of \"%1\" could not be taken away.").arg(family),
                         why);
}

void Typorium::Stars_Changed()
{
    FontList->marksChanged();
    if (Filters->onlyStarred()) {
        Filters->filterFontList();
        ArrangeSpecimens();
    }
}
