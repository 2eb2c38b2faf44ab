#include "font_kinds/script_letters.h"

#include "fonts/fontconfig_objects.h"

#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/ulocdata.h>
#include <unicode/uscript.h>
#include <unicode/uset.h>

#include <algorithm>
#include <memory>

namespace font_kinds {

namespace {

using CharSet = std::unique_ptr<FcCharSet, fonts::fc::Destroyed<FcCharSetDestroy>>;
using Set = std::unique_ptr<USet, fonts::fc::Destroyed<uset_close>>;

// Fewer letters than this in a locale's exemplars of the script (after
// keeping only the script's own characters) means the locale does not
// really write it, and the script's letters are taken from Unicode instead.
constexpr int FewestExemplars = 5;

struct Script {
    std::string code;
    CharSet letters;
    int count = 0;
    std::vector<FcChar32> list;
};

Set scriptCharacters(UScriptCode script)
{
    UErrorCode status = U_ZERO_ERROR;
    Set set(uset_openEmpty());
    uset_applyIntPropertyValue(set.get(), UCHAR_SCRIPT, script, &status);
    return U_SUCCESS(status) ? std::move(set) : nullptr;
}

// Each code point of the set, in order; its strings (a few locales list
// digraphs) are no characters and have no place in a character set.
template <class Take>
void forEachCodePoint(const USet *set, Take take)
{
    const int ranges = uset_getItemCount(set);
    for (int i = 0; i < ranges; ++i) {
        UChar32 start = 0;
        UChar32 end = 0;
        UErrorCode status = U_ZERO_ERROR;
        if (uset_getItem(set, i, &start, &end, nullptr, 0, &status) != 0)
            continue;
        for (UChar32 c = start; c <= end; ++c)
            take(c);
    }
}

// Adds the title case of each letter: the capitals of a cased script's
// exemplars (which list only the lower case), and no more. Upper case
// would add Georgian's Mtavruli, in which Georgian text is not written.
void withTitleCase(USet *letters)
{
    std::vector<UChar32> titles;
    forEachCodePoint(letters, [&](UChar32 c) { titles.push_back(u_totitle(c)); });
    for (const UChar32 title : titles)
        uset_add(letters, title);
}

// Keeps the letters encoded with the script's first version in Unicode:
// the letters added since (Tagalog's and Ahom's of Unicode 14) are the
// rare ones that fonts made before lack.
void keepFirstEncoded(USet *letters)
{
    std::vector<std::pair<UChar32, int>> aged;
    int first = 1 << 16;
    forEachCodePoint(letters, [&](UChar32 c) {
        UVersionInfo age = {};
        u_charAge(c, age);
        aged.emplace_back(c, age[0] << 8 | age[1]);
        first = std::min(first, aged.back().second);
    });
    for (const auto &[c, age] : aged)
        if (age != first)
            uset_remove(letters, c);
}

// The basic letters of a script: the standard exemplars of the locale that
// most likely writes it ("und_Cyrl" gives Russian), in both cases, that are
// of the script itself; where no locale has them (historic scripts), every
// letter Unicode gave the script when it first encoded it.
Set basicLetters(UScriptCode script, const USet *ofScript)
{
    const std::string tag = std::string("und_") + uscript_getShortName(script);
    char likely[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(tag.c_str(), likely, sizeof likely, &status);
    Set letters;
    if (U_SUCCESS(status) && status != U_STRING_NOT_TERMINATED_WARNING) {
        status = U_ZERO_ERROR;
        ULocaleData *data = ulocdata_open(likely, &status);
        if (U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING) {
            letters.reset(ulocdata_getExemplarSet(data, nullptr, 0, ULOCDATA_ES_STANDARD, &status));
            if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING)
                letters.reset();
        }
        if (data)
            ulocdata_close(data);
    }
    if (letters) {
        withTitleCase(letters.get());
        uset_retainAll(letters.get(), ofScript);
        if (uset_size(letters.get()) >= FewestExemplars)
            return letters;
    }
    status = U_ZERO_ERROR;
    letters.reset(uset_openEmpty());
    uset_applyIntPropertyValue(letters.get(), UCHAR_GENERAL_CATEGORY_MASK, U_GC_L_MASK, &status);
    uset_retainAll(letters.get(), ofScript);
    if (U_FAILURE(status))
        return nullptr;
    keepFirstEncoded(letters.get());
    return letters;
}

CharSet toCharSet(const USet *set, std::vector<FcChar32> *list)
{
    CharSet characters(FcCharSetCreate());
    forEachCodePoint(set, [&](UChar32 c) {
        FcCharSetAddChar(characters.get(), static_cast<FcChar32>(c));
        if (list)
            list->push_back(static_cast<FcChar32>(c));
    });
    return characters;
}

// Built once, read by every thread: fontconfig's character sets are not
// changed by the intersections counted over them.
const std::vector<Script> &scripts()
{
    static const std::vector<Script> all = [] {
        std::vector<Script> made;
        const int last = u_getIntPropertyMaxValue(UCHAR_SCRIPT);
        for (int code = 0; code <= last; ++code) {
            const auto script = static_cast<UScriptCode>(code);
            if (script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN)
                continue;
            const Set ofScript = scriptCharacters(script);
            if (!ofScript || uset_isEmpty(ofScript.get()))
                continue;
            const Set letters = basicLetters(script, ofScript.get());
            if (!letters || uset_isEmpty(letters.get()))
                continue;
            Script entry;
            entry.code = uscript_getShortName(script);
            entry.letters = toCharSet(letters.get(), &entry.list);
            entry.count = static_cast<int>(entry.list.size());
            made.push_back(std::move(entry));
        }
        std::sort(made.begin(), made.end(), [](const Script &a, const Script &b) { return a.code < b.code; });
        return made;
    }();
    return all;
}

CharSet ofCategories(int32_t mask)
{
    UErrorCode status = U_ZERO_ERROR;
    const Set set(uset_openEmpty());
    uset_applyIntPropertyValue(set.get(), UCHAR_GENERAL_CATEGORY_MASK, mask, &status);
    return toCharSet(set.get(), nullptr);
}

const FcCharSet *letters()
{
    static const CharSet all = ofCategories(U_GC_L_MASK);
    return all.get();
}

const FcCharSet *signs()
{
    static const CharSet all = ofCategories(U_GC_S_MASK);
    return all.get();
}

double shareOf(const FcCharSet *characters, const FcCharSet *of)
{
    const FcChar32 all = characters ? FcCharSetCount(characters) : 0;
    if (all == 0)
        return 0;
    return static_cast<double>(FcCharSetIntersectCount(characters, of)) / all;
}

double share(const FcCharSet *characters, const Script &script)
{
    if (!characters || script.count == 0)
        return 0;
    return static_cast<double>(FcCharSetIntersectCount(characters, script.letters.get())) / script.count;
}

} // namespace

std::vector<std::string> scriptsOf(const FcCharSet *characters)
{
    std::vector<std::string> codes;
    for (const Script &script : scripts())
        if (share(characters, script) >= ScriptLetterShare)
            codes.push_back(script.code);
    return codes;
}

double scriptShare(const FcCharSet *characters, const std::string &code)
{
    for (const Script &script : scripts())
        if (script.code == code)
            return share(characters, script);
    return 0;
}

std::vector<std::string> scriptCodes()
{
    std::vector<std::string> codes;
    for (const Script &script : scripts())
        codes.push_back(script.code);
    return codes;
}

std::vector<FcChar32> sampleLetters(const std::string &code, int count)
{
    std::vector<FcChar32> sample;
    for (const Script &script : scripts()) {
        if (script.code != code || script.list.empty())
            continue;
        const size_t step = std::max<size_t>(1, script.list.size() / static_cast<size_t>(count));
        for (size_t i = 0; i < script.list.size() && sample.size() < static_cast<size_t>(count); i += step)
            sample.push_back(script.list[i]);
    }
    return sample;
}

double letterShare(const FcCharSet *characters)
{
    return shareOf(characters, letters());
}

double signShare(const FcCharSet *characters)
{
    return shareOf(characters, signs());
}

} // namespace font_kinds
