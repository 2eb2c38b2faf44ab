/*
 * Checks how a raw list of family names is reduced to the rows shown, using tables of input and
 * expected output. The two questions about a name, whether it is private and whether its brackets
 * are its own, are passed in as predicates, so the results do not depend on the installed fonts.
 * The comparison covers order as well as content.
 */
#include "fonts/families.h"

#include <gtest/gtest.h>

// Which of the names Qt's font database gives become rows of the list.
TEST(Families, TheListHoldsEachPickableFamilyOnce)
{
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
    // With no name claiming its brackets, "Odd [One] [Two]" loses just " [Two]": one foundry at
    // most is taken off.
    const auto noOwnBrackets = [](const QString &) { return false; };
    for (const auto &c : cases)
        EXPECT_EQ(fonts::pickableFamilies(c.qt, isPrivate, noOwnBrackets), c.listed) << c.name;
}

// A family whose own name ends in brackets is listed by it, whole; where
// several foundries make it, once.
TEST(Families, AFamilysOwnBracketsStay)
{
    const auto isPrivate = [](const QString &) { return false; };
    // "Odd [One] [A]" is deliberately not here: it must lose " [A]", and what remains, "Odd
    // [One]", must stay whole and merge with the one from " [B]".
    const QStringList own = {"Bracketed [Foundry]", "Odd [One]"};
    const auto isOwnName = [&](const QString &family) { return own.contains(family); };
    const struct {
        const char *name;
        QStringList qt;
        QStringList listed;
    } cases[] = {
        {"its own brackets", {"Bracketed [Foundry]", "Plain"}, {"Bracketed [Foundry]", "Plain"}},
        {"its own brackets and foundries'", {"Odd [One] [A]", "Odd [One] [B]"}, {"Odd [One]"}},
        {"a foundry's brackets", {"Cantarell [ABC]", "Cantarell [XYZ]"}, {"Cantarell"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fonts::pickableFamilies(c.qt, isPrivate, isOwnName), c.listed) << c.name;
}
