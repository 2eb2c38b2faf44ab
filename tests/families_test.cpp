/*
 * Runs a table of font name lists through fonts::pickableFamilies and compares each result, order
 * included, with the rows expected for it.
 */
#include "fonts/families.h"

#include <gtest/gtest.h>

// Which of the names Qt's font database gives become rows of the list.
TEST(Families, TheListHoldsEachPickableFamilyOnce)
{
    // The caller decides what counts as private, so the table needs no installed font: a leading
    // dot makes ".Interface" private, while "Visible" stays in the list.
    const auto isPrivate = [](const QString &family) { return family.startsWith(u'.'); };
    const struct {
        const char *name;
        QStringList qt;
        QStringList listed;
    } cases[] = {
        {"plain families keep Qt's order", {"Zeta", "Alpha"}, {"Zeta", "Alpha"}},
        {"a family of several foundries comes once",
         {"Cantarell [ABC]", "Cantarell [XYZ]", "Cantarell"},
         {"Cantarell"}},
        {"only a bracketed end is a foundry",
         {"A [B] C", "[Only]", "Trailing [", "Name[x]"},
         {"A [B] C", "[Only]", "Trailing [", "Name[x]"}},
        {"the last bracket is the foundry", {"Odd [One] [Two]"}, {"Odd [One]"}},
        {"generic aliases are not families", {"Serif", "Sans Serif", "Monospace", "Serifa"}, {"Serifa"}},
        {"private families are left out", {".Interface", "Visible"}, {"Visible"}},
        {"nothing installed", {}, {}},
    };
    // The case's name is printed on a mismatch, as the loop goes on to the other cases.
    for (const auto &c : cases)
        EXPECT_EQ(fonts::pickableFamilies(c.qt, isPrivate), c.listed) << c.name;
}
