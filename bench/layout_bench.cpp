// The main window's layout on the offscreen platform with the fonts of this
// machine (bench/install-fonts.sh installs the bench set). A "cold" run
// shows families that no earlier run of this process showed, as scrolling
// to an unseen page does; a "warm" one shows families shown before.
// bench/run.sh layout runs each benchmark in a process of its own.
#include "process_cpu.h"

#include "font_browser/kind_filters_window.h"
#include "font_browser/specimen_style_choice.h"
#include "fonts/coverage.h"
#include "fonts/specimen_limits.h"
#include "fonts/specimen_workers.h"
#include "testing/main_window.h"
#include "testing/pinned_fonts.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr QSize DesignSize(569, 359);
constexpr QSize FullHd(1920, 1080);

// Rows below this were never shown by anything in this process: every
// window starts at the top of the list, and cold runs move it on.
int firstUnseenRow = 0;

double peakMegabytes()
{
    rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

class Window : public MainWindow {
public:
    explicit Window(QSize size)
        : MainWindow(size.width(), size.height())
    {
        firstUnseenRow = std::max<int>(firstUnseenRow, list().TopIndex() + form().labelsInUse());
    }

    void resize(QSize size) { resizeClient(size.width(), size.height()); }

    // Paints the whole window now, as its first expose after a change does.
    void paint() { form().repaint(); }

    int shown() { return form().labelsInUse(); }

    // Scrolls the list so that the specimens start at rows never shown;
    // false when the list has too few of them left.
    bool scrollToUnseen(int needed)
    {
        if (firstUnseenRow + needed > list().ListCount())
            return false;
        list().setTopIndex(firstUnseenRow);
        firstUnseenRow += shown();
        return true;
    }
};

// Lets the event loop run for a while, as a user's pause does.
void idleFor(int milliseconds)
{
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Scrolls to unseen rows, or ends the benchmark when too few are left.
bool scrolledToUnseen(benchmark::State &state, Window &window, int needed)
{
    if (window.scrollToUnseen(needed))
        return true;
    state.SkipWithError("too few unseen families left: run this benchmark on its own");
    return false;
}

void reportCommon(benchmark::State &state, Window &window, double specimens, double newFamilies)
{
    state.counters["specimens"] = benchmark::Counter(specimens, benchmark::Counter::kAvgIterations);
    if (newFamilies > 0)
        state.counters["new_families"] = benchmark::Counter(newFamilies, benchmark::Counter::kAvgIterations);
    state.counters["families"] = window.list().ListCount();
    state.counters["rss_MB"] = residentMegabytes();
    state.counters["peak_MB"] = peakMegabytes();
}

// Times what a step does, outside whatever the benchmark does around it.
class StepClock {
public:
    template <class Step>
    void time(benchmark::State &state, Step &&step)
    {
        const auto start = std::chrono::steady_clock::now();
        step();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        m_total += took.count();
    }
    double totalMilliseconds() const { return m_total * 1000; }

private:
    double m_total = 0;
};

// Scrolling to a page of families never shown, then laying it out (and
// painting it): the cost of new families.
void ColdPage(benchmark::State &state, QSize size, bool paint)
{
    Window window(size);
    StepClock clock;
    double specimens = 0;
    for (auto _ : state) {
        if (firstUnseenRow + 200 > window.list().ListCount()) {
            state.SkipWithError("too few unseen families left: run this benchmark on its own");
            break;
        }
        clock.time(state, [&] {
            window.scrollToUnseen(0);
            if (paint)
                window.paint();
        });
        specimens += window.shown();
    }
    reportCommon(state, window, specimens, specimens);
    if (specimens > 0)
        state.counters["ms_per_new_family"] = clock.totalMilliseconds() / specimens;
}

void BM_ColdPage_569x359(benchmark::State &state)
{
    ColdPage(state, DesignSize, false);
}
void BM_ColdPage_1920x1080(benchmark::State &state)
{
    ColdPage(state, FullHd, false);
}
void BM_ColdPage_1920x1080_Paint(benchmark::State &state)
{
    ColdPage(state, FullHd, true);
}

// Page Down in the list, maximised with the cap on, as a user presses it:
// the key through the list's own handler, which scrolls it a page on to
// families never shown, their layout and the window's repaint.
void BM_PageDown_1920x1080_Paint(benchmark::State &state)
{
    Window window(FullHd);
    toolkit::ListBox &list = window.list();
    list.setTopIndex(firstUnseenRow);
    list.setCurrentRow(firstUnseenRow);
    // The first press only moves to the last row shown.
    QTest::keyClick(&list, Qt::Key_PageDown);
    window.paint();
    StepClock clock;
    double specimens = 0;
    for (auto _ : state) {
        if (list.TopIndex() + 3 * window.shown() > list.ListCount()) {
            state.SkipWithError("too few unseen families left: run this benchmark on its own");
            break;
        }
        clock.time(state, [&] {
            QTest::keyClick(&list, Qt::Key_PageDown);
            window.paint();
        });
        specimens += window.shown();
    }
    firstUnseenRow = list.TopIndex() + window.shown();
    reportCommon(state, window, specimens, specimens);
}

// Two pages shown before, in turn.
void WarmPage(benchmark::State &state, QSize size, bool paint)
{
    Window window(size);
    const int first = firstUnseenRow;
    window.list().setTopIndex(first);
    const int second = first + window.shown();
    window.list().setTopIndex(second);
    firstUnseenRow = second + window.shown();
    bool atFirst = false;
    double specimens = 0;
    for (auto _ : state) {
        atFirst = !atFirst;
        window.list().setTopIndex(atFirst ? first : second);
        if (paint)
            window.paint();
        specimens += window.shown();
    }
    reportCommon(state, window, specimens, 0);
}

void BM_WarmPage_569x359(benchmark::State &state)
{
    WarmPage(state, DesignSize, false);
}
void BM_WarmPage_1920x1080(benchmark::State &state)
{
    WarmPage(state, FullHd, false);
}
void BM_WarmPage_1920x1080_Paint(benchmark::State &state)
{
    WarmPage(state, FullHd, true);
}

// Back to a page shown before, after 25 seconds spent on another:
// long enough for Qt to drop the fonts that no widget uses any more.
void BM_ScrollBackAfterIdle_1920x1080_Paint(benchmark::State &state)
{
    Window window(FullHd);
    StepClock clock;
    double specimens = 0;
    for (auto _ : state) {
        if (!scrolledToUnseen(state, window, 200))
            break;
        const int first = window.list().TopIndex();
        window.scrollToUnseen(0);
        window.paint();
        idleFor(25000);
        clock.time(state, [&] {
            window.list().setTopIndex(first);
            window.paint();
        });
        specimens += window.shown();
    }
    reportCommon(state, window, specimens, 0);
}

// Scrolling down by one row: one family comes in, the rest were shown.
void BM_ScrollOneRow_569x359(benchmark::State &state)
{
    Window window(DesignSize);
    window.list().setTopIndex(firstUnseenRow);
    double specimens = 0;
    int added = 0;
    for (auto _ : state) {
        window.list().setTopIndex(window.list().TopIndex() + 1);
        specimens += window.shown();
        ++added;
        if (window.list().TopIndex() + window.shown() >= window.list().ListCount()) {
            state.SkipWithError("reached the end of the list");
            break;
        }
    }
    firstUnseenRow = window.list().TopIndex() + window.shown();
    reportCommon(state, window, specimens, added);
}

// Nothing changed: the very same fonts, places and sizes again.
void SameAgain(benchmark::State &state, QSize size, bool paint)
{
    Window window(size);
    double specimens = 0;
    for (auto _ : state) {
        window.form().ArrangeSpecimens();
        if (paint)
            window.paint();
        specimens += window.shown();
    }
    reportCommon(state, window, specimens, 0);
}

void BM_SameAgain_569x359(benchmark::State &state)
{
    SameAgain(state, DesignSize, false);
}
void BM_SameAgain_1920x1080(benchmark::State &state)
{
    SameAgain(state, FullHd, false);
}
void BM_SameAgain_1920x1080_Paint(benchmark::State &state)
{
    SameAgain(state, FullHd, true);
}

// One sample text and another in turn, each painted: a key typed in the
// sample box, over families already shown.
void typeSampleKeys(benchmark::State &state, Window &window)
{
    const QString texts[] = {QStringLiteral("Font Text"), QStringLiteral("Font Texts")};
    int which = 0;
    double specimens = 0;
    for (auto _ : state) {
        which = 1 - which;
        window.sampleBox().setText(texts[which]);
        window.paint();
        specimens += window.shown();
    }
    reportCommon(state, window, specimens, 0);
}

void BM_SampleText_1920x1080_Paint(benchmark::State &state)
{
    Window window(FullHd);
    typeSampleKeys(state, window);
}

// The + button: every shown family at a size not shown before.
void BM_SizeStepUp_1920x1080_Paint(benchmark::State &state)
{
    Window window(FullHd);
    QPushButton &up = window.button("FontSizeUp");
    double specimens = 0;
    for (auto _ : state) {
        up.click();
        window.paint();
        specimens += window.shown();
    }
    reportCommon(state, window, specimens, 0);
    state.counters["last_size"] = window.form().currentSize();
}

// The Font Kinds panel opened beside the window, as Ctrl+Shift+F opens it;
// null where the window has none.
KindFiltersWindow *openPanel(Window &window)
{
    if (auto *action = window.form().findChild<QAction *>(QStringLiteral("KindFiltersAction")))
        action->trigger();
    QApplication::processEvents();
    return window.form().findChild<KindFiltersWindow *>();
}

QCheckBox *featureCheck(KindFiltersWindow &panel, const char *tag)
{
    return panel.findChild<QCheckBox *>(QStringLiteral("Feature_%1").arg(QLatin1String(tag)));
}

// A feature turned on in the panel's Features section, maximised with the
// cap on: every shown specimen set anew in a style not shown before, as
// the + button sets them at a size not shown before (SizeStepUp, to run
// beside it). Each iteration turns one more of the features offered on.
void BM_FeatureOn_1920x1080_Paint(benchmark::State &state)
{
    Window window(FullHd);
    KindFiltersWindow *panel = openPanel(window);
    if (!panel) {
        state.SkipWithError("no Font Kinds panel");
        return;
    }
    window.paint();
    std::vector<QCheckBox *> turnsOn;
    for (const SpecimenStyleChoice::Offered &offered : SpecimenStyleChoice::offered()) {
        if (!offered.turnsOff)
            turnsOn.push_back(featureCheck(*panel, offered.tag));
    }
    StepClock clock;
    double specimens = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == turnsOn.size()) {
            state.SkipWithError("every feature is on");
            break;
        }
        QCheckBox *check = turnsOn[next++];
        clock.time(state, [&] {
            check->click();
            window.paint();
        });
        specimens += window.shown();
    }
    reportCommon(state, window, specimens, 0);
}

// Small capitals on and off in turn: two styles, both shown before.
void BM_FeatureToggleWarm_1920x1080_Paint(benchmark::State &state)
{
    Window window(FullHd);
    KindFiltersWindow *panel = openPanel(window);
    if (!panel) {
        state.SkipWithError("no Font Kinds panel");
        return;
    }
    QCheckBox *smallCapitals = featureCheck(*panel, "smcp");
    smallCapitals->click();
    window.paint();
    smallCapitals->click();
    window.paint();
    StepClock clock;
    double specimens = 0;
    for (auto _ : state) {
        clock.time(state, [&] {
            smallCapitals->click();
            window.paint();
        });
        specimens += window.shown();
    }
    reportCommon(state, window, specimens, 0);
}

// The memory of the specimens' pictures as features are toggled again and
// again, maximised with the cap on: every stylistic set in turn, with
// small capitals and without, each a style of its own whose pictures are
// drawn anew: 42 styles in all, twice over.
// The pictures kept are bounded as any are (fonts::MostKeptBytes):
// held_MB is what the specimens' cache holds at the end (most_held_MB the
// most it held after any style), rss_first_MB the process after the first
// 8 styles, rss_round_MB after the first 42, rss_MB and peak_MB at the end.
void BM_FeaturesToggledMemory_1920x1080_Paint(benchmark::State &state)
{
    Window window(FullHd);
    KindFiltersWindow *panel = openPanel(window);
    auto *sets = panel ? panel->findChild<QComboBox *>(QStringLiteral("StylisticSet")) : nullptr;
    if (!sets) {
        state.SkipWithError("no stylistic sets in the Font Kinds panel");
        return;
    }
    QCheckBox *smallCapitals = featureCheck(*panel, "smcp");
    window.paint();
    int styles = 0;
    double afterFirst = 0, afterRound = 0;
    fonts::SpecimensHeld most;
    for (auto _ : state) {
        for (int round = 0; round < 2; ++round) {
            for (int set = 0; set <= SpecimenStyleChoice::StylisticSets; ++set) {
                sets->setCurrentIndex(set);
                for (int toggle = 0; toggle < 2; ++toggle) {
                    smallCapitals->click();
                    window.paint();
                    if (++styles == 8)
                        afterFirst = residentMegabytes();
                    const fonts::SpecimensHeld held = fonts::specimensHeld();
                    most.bytes = std::max(most.bytes, held.bytes);
                    most.specimens = std::max(most.specimens, held.specimens);
                }
            }
            if (round == 0)
                afterRound = residentMegabytes();
        }
    }
    reportCommon(state, window, window.shown(), 0);
    state.counters["rss_round_MB"] = afterRound;
    state.counters["styles"] = styles;
    state.counters["rss_first_MB"] = afterFirst;
    state.counters["held_MB"] = double(fonts::specimensHeld().bytes) / (1024 * 1024);
    state.counters["most_held_MB"] = double(most.bytes) / (1024 * 1024);
    state.counters["most_held"] = most.specimens;
    state.counters["bound_MB"] = double(fonts::MostKeptBytes) / (1024 * 1024);
}

// + then -: two sizes, both shown before.
void BM_SizeStepWarm_1920x1080_Paint(benchmark::State &state)
{
    Window window(FullHd);
    QPushButton &up = window.button("FontSizeUp");
    QPushButton &down = window.button("FontSizeDown");
    up.click();
    down.click();
    bool goUp = false;
    double specimens = 0;
    for (auto _ : state) {
        goUp = !goUp;
        (goUp ? up : down).click();
        window.paint();
        specimens += window.shown();
    }
    reportCommon(state, window, specimens, 0);
}

// Maximising the design-size window onto families it has not shown, after
// the given idle time at design size (a user takes a moment before
// reaching for the maximise button).
void Maximise(benchmark::State &state, int idleMilliseconds)
{
    Window window(DesignSize);
    StepClock clock;
    double specimens = 0, added = 0;
    for (auto _ : state) {
        window.resize(DesignSize);
        if (!scrolledToUnseen(state, window, 200))
            break;
        const int before = window.shown();
        idleFor(idleMilliseconds);
        clock.time(state, [&] {
            window.resize(FullHd);
            window.paint();
        });
        specimens += window.shown();
        added += window.shown() - before;
        firstUnseenRow = window.list().TopIndex() + window.shown();
    }
    reportCommon(state, window, specimens, added);
    if (added > 0)
        state.counters["ms_per_new_family"] = clock.totalMilliseconds() / added;
}

void BM_MaximiseCold_Paint(benchmark::State &state)
{
    Maximise(state, 0);
}
void BM_MaximiseAfterIdle_Paint(benchmark::State &state)
{
    Maximise(state, 1000);
}

// 8 pt with the cap off: every specimen a new font.
void EightPointUncapped(benchmark::State &state, QSize size)
{
    Window window(size);
    StepClock clock;
    for (auto _ : state) {
        window.cap().setValue(0);
        if (!scrolledToUnseen(state, window, 1400))
            break;
        clock.time(state, [&] {
            window.sizeBox().setText(QStringLiteral("8"));
            window.paint();
        });
        firstUnseenRow = window.list().TopIndex() + window.shown();
        reportCommon(state, window, window.shown(), window.shown());
    }
}

void BM_EightPointUncapped_569x359_Paint(benchmark::State &state)
{
    EightPointUncapped(state, DesignSize);
}
void BM_EightPointUncapped_1920x1080_Paint(benchmark::State &state)
{
    EightPointUncapped(state, FullHd);
}

// Size 1 with the cap off at 1920 x 1080: every family of the list at
// once, each a new font (size 1 was shown nowhere before), as typing "12"
// into the selected size box does with its first keystroke.
void BM_EveryFamily_1920x1080_Paint(benchmark::State &state)
{
    Window window(FullHd);
    window.cap().setValue(0);
    StepClock clock;
    for (auto _ : state) {
        clock.time(state, [&] {
            window.sizeBox().setText(QStringLiteral("1"));
            window.paint();
        });
        reportCommon(state, window, window.shown(), window.shown());
    }
}

// The same again after a return to 24 pt, with no pause between: every
// family shown before at that size.
void BM_EveryFamilyAgain_1920x1080_Paint(benchmark::State &state)
{
    Window window(FullHd);
    window.cap().setValue(0);
    window.sizeBox().setText(QStringLiteral("1"));
    window.paint();
    StepClock clock;
    double specimens = 0;
    for (auto _ : state) {
        window.sizeBox().setText(QStringLiteral("24"));
        window.paint();
        clock.time(state, [&] {
            window.sizeBox().setText(QStringLiteral("1"));
            window.paint();
        });
        specimens += window.shown();
    }
    reportCommon(state, window, specimens, 0);
}

// What the process holds once a big layout is over: the size back at 24
// and the window idle for two seconds, as a user who tried a small size
// once leaves it. rss_MB is taken after the pause, peak_MB is the layout's.
void MemoryAfter(benchmark::State &state, const QString &size)
{
    Window window(FullHd);
    window.cap().setValue(0);
    double specimens = 0;
    for (auto _ : state) {
        window.sizeBox().setText(size);
        window.paint();
        specimens = window.shown();
        window.sizeBox().setText(QStringLiteral("24"));
        window.paint();
        idleFor(2000);
    }
    reportCommon(state, window, specimens, 0);
}

void BM_MemoryAfterEveryFamily_1920x1080(benchmark::State &state)
{
    MemoryAfter(state, QStringLiteral("1"));
}
void BM_MemoryAfterEightPoint_1920x1080(benchmark::State &state)
{
    MemoryAfter(state, QStringLiteral("8"));
}

// Scrolling page by page through every family at 1920 x 1080.
void BM_ScrollEveryFamily_1920x1080_Paint(benchmark::State &state)
{
    Window window(FullHd);
    double specimens = 0;
    for (auto _ : state) {
        for (int top = 0; top < window.list().ListCount(); top += std::max(1, window.shown())) {
            window.list().setTopIndex(top);
            window.paint();
            specimens += window.shown();
        }
        // Scrolled to the end of the list, the last page stays put.
        window.list().setTopIndex(0);
    }
    reportCommon(state, window, specimens, 0);
}

// "Only Fonts That Can Show This Text" asks which families have every
// character of the sample. This one has 40 characters, all different, all
// Latin, so that every family with Latin letters checks each of them.
const QString FortyCharacters = QStringLiteral("AÄBCDEFGHIJKLMNOÖPQRSTUÜVWXYZaäbcdefghij");

// Which of the listed families have every character of it, the first time
// in the process (fontconfig's faces are indexed first) or once more.
void OnlyShowable(benchmark::State &state, bool warm)
{
    Window window(FullHd);
    QStringList families;
    for (int row = 0; row < window.list().ListCount(); ++row)
        families << window.list().List(row);
    const QFont style = window.specimen(0)->font();
    const auto showing = [&] {
        return fonts::familiesShowing(families, style, fonts::charactersToShow(FortyCharacters));
    };
    QList<int> shown = warm ? showing() : QList<int>();
    for (auto _ : state)
        shown = showing();
    state.counters["families"] = double(families.size());
    state.counters["showing"] = double(shown.size());
}

void BM_OnlyShowableCold(benchmark::State &state)
{
    OnlyShowable(state, false);
}
void BM_OnlyShowableWarm(benchmark::State &state)
{
    OnlyShowable(state, true);
}

// A key typed in the sample text while the list holds only the fonts that
// can show it: the list rebuilt when its fonts change, then the layout and
// the paint.
void BM_SampleTextOnlyShowable_1920x1080_Paint(benchmark::State &state)
{
    Window window(FullHd);
    auto *item = window.form().findChild<QAction *>(QStringLiteral("OnlyShowable"));
    if (!item) {
        state.SkipWithError("no Only Fonts That Can Show This Text item");
        return;
    }
    item->setChecked(true);
    typeSampleKeys(state, window);
    state.counters["listed"] = window.list().ListCount();
}

// A page of CJK faces, cold: with the sample in Chinese characters,
// "Only Fonts That Can Show This Text" turned on, so that the list holds
// the CJK families and lays out and paints their first page, none of them
// shown before. CJK fonts are the largest files of a desktop (Noto Sans
// CJK's is 19 MB), each of thousands of glyphs. The time includes the
// check of which families have the characters (see OnlyShowableCold).
void BM_CjkPageCold_1920x1080_Paint(benchmark::State &state)
{
    Window window(FullHd);
    auto *item = window.form().findChild<QAction *>(QStringLiteral("OnlyShowable"));
    if (!item) {
        state.SkipWithError("no Only Fonts That Can Show This Text item");
        return;
    }
    window.sampleBox().setText(QStringLiteral("\u6C38\u548C\u4E5D\u5E74\u3001\u6B72\u5728\u7678\u4E11"));
    window.paint();
    StepClock clock;
    for (auto _ : state) {
        clock.time(state, [&] {
            item->setChecked(true);
            window.paint();
        });
    }
    reportCommon(state, window, window.shown(), window.shown());
    if (window.list().ListCount() < 10)
        state.SkipWithError("fewer than 10 CJK families installed: run bench/install-fonts.sh");
}

} // namespace

BENCHMARK(BM_ColdPage_569x359)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_ColdPage_1920x1080)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ColdPage_1920x1080_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_PageDown_1920x1080_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_WarmPage_569x359)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WarmPage_1920x1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WarmPage_1920x1080_Paint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollBackAfterIdle_1920x1080_Paint)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();
BENCHMARK(BM_ScrollOneRow_569x359)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_SameAgain_569x359)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SameAgain_1920x1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SameAgain_1920x1080_Paint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleText_1920x1080_Paint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnlyShowableCold)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OnlyShowableWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleTextOnlyShowable_1920x1080_Paint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SizeStepUp_1920x1080_Paint)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SizeStepWarm_1920x1080_Paint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FeatureOn_1920x1080_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_FeatureToggleWarm_1920x1080_Paint)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_FeaturesToggledMemory_1920x1080_Paint)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MaximiseCold_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_MaximiseAfterIdle_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_EightPointUncapped_569x359_Paint)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_EightPointUncapped_1920x1080_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_ScrollEveryFamily_1920x1080_Paint)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EveryFamily_1920x1080_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_EveryFamilyAgain_1920x1080_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_MemoryAfterEveryFamily_1920x1080)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MemoryAfterEightPoint_1920x1080)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CjkPageCold_1920x1080_Paint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

int main(int argc, char **argv)
{
    // The fonts of this machine, not the tests' pinned ones.
    useOffscreenPlatform();
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
