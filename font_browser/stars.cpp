#include "font_browser/typorium.h"

#include "stars/starred_fonts.h"
#include "toolkit/events.h"
#include "toolkit/message_box.h"
#include "toolkit/shell.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>

// Starring a font: "Star" in both context menus and Ctrl+D in the list,
// a star after a starred font's name in the list, and "Only Starred Fonts"
// (list_filters.cpp). The stars are the user's, kept in a file of their
// own (stars/starred_fonts.h).

namespace {

// In the list, as Ctrl+C and Ctrl+Shift+C copy the current font's name.
const QKeySequence StarKey(Qt::CTRL | Qt::Key_D);

} // namespace

void Typorium::addStars()
{
    using toolkit::on;
    Stars = new StarredFonts(StarredFonts::defaultPath(), this);
    OnlyStarred = new QAction(QStringLiteral("Only &Starred Fonts"), this);
    OnlyStarred->setObjectName(QStringLiteral("OnlyStarred"));
    OnlyStarred->setCheckable(true);
    on(OnlyStarred, &QAction::toggled, this, "OnlyStarred.Click", &Typorium::OnlyStarred_Click);
    on(Stars, &StarredFonts::Changed, this, "Stars.Changed", &Typorium::Stars_Changed);
    FontList->setMarks([this](const QString &family) { return Stars->isStarred(family); }, QStringLiteral("Starred"));

    auto *star = new QShortcut(StarKey, FontList);
    star->setObjectName(QStringLiteral("StarKey"));
    star->setContext(Qt::WidgetShortcut);
    on(star, &QShortcut::activated, this, "FontList.Star", &Typorium::FontList_Star);
}

void Typorium::addStarItem(QMenu &menu, const QString &family, bool withKey)
{
    // Not "&Star": S is Select in List's, and Only Starred Fonts'.
    QAction *star = menu.addAction(QStringLiteral("S&tar"));
    star->setObjectName(QStringLiteral("Star"));
    star->setCheckable(true);
    star->setChecked(Stars->isStarred(family));
    star->setEnabled(Stars->isAvailable());
    if (withKey)
        star->setShortcut(StarKey);
    connect(star, &QAction::triggered, this,
            [this, family](bool starred) { toolkit::deliver("Star.Triggered", [&] { starFont(family, starred); }); });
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
    QString why;
    if (Stars->setStarred(family, starred, &why))
        return;
    qWarning("typorium: the star of \"%s\" was not saved: %s", qPrintable(family), qPrintable(why));
    // Said where the user looks; it waits for them without stopping the
    // window.
    toolkit::openWarning(this, QStringLiteral("StarNotSaved"), QStringLiteral("Typorium"),
                         starred ? QStringLiteral("The star of \"%1\" could not be saved.").arg(family)
                                 : QStringLiteral("The star of \"%1\" could not be taken away.").arg(family),
                         why);
}

void Typorium::Stars_Changed()
{
    FontList->marksChanged();
    if (OnlyStarred->isChecked()) {
        filterFontList();
        ArrangeSpecimens();
    }
}
