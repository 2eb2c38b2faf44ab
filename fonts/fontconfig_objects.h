#pragma once

// fontconfig's objects, each held by one owner that hands it to the
// library's own function for its end, and the values of a pattern read in
// one way wherever they are read.

#include <fontconfig/fontconfig.h>

#include <memory>

namespace fonts::fc {

template <auto destroy>
struct Destroyed {
    template <class Object>
    void operator()(Object *object) const
    {
        destroy(object);
    }
};

using Pattern = std::unique_ptr<FcPattern, Destroyed<FcPatternDestroy>>;
using ObjectSet = std::unique_ptr<FcObjectSet, Destroyed<FcObjectSetDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Destroyed<FcFontSetDestroy>>;
using LangSet = std::unique_ptr<FcLangSet, Destroyed<FcLangSetDestroy>>;
using StrSet = std::unique_ptr<FcStrSet, Destroyed<FcStrSetDestroy>>;
using StrList = std::unique_ptr<FcStrList, Destroyed<FcStrListDone>>;
using Config = std::unique_ptr<FcConfig, Destroyed<FcConfigDestroy>>;

// The n-th string of an object of a pattern, or `otherwise` where it has
// none. The pattern keeps it.
inline const char *patternString(const FcPattern *pattern, const char *object, int n = 0,
                                 const char *otherwise = nullptr)
{
    FcChar8 *value = nullptr;
    if (FcPatternGetString(pattern, object, n, &value) != FcResultMatch)
        return otherwise;
    return reinterpret_cast<const char *>(value);
}

inline int patternInteger(const FcPattern *pattern, const char *object, int otherwise)
{
    int value = 0;
    return FcPatternGetInteger(pattern, object, 0, &value) == FcResultMatch ? value : otherwise;
}

inline bool patternBool(const FcPattern *pattern, const char *object, bool otherwise)
{
    FcBool value = FcFalse;
    return FcPatternGetBool(pattern, object, 0, &value) == FcResultMatch ? value != FcFalse : otherwise;
}

// The pattern's character set, null where it has none. The pattern keeps it.
inline const FcCharSet *patternCharSet(const FcPattern *pattern)
{
    FcCharSet *value = nullptr;
    return FcPatternGetCharSet(pattern, FC_CHARSET, 0, &value) == FcResultMatch ? value : nullptr;
}

inline const FcLangSet *patternLangSet(const FcPattern *pattern)
{
    FcLangSet *value = nullptr;
    return FcPatternGetLangSet(pattern, FC_LANG, 0, &value) == FcResultMatch ? value : nullptr;
}

// fontconfig's faces of the family (UTF-8), with those properties, in the
// order fontconfig lists them; of the current configuration for none.
inline FontSet facesOfFamily(FcConfig *config, const char *family, FcObjectSet *properties)
{
    const Pattern named(FcPatternCreate());
    if (!named || !properties)
        return nullptr;
    FcPatternAddString(named.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
    return FontSet(FcFontList(config, named.get(), properties));
}

// fontconfig's configuration and its two font sets as they stand. An index
// built over the sets is current while they are the very sets with as many
// faces: Qt adds an application font to its set, and a new configuration,
// or FcConfigAppFontClear, gives new sets.
struct FontSets {
    FcConfig *config = nullptr;
    FcFontSet *sets[2] = {};
    int counts[2] = {};

    // Of the configuration, or of the current one for none.
    static FontSets now(FcConfig *config = nullptr)
    {
        FontSets now;
        now.config = config ? config : FcConfigGetCurrent();
        now.sets[0] = FcConfigGetFonts(now.config, FcSetSystem);
        now.sets[1] = FcConfigGetFonts(now.config, FcSetApplication);
        for (int s = 0; s < 2; ++s)
            now.counts[s] = now.sets[s] ? now.sets[s]->nfont : 0;
        return now;
    }

    bool operator==(const FontSets &) const = default;
};

} // namespace fonts::fc
