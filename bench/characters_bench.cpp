// The details window's character grid of the largest face installed (the
// most characters in fontconfig's character set; a CJK face of the bench
// set, bench/install-fonts.sh): its first paint, and scrolling it from the
// top to the bottom, a step at a time, each step scrolled and painted.
// Printed for the scrolling: the time per step (the time reported), the
// worst step (worst_step_ms), the steps, the characters and the glyphs
// drawn on the way. A line of steps is a line of
// new glyphs; a page of steps is a viewport's worth of them each time.
#include "font_details/character_grid.h"
#include "testing/pinned_fonts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// The face with the most characters, and its family's name.
struct Largest {
    fonts::SpecimenFace face;
    QString family;
    int characters = 0;
};

Largest largestFace()
{
    Largest largest;
    FcPattern *all = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, FC_CHARSET, nullptr);
    FcFontSet *faces = FcFontList(nullptr, all, objects);
    for (int i = 0; faces && i < faces->nfont; ++i) {
        FcCharSet *characters = nullptr;
        FcChar8 *family = nullptr;
        if (FcPatternGetCharSet(faces->fonts[i], FC_CHARSET, 0, &characters) != FcResultMatch ||
            FcPatternGetString(faces->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
            continue;
        const int count = int(FcCharSetCount(characters));
        if (count > largest.characters) {
            largest.characters = count;
            largest.face = fonts::listedFaceOf(faces->fonts[i]);
            largest.family = QString::fromUtf8(reinterpret_cast<const char *>(family));
        }
    }
    if (faces)
        FcFontSetDestroy(faces);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
    return largest;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void ScrollCharacters(benchmark::State &state, QAbstractSlider::SliderAction step)
{
    static const Largest largest = largestFace();
    if (largest.characters == 0) {
        state.SkipWithError("no face: run bench/install-fonts.sh");
        return;
    }
    double worst = 0;
    qint64 steps = 0;
    qint64 drawn = 0;
    double drawing = 0;
    for (auto _ : state) {
        // A new grid each time, its glyphs all drawn anew.
        CharacterGrid grid;
        grid.resize(900, 700);
        grid.show();
        grid.setFace(largest.face, largest.family);
        grid.repaint();
        QApplication::processEvents();
        QScrollBar *bar = grid.verticalScrollBar();
        const auto start = std::chrono::steady_clock::now();
        qint64 run = 0;
        while (bar->value() < bar->maximum()) {
            const auto one = std::chrono::steady_clock::now();
            bar->triggerAction(step);
            grid.viewport()->repaint();
            worst = std::max(worst, millisecondsSince(one));
            ++run;
        }
        state.SetIterationTime(millisecondsSince(start) / 1000 / double(std::max<qint64>(run, 1)));
        steps += run;
        drawn += grid.glyphsDrawn();
        drawing += double(grid.drawingNanoseconds()) / 1e6;
    }
    std::printf("%s %s: %d characters\n", qPrintable(largest.family), largest.face.file.c_str(), largest.characters);
    state.counters["characters"] = largest.characters;
    state.counters["steps"] = benchmark::Counter(double(steps), benchmark::Counter::kAvgIterations);
    state.counters["glyphs_drawn"] = benchmark::Counter(double(drawn), benchmark::Counter::kAvgIterations);
    state.counters["worst_step_ms"] = worst;
    // Of the time, that of drawing the glyphs.
    state.counters["glyphs_ms"] = benchmark::Counter(drawing, benchmark::Counter::kAvgIterations);
}

// A grid of the largest face shown and painted for the first time: its
// blocks counted from the character set, its rows laid out and the glyphs
// of the first screen drawn. "Cold" the first grid of the process, none of
// the face's glyphs drawn before; "Warm" a new grid each time, the face's
// file read before.
void FirstPaint(benchmark::State &state)
{
    static const Largest largest = largestFace();
    if (largest.characters == 0) {
        state.SkipWithError("no face: run bench/install-fonts.sh");
        return;
    }
    qint64 drawn = 0;
    for (auto _ : state) {
        // On screen already, as the Characters tab's grid is when its face
        // is set: a window not yet exposed paints nothing.
        CharacterGrid grid;
        grid.resize(900, 700);
        grid.show();
        QApplication::processEvents();
        const qint64 before = grid.glyphsDrawn();
        const auto start = std::chrono::steady_clock::now();
        grid.setFace(largest.face, largest.family);
        grid.viewport()->repaint();
        state.SetIterationTime(millisecondsSince(start) / 1000);
        drawn += grid.glyphsDrawn() - before;
        grid.hide();
    }
    std::printf("%s %s: %d characters\n", qPrintable(largest.family), largest.face.file.c_str(), largest.characters);
    state.counters["characters"] = largest.characters;
    state.counters["glyphs_drawn"] = benchmark::Counter(double(drawn), benchmark::Counter::kAvgIterations);
}

} // namespace

int main(int argc, char **argv)
{
    // The fonts of this machine, not the tests' pinned ones.
    useOffscreenPlatform();
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    benchmark::RegisterBenchmark("BM_CharactersScroll_LineSteps", ScrollCharacters,
                                 QAbstractSlider::SliderSingleStepAdd)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CharactersScroll_PageSteps", ScrollCharacters, QAbstractSlider::SliderPageStepAdd)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CharactersFirstPaint_Cold", FirstPaint)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_CharactersFirstPaint_Warm", FirstPaint)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
