#include "font_kinds/family_kinds.h"
#include "font_kinds/kind_filter.h"
#include "font_kinds/kinds_index.h"
#include "fonts/families.h"
#include "fonts/fontconfig_objects.h"
#include "fonts/specimen_face.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <sched.h>

#include <atomic>
#include <future>
#include <mutex>
#include <set>
#include <thread>

namespace {

using font_kinds::FaceKinds;
using font_kinds::FamilyKinds;
using font_kinds::FontClass;

FaceKinds face(FontClass fontClass, bool monospace, bool italic, int weight, int width,
               std::vector<std::string> scripts = {})
{
    FaceKinds kinds;
    kinds.fontClass = fontClass;
    kinds.monospace = monospace;
    kinds.italic = italic;
    kinds.weight = weight;
    kinds.width = width;
    kinds.scripts = std::move(scripts);
    return kinds;
}

// A stand-in measure that tells the pinned faces apart by their files: a
// bold face is a sans, monospaced, italic and colour, of Cyrillic; a
// regular one a serif of Latin; each of its own weight.
FaceKinds byFile(const std::string &file, int index)
{
    const bool bold = file.find("Bold") != std::string::npos;
    FaceKinds kinds = face(bold ? FontClass::SansSerif : FontClass::Serif, bold, bold, int(file.size()) + index, 100,
                           {bold ? "Cyrl" : "Latn"});
    kinds.colour = bold;
    return kinds;
}

// The weights of fontconfig's own list of the family's faces (the stand-in
// measure makes a face's weight of its file's name).
std::vector<int> listedWeights(const QString &family)
{
    const fonts::fc::ObjectSet properties(FcObjectSetBuild(FC_FILE, FC_INDEX, static_cast<char *>(nullptr)));
    const fonts::fc::FontSet listed = fonts::fc::facesOfFamily(nullptr, family.toUtf8().constData(), properties.get());
    std::set<int> weights;
    for (int i = 0; listed && i < listed->nfont; ++i)
        weights.insert(byFile(fonts::fc::patternString(listed->fonts[i], FC_FILE),
                              fonts::fc::patternInteger(listed->fonts[i], FC_INDEX, 0))
                           .weight);
    return {weights.begin(), weights.end()};
}

} // namespace

// Where the faces disagree, the family is what its regular-most face is;
// it has an italic, a variable or a colour face where any face is one, and
// every face's weight and width, each once.
TEST(FamilyKinds, TheRegularMostFaceDecidesAndAnyFaceAddsItsStyles)
{
    FaceKinds regular = face(FontClass::Serif, false, false, 80, 100, {"Latn"});
    regular.features = {"liga", "smcp"};
    FaceKinds bold = face(FontClass::SansSerif, true, false, 200, 100, {"Cyrl"});
    bold.features = {"kern"};
    const FaceKinds italic = face(FontClass::Script, false, true, 80, 75, {"Grek"});
    FaceKinds colour = face(FontClass::Symbol, true, false, 200, 87);
    colour.colour = true;
    colour.variable = true;
    const struct {
        const char *what;
        std::vector<const FaceKinds *> faces;
        const FaceKinds *regular;
        FamilyKinds expected;
    } cases[] = {
        {"one face",
         {&regular},
         &regular,
         {FontClass::Serif, false, false, false, false, {80}, {100}, {"Latn"}, {"liga", "smcp"}}},
        {"the regular face last",
         {&bold, &italic, &regular},
         &regular,
         {FontClass::Serif, false, true, false, false, {80, 200}, {75, 100}, {"Latn"}, {"liga", "smcp"}}},
        {"a monospaced regular face",
         {&regular, &bold},
         &bold,
         {FontClass::SansSerif, true, false, false, false, {80, 200}, {100}, {"Cyrl"}, {"kern"}}},
        {"a colour and variable face",
         {&regular, &colour},
         &regular,
         {FontClass::Serif, false, false, true, true, {80, 200}, {87, 100}, {"Latn"}, {"liga", "smcp"}}},
        {"the regular-most face none of them",
         {&italic, &bold},
         &regular,
         {FontClass::Script, false, true, false, false, {80, 200}, {75, 100}, {"Grek"}}},
        {"no face", {}, &regular, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(font_kinds::familyKindsOf(c.faces, c.regular), c.expected) << c.what;
}

// Each listed family is made of the faces that fontconfig lists for its
// name, its regular face deciding.
TEST(FamilyKinds, EachFamilyOfThePinnedSetHasFontconfigsFacesAndItsRegularFacesKind)
{
    const std::vector<font_kinds::ListedFace> faces = font_kinds::installedFaces();
    std::vector<FaceKinds> kinds;
    for (const auto &listed : faces)
        kinds.push_back(byFile(listed.file, listed.index));
    const QStringList families = fonts::installedFamilies();
    ASSERT_GE(families.size(), 7);
    const QHash<QString, FamilyKinds> byFamily =
        font_kinds::kindsOfFamilies(families, faces, kinds, *fonts::faceIndex());
    for (const QString &family : families) {
        const FamilyKinds &kindsOf = byFamily[family];
        EXPECT_EQ(kindsOf.weights, listedWeights(family)) << family.toStdString();
        // Every pinned family has a regular face and a bold one.
        EXPECT_EQ(kindsOf.fontClass, FontClass::Serif) << family.toStdString();
        EXPECT_FALSE(kindsOf.monospace) << family.toStdString();
        EXPECT_EQ(kindsOf.scripts, std::vector<std::string>{"Latn"}) << family.toStdString();
        EXPECT_TRUE(kindsOf.hasItalic) << family.toStdString();
        EXPECT_TRUE(kindsOf.colour) << family.toStdString();
    }
}

// A family of one regular face has no italic: that came from its bold.
TEST(FamilyKinds, AFamilyWithoutABoldFaceHasNoItalic)
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(EXTRA_FONT_DIR "/RegularOnlySans.ttf"));
    ASSERT_GE(id, 0);
    const std::vector<font_kinds::ListedFace> faces = font_kinds::installedFaces();
    std::vector<FaceKinds> kinds;
    for (const auto &listed : faces)
        kinds.push_back(byFile(listed.file, listed.index));
    const QStringList families{QStringLiteral("Regular Only Sans"), QStringLiteral("DejaVu Sans")};
    const QHash<QString, FamilyKinds> byFamily =
        font_kinds::kindsOfFamilies(families, faces, kinds, *fonts::faceIndex());
    QFontDatabase::removeApplicationFont(id);
    EXPECT_FALSE(byFamily[QStringLiteral("Regular Only Sans")].hasItalic);
    EXPECT_EQ(byFamily[QStringLiteral("Regular Only Sans")].weights.size(), 1u);
    EXPECT_TRUE(byFamily[QStringLiteral("DejaVu Sans")].hasItalic);
}

// The filters: any of the classes, all of the other kinds.
TEST(FamilyKinds, AFilterTakesAnyOfItsClassesAndAllOfItsOtherKinds)
{
    const FamilyKinds serif{FontClass::Serif,        false, true, false, false, {80}, {100}, {"Latn", "Cyrl"},
                            {"liga", "onum", "smcp"}};
    const FamilyKinds mono{FontClass::SansSerif, true, false, true, true, {80}, {100}, {"Latn"}, {"liga", "zero"}};
    using font_kinds::KindFilter;
    const struct {
        const char *what;
        KindFilter filter;
        bool serifPasses;
        bool monoPasses;
    } cases[] = {
        {"nothing", {}, true, true},
        {"serif", {.classes = {FontClass::Serif}}, true, false},
        {"serif or sans", {.classes = {FontClass::Serif, FontClass::SansSerif}}, true, true},
        {"slab", {.classes = {FontClass::SlabSerif}}, false, false},
        {"monospace", {.monospace = true}, false, true},
        {"italic", {.hasItalic = true}, true, false},
        {"variable", {.variable = true}, false, true},
        {"colour", {.colour = true}, false, true},
        {"Latin", {.scripts = {"Latn"}}, true, true},
        {"Latin and Cyrillic", {.scripts = {"Latn", "Cyrl"}}, true, false},
        {"sans and italic", {.classes = {FontClass::SansSerif}, .hasItalic = true}, false, false},
        {"small capitals", {.features = {"smcp"}}, true, false},
        {"ligatures", {.features = {"liga"}}, true, true},
        {"small capitals and slashed zero", {.features = {"smcp", "zero"}}, false, false},
        {"Cyrillic and old-style figures", {.scripts = {"Cyrl"}, .features = {"onum"}}, true, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.filter.passes(serif), c.serifPasses) << c.what;
        EXPECT_EQ(c.filter.passes(mono), c.monoPasses) << c.what;
        EXPECT_EQ(c.filter.narrows(), std::string(c.what) != "nothing") << c.what;
    }
}

// Scripts by their English names or codes, as ICU knows them, and no
// language or locale; classes by the command line's words.
TEST(FamilyKinds, ScriptsAndClassesAreTakenByTheirNames)
{
    const struct {
        const char *name;
        std::optional<std::string> code;
    } scripts[] = {
        {"Cyrillic", "Cyrl"},   {"Cyrl", "Cyrl"},       {"cyrl", "Cyrl"},        {"LATIN", "Latn"},
        {"Old Italic", "Ital"}, {"old_italic", "Ital"}, {"Han", "Hani"},         {"Arab", "Arab"},
        {"ru", std::nullopt},   {"ja", std::nullopt},   {"en_US", std::nullopt}, {"Klingon", std::nullopt},
        {"", std::nullopt},     {"Zzzz", "Zzzz"},
    };
    for (const auto &c : scripts)
        EXPECT_EQ(font_kinds::scriptNamed(QString::fromUtf8(c.name)), c.code) << c.name;
    const struct {
        const char *given;
        std::optional<std::string> tag;
    } tags[] = {
        {"smcp", "smcp"},        {"ss01", "ss01"},
        {"cv1", "cv1 "},         {"c", "c   "},
        {"SMCP", "SMCP"},        {"", std::nullopt},
        {"smcps", std::nullopt}, {"sm p", std::nullopt},
        {" smc", std::nullopt},  {"sm\xc3\xa9", std::nullopt},
        {"sm\tp", std::nullopt},
    };
    for (const auto &c : tags)
        EXPECT_EQ(font_kinds::featureTagNamed(QString::fromUtf8(c.given)), c.tag) << c.given;
    EXPECT_EQ(font_kinds::featureTagWord("cv1 "), QStringLiteral("cv1"));
    EXPECT_EQ(font_kinds::classNamed(QStringLiteral("Sans-Serif")), FontClass::SansSerif);
    EXPECT_EQ(font_kinds::classNamed(QStringLiteral("slab-serif")), FontClass::SlabSerif);
    EXPECT_EQ(font_kinds::classNamed(QStringLiteral("sans")), std::nullopt);
    EXPECT_EQ(font_kinds::classNamed(QStringLiteral("none")), std::nullopt);
    for (const QString &name : font_kinds::classNames())
        EXPECT_TRUE(font_kinds::classNamed(name)) << name.toStdString();
}

namespace {

// A measure that says where it ran.
struct WatchedMeasure {
    std::atomic<int> calls = 0;
    std::atomic<int> onInterfaceThread = 0;
    std::atomic<int> notIdle = 0;
    QThread *interfaceThread = QThread::currentThread();

    font_kinds::Measure measure()
    {
        return [this](const std::string &file, int index, const FcPattern *) {
            ++calls;
            if (QThread::currentThread() == interfaceThread)
                ++onInterfaceThread;
            // Qt's idle priority is Linux's idle scheduling.
            if (QThread::currentThread()->priority() != QThread::IdlePriority || sched_getscheduler(0) != SCHED_IDLE)
                ++notIdle;
            return byFile(file, index);
        };
    }
};

} // namespace

// The index measures every face once, off the interface thread on fewer
// threads than cores at the idle priority, says when it is ready, gives
// the families the same kinds as measuring them here would, and a second
// index takes them all from the cache.
TEST(KindsIndex, MeasuresInTheBackgroundAtIdlePriorityAndKeepsWhatItMeasured)
{
    QTemporaryDir folder;
    const QString cache = folder.filePath(QStringLiteral("typorium/font-kinds"));
    WatchedMeasure watched;
    font_kinds::KindsIndex index(watched.measure(), cache);
    EXPECT_LE(index.workerCount(), std::max(1, QThread::idealThreadCount() - 1));
    QSignalSpy ready(&index, &font_kinds::KindsIndex::Ready);
    EXPECT_FALSE(index.kindsOf(QStringLiteral("DejaVu Sans")));
    index.start();
    // Nothing is measured on the interface thread, so nothing here waits.
    EXPECT_FALSE(index.isReady());
    ASSERT_TRUE(ready.wait(60000));
    EXPECT_EQ(ready.count(), 1);
    const int faces = int(font_kinds::installedFaces().size());
    EXPECT_EQ(watched.calls, faces);
    EXPECT_EQ(watched.onInterfaceThread, 0);
    EXPECT_EQ(watched.notIdle, 0);
    EXPECT_EQ(index.cacheFailure(), QString());

    WatchedMeasure again;
    const QHash<QString, FamilyKinds> here =
        font_kinds::measureFamilies(fonts::installedFamilies(), again.measure(), cache);
    EXPECT_EQ(again.calls, 0);
    for (const QString &family : fonts::installedFamilies())
        EXPECT_EQ(index.kindsOf(family), here.value(family)) << family.toStdString();
    EXPECT_EQ(index.kindsOf(QStringLiteral("No Such Family")), std::nullopt);

    font_kinds::KindsIndex second(again.measure(), cache);
    QSignalSpy secondReady(&second, &font_kinds::KindsIndex::Ready);
    second.start();
    ASSERT_TRUE(secondReady.wait(60000));
    EXPECT_EQ(again.calls, 0);
    EXPECT_EQ(second.kindsOf(QStringLiteral("DejaVu Sans Mono")), index.kindsOf(QStringLiteral("DejaVu Sans Mono")));
}

// Started again, the index measures only the face added since, and answers
// with the kinds before until it is ready.
TEST(KindsIndex, StartedAgainItMeasuresOnlyWhatWasAddedAndAnswersMeanwhile)
{
    QTemporaryDir folder;
    WatchedMeasure watched;
    font_kinds::KindsIndex index(watched.measure(), folder.filePath(QStringLiteral("font-kinds")));
    QSignalSpy ready(&index, &font_kinds::KindsIndex::Ready);
    index.start();
    ASSERT_TRUE(ready.wait(60000));
    const std::optional<FamilyKinds> before = index.kindsOf(QStringLiteral("DejaVu Sans"));
    ASSERT_TRUE(before);
    const int measured = watched.calls;

    const int id = QFontDatabase::addApplicationFont(QStringLiteral(EXTRA_FONT_DIR "/RegularOnlySans.ttf"));
    ASSERT_GE(id, 0);
    index.start();
    EXPECT_EQ(index.kindsOf(QStringLiteral("DejaVu Sans")), before);
    ASSERT_TRUE(ready.wait(60000));
    QFontDatabase::removeApplicationFont(id);
    EXPECT_EQ(watched.calls, measured + 1);
    EXPECT_EQ(index.kindsOf(QStringLiteral("DejaVu Sans")), before);
}

// An index that goes while it measures stops: it waits for the faces
// under way, not for the rest, and says nothing.
TEST(KindsIndex, AnIndexThatGoesWhileItMeasuresStops)
{
    QTemporaryDir folder;
    std::atomic<int> calls = 0;
    std::promise<void> started;
    std::atomic<bool> released = false;
    std::thread releasing;
    {
        font_kinds::KindsIndex index(
            [&](const std::string &file, int i, const FcPattern *) {
                if (++calls == 1)
                    started.set_value();
                while (!released)
                    QThread::msleep(1);
                return byFile(file, i);
            },
            folder.filePath(QStringLiteral("font-kinds")));
        QSignalSpy ready(&index, &font_kinds::KindsIndex::Ready);
        index.start();
        started.get_future().wait();
        // The face under way is let go of once the index is going.
        releasing = std::thread([&] {
            QThread::msleep(200);
            released = true;
        });
    }
    releasing.join();
    EXPECT_LT(calls, int(font_kinds::installedFaces().size()));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("font-kinds"))));
}
