#include "font_kinds/face_kinds.h"
#include "fonts/fontconfig_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using font_kinds::FaceKinds;
using font_kinds::FontClass;

std::string fontPath(const char *name)
{
    return std::string(KINDS_FONT_DIR) + "/" + name;
}

// The pattern fontconfig lists the file's first face with.
fonts::fc::Pattern listedPattern(const std::string &path)
{
    int count = 0;
    return fonts::fc::Pattern(FcFreeTypeQuery(reinterpret_cast<const FcChar8 *>(path.c_str()), 0, nullptr, &count));
}

FaceKinds measured(const char *name)
{
    const std::string path = fontPath(name);
    const fonts::fc::Pattern pattern = listedPattern(path);
    EXPECT_TRUE(pattern) << path;
    return font_kinds::measureFace(path, 0, pattern.get());
}

using Scripts = std::vector<std::string>;

} // namespace

// Each font is the bench set's hard case in small; the measure reads the
// design where the metadata says otherwise.
TEST(FaceKinds, EachHardCaseIsMeasuredFromItsShapes)
{
    const struct {
        const char *font;
        FontClass fontClass;
        bool monospace;
        bool italic;
        Scripts scripts;
    } cases[] = {
        {"PlainSans.ttf", FontClass::SansSerif, false, false, {"Latn"}},
        {"PlainSerif.ttf", FontClass::Serif, false, false, {"Latn"}},
        // post.isFixedPitch, PANOSE and fontconfig's spacing all say proportional.
        {"LyingMono.ttf", FontClass::SansSerif, true, false, {"Latn"}},
        {"SerifPanoseSans.ttf", FontClass::SansSerif, false, false, {"Latn"}},
        {"SansPanoseSerif.ttf", FontClass::Serif, false, false, {"Latn"}},
        // Its 'I' has serifs, its 'H' none.
        {"SerifedISans.ttf", FontClass::SansSerif, false, false, {"Latn"}},
        {"DrawnSlab.ttf", FontClass::SlabSerif, true, false, {"Latn"}},
        {"DrawnSans.ttf", FontClass::SansSerif, true, false, {"Latn"}},
        // Its 'n' joins its neighbours; post's italic angle makes it no italic.
        {"DrawnScript.ttf", FontClass::Script, true, false, {"Latn"}},
        // An italic whose 'H' leans back: a pen's, not a text face's.
        {"DrawnBackhand.ttf", FontClass::Script, true, true, {"Latn"}},
        {"DrawnBackhandCapitals.ttf", FontClass::Script, true, false, {"Latn"}},
        {"DrawnCapitals.ttf", FontClass::Display, true, false, {"Latn"}},
        // Its 'H' in three pieces.
        {"DrawnStencil.ttf", FontClass::Display, true, false, {"Latn"}},
        // Letters in frames of one width: the keys of a keyboard.
        {"DrawnKeys.ttf", FontClass::Symbol, false, false, {"Latn"}},
        // Every ASCII character of one width, but no font for code.
        {"DrawnSymbols.ttf", FontClass::Symbol, false, false, {"Latn"}},
        {"CyrillicSans.ttf", FontClass::SansSerif, false, false, {"Cyrl", "Latn"}},
        {"FewCyrillicSans.ttf", FontClass::SansSerif, false, false, {"Latn"}},
        // No Latin letters: the foot of the digit '1' says serif or sans,
        // whatever the contrast of the letters says.
        {"FootedOne.ttf", FontClass::Serif, true, false, {"Cyrl"}},
        {"FootlessOne.ttf", FontClass::SansSerif, true, false, {"Cyrl"}},
        {"OutlinedCyrillic.ttf", FontClass::Display, true, false, {"Cyrl"}},
        // Letters that write no script, and no 'H': signs.
        {"GreekSigns.ttf", FontClass::Symbol, false, false, {}},
        // An alphabet, but signs the most of what it maps.
        {"LettersAndSigns.ttf", FontClass::Symbol, false, false, {"Latn"}},
    };
    for (const auto &expected : cases) {
        SCOPED_TRACE(expected.font);
        const FaceKinds kinds = measured(expected.font);
        EXPECT_EQ(kinds.fontClass, expected.fontClass);
        EXPECT_EQ(kinds.monospace, expected.monospace);
        EXPECT_EQ(kinds.italic, expected.italic);
        EXPECT_EQ(kinds.scripts, expected.scripts);
    }
}

// The fixture lies as the bench set's monospace fonts do: fontconfig itself
// takes it for proportional.
TEST(FaceKinds, TheLyingMonoFixtureFoolsFontconfig)
{
    const fonts::fc::Pattern pattern = listedPattern(fontPath("LyingMono.ttf"));
    ASSERT_TRUE(pattern);
    EXPECT_EQ(fonts::fc::patternInteger(pattern.get(), FC_SPACING, FC_PROPORTIONAL), FC_PROPORTIONAL);
}

// The shape measures are proportions of the em, read from the drawing.
TEST(FaceKinds, TheShapeIsMeasuredInProportionsOfTheEm)
{
    const FaceKinds slab = measured("DrawnSlab.ttf");
    // The drawn 'H' is 700 units of 1000 tall with stems of 100, 'x' 500.
    EXPECT_NEAR(slab.shape[font_kinds::CapHeight], 0.7, 0.01);
    EXPECT_NEAR(slab.shape[font_kinds::XHeight], 0.5, 0.01);
    EXPECT_NEAR(slab.shape[font_kinds::StemWeight], 0.1, 0.01);
    // Serifs reach 60 units, 0.6 of the stem, beyond both edges.
    EXPECT_NEAR(slab.shape[font_kinds::Serifs], 0.6, 0.05);
    EXPECT_NEAR(slab.shape[font_kinds::Slant], 0, 0.01);
    // A square ring of even stroke.
    EXPECT_NEAR(slab.shape[font_kinds::Contrast], 0, 0.05);
    EXPECT_NEAR(slab.shape[font_kinds::Roundness], 1, 0.02);
    const FaceKinds sans = measured("DrawnSans.ttf");
    EXPECT_NEAR(sans.shape[font_kinds::Serifs], 0, 0.02);
    EXPECT_NEAR(sans.shape[font_kinds::Spacing], 0.1, 0.01);
}

// Every face of a variable font is variable: fontconfig marks only one of
// the patterns it lists for the file so, not its default or its named
// instances, and a family's faces are taken one a file and index.
TEST(FaceKinds, EveryFaceOfAVariableFontIsVariable)
{
    const std::string path = fontPath("DrawnVariable.ttf");
    for (const int index : {0, 0x10000, 0x20000}) {
        SCOPED_TRACE(index);
        int count = 0;
        const fonts::fc::Pattern pattern(
            FcFreeTypeQuery(reinterpret_cast<const FcChar8 *>(path.c_str()), index, nullptr, &count));
        ASSERT_TRUE(pattern);
        ASSERT_FALSE(fonts::fc::patternBool(pattern.get(), FC_VARIABLE, false));
        EXPECT_TRUE(font_kinds::measureFace(path, index, pattern.get()).variable);
    }
    EXPECT_FALSE(measured("DrawnSans.ttf").variable);
}

// The OpenType features of either table, of every script and language
// (the subsets of DejaVu keep its Cyrillic languages' locl), each once in
// byte order; a font drawn without layout tables has none.
TEST(FaceKinds, TheFeaturesAreEveryTablesEveryLanguages)
{
    using Tags = std::vector<std::string>;
    const struct {
        const char *file;
        Tags tags;
    } cases[] = {
        {"PlainSans.ttf", {"kern", "liga"}},
        {"CyrillicSans.ttf", {"kern", "liga", "locl"}},
        {"DrawnSans.ttf", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(measured(c.file).features, c.tags) << c.file;
}

// A face that cannot be read gives what its pattern says, and no class.
TEST(FaceKinds, AnUnreadableFaceGivesWhatItsPatternSays)
{
    const fonts::fc::Pattern pattern(FcPatternCreate());
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ITALIC);
    FcPatternAddInteger(pattern.get(), FC_SPACING, FC_MONO);
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddInteger(pattern.get(), FC_WIDTH, FC_WIDTH_CONDENSED);
    FcPatternAddBool(pattern.get(), FC_VARIABLE, FcTrue);
    FcPatternAddBool(pattern.get(), FC_COLOR, FcTrue);
    const FaceKinds kinds = font_kinds::measureFace(fontPath("missing.ttf"), 0, pattern.get());
    EXPECT_EQ(kinds.fontClass, FontClass::None);
    EXPECT_TRUE(kinds.monospace);
    EXPECT_TRUE(kinds.italic);
    EXPECT_TRUE(kinds.variable);
    EXPECT_TRUE(kinds.colour);
    EXPECT_EQ(kinds.weight, FC_WEIGHT_BOLD);
    EXPECT_EQ(kinds.width, FC_WIDTH_CONDENSED);
    EXPECT_TRUE(kinds.scripts.empty());
    EXPECT_TRUE(kinds.features.empty());
    EXPECT_EQ(kinds.shape, font_kinds::Shape{});
}
