// See fontconfig_match.h for why this exists and what it costs.
#include "fonts/fontconfig_match.h"

#include "fonts/fontconfig_objects.h"

#include <dlfcn.h>

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using MatchFunction = FcPattern *(*)(FcConfig *, FcPattern *, FcResult *);

// What fontconfig's own FcFontMatch does, over the configuration's font
// sets: the stand-in where its definition cannot be found.
FcPattern *matchOverAllSets(FcConfig *config, FcPattern *pattern, FcResult *result)
{
    const fonts::fc::FontSets now = fonts::fc::FontSets::now(config);
    FcFontSet *sets[2];
    int count = 0;
    for (FcFontSet *set : now.sets) {
        if (set)
            sets[count++] = set;
    }
    return FcFontSetMatch(config, sets, count, pattern, result);
}

// RTLD_NEXT searches only the objects loaded after this one, so it does not find the FcFontMatch
// defined below, which would call itself without end. The static is initialised once, even when
// several threads arrive together.
MatchFunction fontconfigsMatch()
{
    static const MatchFunction next = [] {
        const auto found = reinterpret_cast<MatchFunction>(::dlsym(RTLD_NEXT, "FcFontMatch"));
        return found ? found : matchOverAllSets;
    }();
    return next;
}

// The faces of one font set, by file.
struct SetIndex {
    const FcFontSet *set = nullptr;
    int count = 0;
    std::unordered_map<std::string, std::vector<int>> byFile;
    // Ascending, like each list in byFile, because build() walks the set from front to back;
    // candidates() relies on that to merge them.
    std::vector<int> withoutFile;

    void build(const FcFontSet *s)
    {
        set = s;
        count = s ? s->nfont : 0;
        byFile.clear();
        withoutFile.clear();
        for (int i = 0; i < count; ++i) {
            if (const char *file = fonts::fc::patternString(s->fonts[i], FC_FILE))
                byFile[file].push_back(i);
            else
                withoutFile.push_back(i);
        }
    }

    // The faces of the file and those without one, in set order.
    std::vector<FcPattern *> candidates(const std::string &file) const
    {
        std::vector<FcPattern *> faces;
        const auto found = byFile.find(file);
        const std::vector<int> none;
        const std::vector<int> &ofFile = found == byFile.end() ? none : found->second;
        size_t a = 0, b = 0;
        // Merges two ascending lists: with the file's faces at 2 and 7 and a fileless one at 4,
        // the result is 2, 4, 7. The order matters because an earlier face wins a tie.
        while (a < ofFile.size() || b < withoutFile.size()) {
            const bool takeFile = b == withoutFile.size() || (a < ofFile.size() && ofFile[a] < withoutFile[b]);
            faces.push_back(set->fonts[takeFile ? ofFile[a++] : withoutFile[b++]]);
        }
        return faces;
    }
};

std::mutex indexMutex;
// The configuration and sets the indexes were built over.
fonts::fc::FontSets indexed;
SetIndex indexes[2];

} // namespace

extern "C" FcPattern *FcFontMatch(FcConfig *config, FcPattern *pattern, FcResult *result)
{
    const MatchFunction fallback = fontconfigsMatch();
    const char *file = pattern ? fonts::fc::patternString(pattern, FC_FILE, 0) : nullptr;
    if (!file || fonts::fc::patternString(pattern, FC_FILE, 1))
        return fallback(config, pattern, result);

    const fonts::fc::FontSets now = fonts::fc::FontSets::now(config);
    const FcFontSet *const *sets = now.sets;
    std::vector<FcPattern *> faces[2];
    {
        const std::lock_guard<std::mutex> lock(indexMutex);
        // Only a set that changed is indexed again: an application font
        // leaves the system's set as it was.
        for (int s = 0; s < 2; ++s) {
            if (indexed.config != now.config || indexed.sets[s] != now.sets[s] || indexed.counts[s] != now.counts[s])
                indexes[s].build(sets[s]);
        }
        indexed = now;
        const std::string name(file);
        for (int s = 0; s < 2; ++s)
            faces[s] = indexes[s].candidates(name);
    }
    if (faces[0].empty() && faces[1].empty())
        return fallback(config, pattern, result);

    FcFontSet subsets[2];
    FcFontSet *subsetPointers[2];
    int count = 0;
    for (int s = 0; s < 2; ++s) {
        if (!sets[s])
            continue;
        const int n = static_cast<int>(faces[s].size());
        subsets[count] = {n, n, faces[s].data()};
        subsetPointers[count] = &subsets[count];
        ++count;
    }
    return FcFontSetMatch(config, subsetPointers, count, pattern, result);
}
