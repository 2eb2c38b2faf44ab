/*
 * Builds two context menus, one for a specimen and one for the font list, and hands each back
 * without showing it. Both start from the same helpers, which make an empty menu and add the copy
 * items; the rest comes from the callbacks in m_calls, called in the order the items are to stand.
 * Choosing a copy item puts text on the clipboard here, while other choices go back through the
 * callbacks.
 */
#include "font_browser/font_menus.h"

#include "font_browser/font_name_formats.h"
#include "toolkit/events.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>

namespace {

// In the list, beside Qt's own Ctrl+C for the name.
const QKeySequence CopyAsCssKey(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

void copyText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QMenu *newMenu(const char *name, QWidget *owner)
{
    // The owner, as parent, frees a menu that is never shown, since the attribute below acts only
    // on closing.
    auto *menu = new QMenu(owner);
    menu->setObjectName(QLatin1String(name));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

// The two ways to copy a family's name. The keys are named where they
// work: in the list, which has the keyboard's focus; a specimen never has.
void addCopyItems(QMenu &menu, const QString &family, bool enabled, bool withKeys)
{
    QAction *name = menu.addAction(QCoreApplication::translate("FontMenus", "&Copy Font Name"));
    name->setObjectName(QStringLiteral("CopyFontName"));
    QAction *css = menu.addAction(QCoreApplication::translate("FontMenus", "Copy &as CSS"));
    css->setObjectName(QStringLiteral("CopyAsCss"));
    for (QAction *item : {name, css})
        item->setEnabled(enabled);
    if (withKeys) {
        name->setShortcut(QKeySequence::Copy);
        css->setShortcut(CopyAsCssKey);
    }
    // The family is captured by value: the action fires long after this function's reference is
    // gone.
    toolkit::on(name, &QAction::triggered, &menu, "CopyFontName.Triggered", [family] { copyText(family); });
    toolkit::on(css, &QAction::triggered, &menu, "CopyAsCss.Triggered",
                [family] { copyText(font_name_formats::cssFontFamily(family)); });
}

} // namespace

// Every call must be set, as none is checked before use and an empty std::function throws
// std::bad_function_call.
FontMenus::FontMenus(QWidget *owner, Calls calls)
    : m_owner(owner)
    , m_calls(std::move(calls))
{
}

QMenu *FontMenus::specimenMenu(int index, const QString &family) const
{
    QMenu *menu = newMenu("SpecimenMenu", m_owner);
    addCopyItems(*menu, family, true, false);
    m_calls.addCopySpecimenImageItem(*menu, index);
    menu->addSeparator();
    QAction *select = menu->addAction(QCoreApplication::translate("FontMenus", "&Select in List"));
    select->setObjectName(QStringLiteral("SelectInList"));
    // Copies the callback and the index instead of capturing this, so the open menu needs nothing
    // from this object.
    toolkit::on(select, &QAction::triggered, menu, "SelectInList.Triggered",
                [selectInList = m_calls.selectInList, index] { selectInList(index); });
    m_calls.addShowDetailsItem(*menu, family, false);
    m_calls.addShowSimilarItem(*menu, family);
    m_calls.addStarItem(*menu, family, false);
    m_calls.addFontKindMenu(*menu, family);
    menu->addSeparator();
    m_calls.addSaveSpecimensItem(*menu);
    return menu;
}

QMenu *FontMenus::listMenu(const QString &family) const
{
    // With no family the copy items stay in their places but are greyed.
    const bool forFont = !family.isEmpty();
    QMenu *menu = newMenu("ListMenu", m_owner);
    addCopyItems(*menu, family, forFont, true);
    menu->addSeparator();
    // What acts on a font is there when the menu is for one.
    if (forFont) {
        m_calls.addShowDetailsItem(*menu, family, true);
        m_calls.addShowSimilarItem(*menu, family);
        m_calls.addStarItem(*menu, family, true);
        m_calls.addFontKindMenu(*menu, family);
        menu->addSeparator();
    }
    m_calls.addListFilterItems(*menu);
    menu->addSeparator();
    m_calls.addListOptionItems(*menu);
    menu->addSeparator();
    m_calls.addSaveSpecimensItem(*menu);
    return menu;
}
