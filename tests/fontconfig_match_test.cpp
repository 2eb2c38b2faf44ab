/*
 * Looks up FcFontMatch twice at run time, once as the program sees it and once in the libraries
 * behind the program, and runs the same patterns through both. The patterns come from the system's
 * own faces and from two parsed names, each put through both substitution calls before it is
 * matched. Any difference in answer or result code is reported with the pattern's text.
 */
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <dlfcn.h>

namespace {

using MatchFunction = FcPattern *(*)(FcConfig *, FcPattern *, FcResult *);

// The pattern that Qt builds for a new engine's rendering settings.
FcPattern *enginePattern(FcPattern *face, double pixelSize)
{
    // These strings still belong to the face; adding them to the new pattern copies them, so
    // nothing is freed here.
    FcChar8 *family = nullptr;
    FcChar8 *file = nullptr;
    int index = 0;
    FcPatternGetString(face, FC_FAMILY, 0, &family);
    FcPatternGetString(face, FC_FILE, 0, &file);
    FcPatternGetInteger(face, FC_INDEX, 0, &index);
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, family);
    FcPatternAddString(pattern, FC_FILE, file);
    FcPatternAddInteger(pattern, FC_INDEX, index);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixelSize);
    // The configuration's rules go first, since the defaults fill in only what is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

} // namespace

// The program's FcFontMatch must answer exactly as fontconfig's own, for
// the patterns it shortens and for those it passes on.
TEST(FontMatch, AnswersAsFontconfigDoes)
{
    const auto ours = reinterpret_cast<MatchFunction>(::dlsym(RTLD_DEFAULT, "FcFontMatch"));
    // RTLD_NEXT skips the object making this call. Were the program's function not exported, both
    // lookups would give one address and the comparison would prove nothing.
    const auto fontconfigs = reinterpret_cast<MatchFunction>(::dlsym(RTLD_NEXT, "FcFontMatch"));
    ASSERT_NE(ours, fontconfigs) << "the program's FcFontMatch is not the one in effect";

    FcFontSet *faces = FcConfigGetFonts(nullptr, FcSetSystem);
    ASSERT_TRUE(faces && faces->nfont > 0);
    std::vector<FcPattern *> patterns;
    for (int i = 0; i < faces->nfont; ++i) {
        for (const double pixelSize : {8.0, 32.0, 400.0})
            patterns.push_back(enginePattern(faces->fonts[i], pixelSize));
    }
    // Without a file, and with a file that no face has.
    FcPattern *byFamily = FcNameParse(reinterpret_cast<const FcChar8 *>("DejaVu Serif:bold"));
    FcPattern *unknownFile = FcNameParse(reinterpret_cast<const FcChar8 *>("Liberation Sans:file=/nowhere/x.ttf"));
    for (FcPattern *pattern : {byFamily, unknownFile}) {
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        patterns.push_back(pattern);
    }

    for (FcPattern *pattern : patterns) {
        FcResult expectedResult = FcResultNoMatch;
        FcResult result = FcResultNoMatch;
        FcPattern *expected = fontconfigs(nullptr, pattern, &expectedResult);
        FcPattern *answer = ours(nullptr, pattern, &result);
        FcChar8 *described = FcNameUnparse(pattern);
        // Two null answers fail too, though they agree.
        EXPECT_TRUE(expected && answer && FcPatternEqual(expected, answer)) << described;
        EXPECT_EQ(result, expectedResult) << described;
        FcStrFree(described);
        FcPatternDestroy(expected);
        FcPatternDestroy(answer);
        FcPatternDestroy(pattern);
    }
}
