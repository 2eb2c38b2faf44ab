#include "support.h"

#include "font_browser/list_filters.h"
#include "stars/starred_fonts.h"
#include "toolkit/list_box.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>
#include <QWidget>

namespace {

QStringList rows(const toolkit::ListBox &list)
{
    QStringList names;
    for (int row = 0; row < list.ListCount(); ++row)
        names << list.List(row);
    return names;
}

} // namespace

// The filters own the list's rows on their own: a list, the stars and a
// rule for the sample text are all they need of a window.
TEST(ListFilters, WithoutTheWindowEachFilterAndBothNarrowTheListAndGiveItBack)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    StarredFonts stars(folder.filePath(QStringLiteral("starred.txt")));
    ASSERT_TRUE(stars.isAvailable());
    stars.setStarred(QStringLiteral("Beta"), true);
    stars.setStarred(QStringLiteral("Gamma"), true);

    QWidget window;
    auto *list = new toolkit::ListBox(QStringLiteral("FontList"), &window);
    list->setSorted(true);
    for (const char *family : {"Gamma", "Alpha", "Delta", "Beta"})
        list->AddItem(QString::fromLatin1(family));
    const QStringList showable{QStringLiteral("Alpha"), QStringLiteral("Delta"), QStringLiteral("Gamma")};
    ListFilters filters(
        list, &stars,
        [&](const QStringList &families) {
            QList<int> passing;
            for (int i = 0; i < families.size(); ++i)
                if (showable.contains(families.at(i)))
                    passing << i;
            return passing;
        },
        &window);
    // Each Changed finds the list already holding what the filters let in.
    QList<QStringList> heard;
    QObject::connect(&filters, &ListFilters::Changed, &window, [&] { heard << rows(*list); });
    QAction *onlyShowable = filters.findChild<QAction *>(QStringLiteral("OnlyShowable"));
    QAction *onlyStarred = filters.findChild<QAction *>(QStringLiteral("OnlyStarred"));
    ASSERT_TRUE(onlyShowable && onlyStarred);

    const QStringList every{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Delta"),
                            QStringLiteral("Gamma")};
    const struct {
        const char *what;
        QAction *toggle;
        QStringList shown;
        bool filtering;
    } steps[] = {
        {"only showable",
         onlyShowable,
         {QStringLiteral("Alpha"), QStringLiteral("Delta"), QStringLiteral("Gamma")},
         true},
        {"both", onlyStarred, {QStringLiteral("Gamma")}, true},
        {"only starred", onlyShowable, {QStringLiteral("Beta"), QStringLiteral("Gamma")}, true},
        {"neither", onlyStarred, every, false},
    };
    for (const auto &step : steps) {
        heard.clear();
        step.toggle->toggle();
        EXPECT_EQ(rows(*list), step.shown) << step.what;
        EXPECT_EQ(heard, QList<QStringList>{step.shown}) << step.what;
        EXPECT_EQ(filters.isFiltering(), step.filtering) << step.what;
    }

    // A star taken away leaves the list when the window asks again.
    onlyStarred->toggle();
    stars.setStarred(QStringLiteral("Beta"), false);
    filters.filterFontList();
    EXPECT_EQ(rows(*list), QStringList{QStringLiteral("Gamma")});
}

// The likeness filter keeps a family and those most like it, in the list's
// order, with the others; it is named in the title, and Clear All turns it
// off with the rest.
TEST(ListFilters, TheLikenessFilterKeepsAFamilyAndTheMostAlikeInTheListsOrder)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    StarredFonts stars(folder.filePath(QStringLiteral("starred.txt")));
    stars.setStarred(QStringLiteral("Gamma"), true);
    QWidget window;
    auto *list = new toolkit::ListBox(QStringLiteral("FontList"), &window);
    list->setSorted(true);
    for (const char *family : {"Gamma", "Alpha", "Delta", "Beta", "Epsilon"})
        list->AddItem(QString::fromLatin1(family));
    ListFilters filters(
        list, &stars, [](const QStringList &families) { return QList<int>(families.size()); }, &window);
    list->setListIndex(2);
    ASSERT_EQ(list->List(list->ListIndex()), QStringLiteral("Delta"));

    // Most alike first, as Show Similar Fonts gives them.
    filters.setOnlyLike(QStringLiteral("Delta"), {QStringLiteral("Gamma"), QStringLiteral("Alpha")});
    EXPECT_EQ(rows(*list), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Delta"), QStringLiteral("Gamma")}));
    EXPECT_EQ(list->List(list->ListIndex()), QStringLiteral("Delta"));
    EXPECT_EQ(filters.filterNames(), QStringList{QStringLiteral("Like Delta")});

    filters.findChild<QAction *>(QStringLiteral("OnlyStarred"))->toggle();
    EXPECT_EQ(rows(*list), QStringList{QStringLiteral("Gamma")});

    filters.clearAll();
    EXPECT_FALSE(filters.isFiltering());
    EXPECT_TRUE(filters.likeFamily().isEmpty());
    EXPECT_EQ(rows(*list).size(), 5);
}
