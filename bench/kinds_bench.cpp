// Measuring the kinds of every installed face, as a first start would:
// the CPU time on one thread, then the wall time on several; with --dump,
// each face's kinds as tab-separated lines for bench/kinds_quality.py.
// Last, how many faces have each share of a script's basic letters, over
// every script: the figures ScriptLetterShare is chosen by.
//   typorium_kinds_bench [--threads N] [--dump FILE]

#include "font_kinds/face_kinds.h"
#include "font_kinds/script_letters.h"
#include "fonts/fontconfig_objects.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

// Lists the installed faces through fontconfig, measures the kinds of each one, and prints what
// that cost. The faces go into one vector that every later step walks: a pass on a single thread,
// whose results are kept, then a pass on several threads, which is only timed. The letter shares
// are counted from the listed patterns, not from the measured kinds. An optional dump at the end
// joins the list and the kept results by position, so the two vectors must stay in step. Each
// entry borrows its pattern from the font set, which therefore has to outlive the list.
struct Listed {
    std::string file;
    int index = 0;
    std::string family;
    const FcPattern *pattern = nullptr;
};

// The clock adds up the CPU time of all the process's threads, so a difference taken around the
// workers covers their joint work, not just the caller's.
double cpuSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The steady clock has an arbitrary zero, so only the difference of two readings means anything.
double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const char *className(font_kinds::FontClass fontClass)
{
    using font_kinds::FontClass;
    switch (fontClass) {
    case FontClass::Serif:
        return "serif";
    case FontClass::SansSerif:
        return "sans";
    case FontClass::SlabSerif:
        return "slab";
    case FontClass::Script:
        return "script";
    case FontClass::Display:
        return "display";
    case FontClass::Symbol:
        return "symbol";
    case FontClass::None:
        break;
    }
    return "none";
}

} // namespace

int main(int argc, char **argv)
{
    // hardware_concurrency may return 0 when the count is unknown; the floor of 2 covers that and
    // small machines. 16 hardware threads give 8 workers, 2 give 2.
    unsigned threads = std::max(2u, std::thread::hardware_concurrency() / 2);
    const char *dump = nullptr;
    // Options are read in pairs of name and value, so a last name without a value is ignored, as
    // is a pair with an unknown name.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--threads") == 0)
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[i + 1])));
        else if (std::strcmp(argv[i], "--dump") == 0)
            dump = argv[i + 1];
    }
    FcInit();
    const fonts::fc::Pattern all(FcPatternCreate());
    // A listed pattern carries only the properties named here. The charset is needed again below,
    // for the shares of each script's letters.
    const fonts::fc::ObjectSet properties(FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_SLANT, FC_WEIGHT, FC_WIDTH,
                                                           FC_SPACING, FC_VARIABLE, FC_COLOR, FC_CHARSET, nullptr));
    const double listStart = cpuSeconds();
    const fonts::fc::FontSet faces(FcFontList(nullptr, all.get(), properties.get()));
    const double listCpu = cpuSeconds() - listStart;
    std::vector<Listed> listed;
    for (int i = 0; faces && i < faces->nfont; ++i) {
        const FcPattern *pattern = faces->fonts[i];
        const char *file = fonts::fc::patternString(pattern, FC_FILE);
        // Skipped faces make positions in the list differ from those in the font set, so
        // everything later indexes the list.
        if (!file)
            continue;
        listed.push_back({file, fonts::fc::patternInteger(pattern, FC_INDEX, 0),
                          fonts::fc::patternString(pattern, FC_FAMILY, 0, ""), pattern});
    }

    // ICU's letters of every script are gathered once a process, before
    // the first face; counted apart.
    const double setUpStart = cpuSeconds();
    font_kinds::measureFace("", 0, listed.empty() ? nullptr : listed.front().pattern);
    const double setUpCpu = cpuSeconds() - setUpStart;

    // Sized beforehand so that entry i holds the kinds of listed face i, which the dump relies on.
    std::vector<font_kinds::FaceKinds> kinds(listed.size());
    const double oneStart = cpuSeconds();
    for (size_t i = 0; i < listed.size(); ++i)
        kinds[i] = font_kinds::measureFace(listed[i].file, listed[i].index, listed[i].pattern);
    const double oneCpu = cpuSeconds() - oneStart;

    std::atomic<size_t> next = 0;
    const double wallStart = wallSeconds();
    const double manyStart = cpuSeconds();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            // The shared counter hands each index to exactly one worker, so slow faces don't hold
            // up a fixed share of the list. Each worker stops at its first index past the end: 3
            // faces and 2 workers leave the counter at 5.
            for (size_t i = next++; i < listed.size(); i = next++)
                font_kinds::measureFace(listed[i].file, listed[i].index, listed[i].pattern);
        });
    // Both clocks are read only after every worker has ended, so the wall time includes starting
    // and joining the threads.
    for (std::thread &worker : workers)
        worker.join();
    const double wall = wallSeconds() - wallStart;
    const double manyCpu = cpuSeconds() - manyStart;

    std::printf("faces: %zu\n", listed.size());
    std::printf("listing them (FcFontList with the charset): %.3f CPU s\n", listCpu);
    std::printf("ICU's letters of every script, once: %.3f CPU s\n", setUpCpu);
    std::printf("measuring every face, one thread: %.3f CPU s (%.0f us a face)\n", oneCpu,
                listed.empty() ? 0.0 : oneCpu * 1e6 / static_cast<double>(listed.size()));
    std::printf("measuring every face, %u threads: %.3f s wall, %.3f CPU s\n", threads, wall, manyCpu);

    // Buckets of a tenth, the last for all of them; scripts of which a face
    // has no letter at all are left out.
    const std::vector<std::string> scripts = font_kinds::scriptCodes();
    std::map<std::string, int> nearlyAll;
    int buckets[11] = {};
    for (const Listed &face : listed)
        for (const std::string &script : scripts) {
            const double share = font_kinds::scriptShare(fonts::fc::patternCharSet(face.pattern), script);
            // A share of 0.37 lands in bucket 3, printed as 30-40 %, and a full share of 1 in
            // bucket 10. A face counts once for each script it has letters of, so the buckets can
            // add up to more than the number of faces.
            if (share > 0)
                ++buckets[std::min(10, static_cast<int>(share * 10))];
            if (share >= 0.5 && share < 1)
                ++nearlyAll[script];
        }
    std::printf("faces by their share of a script's basic letters (%zu scripts):", scripts.size());
    for (int b = 0; b < 11; ++b)
        if (b < 10)
            std::printf(" %d0-%d0 %%: %d,", b, b + 1, buckets[b]);
        else
            std::printf(" all: %d\n", buckets[b]);
    std::printf("of 50-100 %%, by script:");
    for (const auto &[script, faces] : nearlyAll)
        std::printf(" %s %d", script.c_str(), faces);
    std::printf("\n");

    if (dump) {
        FILE *out = std::fopen(dump, "w");
        if (!out) {
            std::perror(dump);
            return 1;
        }
        std::fprintf(out, "file\tindex\tfamily\tclass\tmonospace\titalic\tvariable\tcolour\tweight\twidth\tscripts");
        // These names head the values of the shape by position alone, so their order and number
        // must match it.
        static const char *const measures[] = {"x_height", "cap_height", "width", "stem",   "contrast",
                                               "serifs",   "slant",      "round", "spacing"};
        for (const char *measure : measures)
            std::fprintf(out, "\t%s", measure);
        std::fprintf(out, "\n");
        for (size_t i = 0; i < listed.size(); ++i) {
            const font_kinds::FaceKinds &face = kinds[i];
            std::string scripts;
            for (const std::string &code : face.scripts)
                scripts += (scripts.empty() ? "" : ",") + code;
            std::fprintf(out, "%s\t%d\t%s\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t%s", listed[i].file.c_str(), listed[i].index,
                         listed[i].family.c_str(), className(face.fontClass), face.monospace, face.italic,
                         face.variable, face.colour, face.weight, face.width, scripts.c_str());
            for (const float value : face.shape)
                std::fprintf(out, "\t%.4f", static_cast<double>(value));
            std::fprintf(out, "\n");
        }
        std::fclose(out);
    }
    return 0;
}
