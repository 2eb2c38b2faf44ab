#include "font_browser/font_name_formats.h"

#include <gtest/gtest.h>

using namespace font_name_formats;

// Each name as a CSS string, the way a style sheet must hold it to read it
// back as the same name. The family names that real font sets hold (see
// font_sets_test.cpp) have quotes, line breaks and tabs among them.
TEST(CssString, EscapesWhatCssRequiresAndKeepsTheRest)
{
    const struct {
        QString name;
        QString css;
    } cases[] = {
        {QStringLiteral("DejaVu Sans"), QStringLiteral(R"("DejaVu Sans")")},
        {QString(), QStringLiteral(R"("")")},
        {QStringLiteral(R"(The "Quoted" One)"), QStringLiteral(R"("The \"Quoted\" One")")},
        {QStringLiteral(R"(Back\slash)"), QStringLiteral(R"("Back\\slash")")},
        {QStringLiteral(R"(\")"), QStringLiteral(R"("\\\"")")},
        {QStringLiteral("Two\nLines"), QStringLiteral(R"("Two\a Lines")")},
        {QStringLiteral("Tab\there"), QStringLiteral(R"("Tab\9 here")")},
        {QStringLiteral("CR\r\nLF"), QStringLiteral(R"("CR\d \a LF")")},
        // A hex digit after an escape stays a letter of the name.
        {QStringLiteral("\nA"), QStringLiteral(R"("\a A")")},
        {QStringLiteral("Unit\x1fSep"), QStringLiteral(R"("Unit\1f Sep")")},
        {QStringLiteral("Del\x7f"), QStringLiteral(R"("Del\7f ")")},
        {QStringLiteral("C1\u0085Next"), QStringLiteral(R"("C1\85 Next")")},
        {QString(QChar(0)) + QStringLiteral("Nul"), QStringLiteral("\"\uFFFDNul\"")},
        // Single quotes, apostrophes and non-Latin letters need nothing.
        {QStringLiteral("It's Bold"), QStringLiteral(R"("It's Bold")")},
        {QStringLiteral("\u05d0\u05d1 Hebrew"), QStringLiteral("\"\u05d0\u05d1 Hebrew\"")},
        {QStringLiteral("No\u00a0Break \U0001F600"), QStringLiteral("\"No\u00a0Break \U0001F600\"")},
        {QStringLiteral("Bracketed [Foundry]"), QStringLiteral(R"("Bracketed [Foundry]")")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cssString(c.name), c.css) << c.name.toStdString();
}

TEST(CssString, TheDeclarationSetsTheFamily)
{
    EXPECT_EQ(cssFontFamily(QStringLiteral("Liberation Serif")), QStringLiteral(R"(font-family: "Liberation Serif";)"));
    EXPECT_EQ(cssFontFamily(QStringLiteral("Two\nLines")), QStringLiteral(R"(font-family: "Two\a Lines";)"));
}

// Features and axes as a browser takes them: a feature on by its tag
// alone, one off with 0; an axis's value as C writes it, fractions and
// signs kept; nothing set is "normal".
TEST(CssString, TheDeclarationsSetTheFeaturesAndAxes)
{
    EXPECT_EQ(cssFontFeatureSettings({{QStringLiteral("smcp"), true}, {QStringLiteral("liga"), false}}),
              QStringLiteral(R"(font-feature-settings: "smcp", "liga" 0;)"));
    EXPECT_EQ(cssFontFeatureSettings({}), QStringLiteral("font-feature-settings: normal;"));
    EXPECT_EQ(cssFontVariationSettings(
                  {{QStringLiteral("wght"), 300}, {QStringLiteral("wdth"), 87.5}, {QStringLiteral("slnt"), -12}}),
              QStringLiteral(R"(font-variation-settings: "wght" 300, "wdth" 87.5, "slnt" -12;)"));
    EXPECT_EQ(cssFontVariationSettings({}), QStringLiteral("font-variation-settings: normal;"));
}
