/*
 * Builds the main window under a translator that puts brackets around every text it is asked for,
 * then looks for shown texts without them. The translator must be installed before the window is
 * made, since texts fetched earlier would stay plain. Menus, the Font Kinds panel and the Similar
 * Fonts window are opened as a user would, by right-click and menu item, and handed to helpers
 * that walk their items or controls. The helpers use non-fatal checks, so one run lists all the
 * unmarked texts they meet.
 */
#include "bracketing_translator.h"
#include "support.h"

#include "font_browser/kind_filters_window.h"
#include "font_browser/similar_fonts_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

// Every word that the main window, its menus, its Font Kinds panel and its
// Similar Fonts window show goes through Qt's translation: a translator
// that brackets each text it is asked for shows which ones never asked.

namespace {

// A text built of several is bracketed around the whole.
bool isMarked(const QString &text)
{
    // Only the two ends are looked at, so inner brackets do no harm: "[No [Standard Ligatures]]"
    // passes. An empty text fails, so callers leave out those that may rightly be empty.
    return text.startsWith(u'[') && text.endsWith(u']');
}

// Each item of a menu and of its submenus, by object name.
void expectMarkedItems(const QMenu &menu, const char *which)
{
    for (const QAction *item : menu.actions()) {
        // Separators carry no words to translate.
        if (item->isSeparator())
            continue;
        EXPECT_TRUE(isMarked(item->text()))
            << which << " menu's " << item->objectName().toStdString() << ": " << item->text().toStdString();
        // The item that opens a submenu has been checked by its own text above; the recursion adds
        // what lies inside, at any depth.
        if (const QMenu *sub = item->menu())
            expectMarkedItems(*sub, which);
    }
}

// Every text of a window's controls that a user reads or hears, but for
// those of `exempt` (names read from fonts).
void expectMarkedControls(const QWidget &window, const QStringList &exempt = {})
{
    // Skips empty texts, as many controls have no accessible name or placeholder. Exemption goes
    // by object name and covers all texts of that control.
    const auto expectMarked = [&](const QWidget *control, const char *what, const QString &text) {
        if (text.isEmpty() || exempt.contains(control->objectName()))
            return;
        EXPECT_TRUE(isMarked(text)) << control->objectName().toStdString() << "'s " << what << ": "
                                    << text.toStdString();
    };
    // Finds descendants at every depth but not the window itself, so callers check its title
    // separately. The casts below are independent tests, since a control may have several kinds of
    // text.
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        expectMarked(control, "accessible name", control->accessibleName());
        if (const auto *label = qobject_cast<const QLabel *>(control))
            expectMarked(control, "text", label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            expectMarked(control, "text", button->text());
        if (const auto *group = qobject_cast<const QGroupBox *>(control))
            expectMarked(control, "title", group->title());
        // Only the placeholder is the program's wording; the field's content is the user's.
        if (const auto *field = qobject_cast<const QLineEdit *>(control))
            expectMarked(control, "placeholder", field->placeholderText());
        if (const auto *choice = qobject_cast<const QComboBox *>(control)) {
            expectMarked(control, "placeholder", choice->placeholderText());
            // Goes through all the choices, not just the current one, because the others appear
            // once the list is opened.
            for (int i = 0; i < choice->count(); ++i)
                expectMarked(control, "item", choice->itemText(i));
        }
        if (const auto *list = qobject_cast<const QListWidget *>(control)) {
            for (int i = 0; i < list->count(); ++i)
                expectMarked(control, "row", list->item(i)->text());
        }
    }
}

} // namespace

TEST(BrowserWords, EveryTextOfTheMainWindowAndItsMenusIsTranslated)
{
    const BracketingTranslator translated;
    MainWindow window;
    window.list().setListIndex(0);

    // The texts are copied while the table is built, so they show the window before any menu is
    // opened or filter set. FontFind appears twice, for its placeholder and its accessible name.
    const struct {
        const char *name;
        QString text;
    } shown[] = {
        {"FontSizeLabel", window.form().findChild<QLabel *>(QStringLiteral("FontSizeLabel"))->text()},
        {"CapFonts", window.cap().text()},
        {"AboutButton", window.button("AboutButton").text()},
        {"NoFontPasses", window.form().findChild<QLabel *>(QStringLiteral("NoFontPasses"))->text()},
        {"FontSizeText", window.sizeBox().accessibleName()},
        {"FontText", window.sampleBox().accessibleName()},
        {"FontList", window.list().accessibleName()},
        {"FontFrame", window.frame().accessibleName()},
        {"FontSizeUp", window.button("FontSizeUp").accessibleDescription()},
        {"FontSizeDown", window.button("FontSizeDown").accessibleDescription()},
        {"FontFind", window.form().findChild<QLineEdit *>(QStringLiteral("FontFind"))->placeholderText()},
        {"FontFind", window.form().findChild<QLineEdit *>(QStringLiteral("FontFind"))->accessibleName()},
        {"FontFindNoMatch", window.form().findChild<QLabel *>(QStringLiteral("FontFindNoMatch"))->text()},
    };
    for (const auto &control : shown)
        EXPECT_TRUE(isMarked(control.text)) << control.name << ": " << control.text.toStdString();

    // The list is clicked on its viewport, the widget that receives an item view's mouse events
    // and in whose coordinates visualItemRect answers.
    const struct {
        const char *which;
        QWidget *control;
        QPoint at;
    } menus[] = {
        {"the list's", window.list().viewport(), window.list().visualItemRect(window.list().item(0)).center()},
        {"a specimen's", window.specimen(0), {}},
    };
    for (const auto &menu : menus) {
        QMenu *open = rightClick(*menu.control, menu.at);
        ASSERT_NE(open, nullptr) << menu.which;
        expectMarkedItems(*open, menu.which);
        open->close();
        // Delivers a deletion that closing the menu may have posted, so that the old menu is gone
        // before the next one opens.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The title names the filters that are on.
    QMenu *open = rightClick(*window.list().viewport(), QPoint(10, 5));
    ASSERT_NE(open, nullptr);
    // Turns a filter on, so that the title checked below is one put together with a filter's name.
    open->findChild<QAction *>(QStringLiteral("OnlyShowable"))->trigger();
    open->close();
    QApplication::processEvents();
    EXPECT_TRUE(isMarked(window.form().windowTitle())) << window.form().windowTitle().toStdString();
}

TEST(BrowserWords, EveryTextOfTheFontKindsPanelAndTheSimilarFontsWindowIsTranslated)
{
    const BracketingTranslator translated;
    MainWindow window;
    window.list().setListIndex(0);

    QMenu *open = rightClick(*window.list().viewport(), QPoint(10, 5));
    ASSERT_NE(open, nullptr);
    // The panel is reached through its menu item, which is found by object name because its text
    // is bracketed here.
    open->findChild<QAction *>(QStringLiteral("FilterByKind"))->trigger();
    open->close();
    QApplication::processEvents();
    // Searched for under the main form, so the panel has to be its descendant; the assertion also
    // stops the case if it exists but is hidden.
    auto *panel = window.form().findChild<KindFiltersWindow *>();
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_TRUE(isMarked(panel->windowTitle())) << panel->windowTitle().toStdString();
    expectMarkedControls(*panel);
    // The one feature offered as turned off is named as such, around its name.
    EXPECT_EQ(panel->findChild<QAbstractButton *>(QStringLiteral("Feature_liga"))->text(),
              QStringLiteral("[No [Standard Ligatures]]"));

    const QString family = window.list().List(0);
    // Clicks the centre of the first row, so that the menu opens on a family.
    open = rightClick(*window.list().viewport(), window.list().visualItemRect(window.list().item(0)).center());
    ASSERT_NE(open, nullptr);
    open->findChild<QAction *>(QStringLiteral("ShowSimilar"))->trigger();
    open->close();
    QApplication::processEvents();
    auto *similar = window.form().findChild<SimilarFontsForm *>();
    ASSERT_NE(similar, nullptr);
    EXPECT_TRUE(isMarked(similar->windowTitle())) << similar->windowTitle().toStdString();
    // The specimens' names and accessible names are the families'.
    QStringList families;
    // Gathers the object names to exempt. A control without a name adds an empty string, which
    // then exempts all unnamed controls, so what remains to be checked is the named controls
    // outside the Specimens( group.
    for (const QWidget *control : similar->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("Specimens(")))
            families << control->objectName();
    }
    expectMarkedControls(*similar, families);
    similar->close();
}
