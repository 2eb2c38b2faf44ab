#include "font_kinds/kinds_cache.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

#include <csignal>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace {

using font_kinds::FaceKinds;
using font_kinds::FontClass;
using font_kinds::KindsCache;
using font_kinds::ListedFace;

const QString Writer = QStringLiteral(KINDS_CACHE_WRITER);

// A measure that counts its calls face by face, and gives each face kinds
// of its own, so that kinds taken from the cache for the wrong face show.
class CountedMeasure {
public:
    font_kinds::Measure measure()
    {
        return [this](const std::string &file, int index, const FcPattern *) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            ++m_calls[{file, index}];
            FaceKinds kinds;
            kinds.weight = int(std::hash<std::string>()(file) % 1000) + index;
            kinds.italic = index % 2 == 1;
            kinds.scripts = {"Latn"};
            kinds.features = {"kern", "liga"};
            return kinds;
        };
    }
    // The faces measured since the last call, by file name and index.
    std::map<std::pair<QString, int>, int> taken()
    {
        std::map<std::pair<QString, int>, int> calls;
        for (const auto &[face, count] : m_calls)
            calls[{QFileInfo(QString::fromStdString(face.first)).fileName(), face.second}] = count;
        m_calls.clear();
        return calls;
    }

private:
    std::mutex m_mutex;
    std::map<std::pair<std::string, int>, int> m_calls;
};

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets a file's modification time, its size left alone.
void touch(const QString &path, qint64 seconds)
{
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// The kinds of the faces after one program's run over them: the cache
// read, the rest measured, the cache saved.
std::vector<FaceKinds> run(const QString &cache, const std::vector<ListedFace> &faces, CountedMeasure &measure)
{
    KindsCache kept(cache, faces);
    kept.measureRest(measure.measure(), faces);
    EXPECT_EQ(kept.save(), QString());
    return kept.kinds();
}

std::vector<font_kinds::KeptFace> someFaces()
{
    std::vector<font_kinds::KeptFace> faces;
    FaceKinds a;
    a.fontClass = FontClass::Symbol;
    a.monospace = true;
    a.colour = true;
    a.weight = 210;
    a.width = 75;
    a.scripts = {"Latn", "Cyrl", "Grek"};
    // HarfBuzz writes a tag of fewer characters with spaces after.
    a.features = {"cv1 ", "liga", "onum", "smcp"};
    a.shape = {0.5f, 0.7f, 0.55f, 0.1f, 2.5f, 1.f, 12.f, 0.4f, 0.01f};
    FaceKinds b;
    b.fontClass = FontClass::Script;
    b.italic = true;
    b.variable = true;
    faces.push_back({{"/usr/share/fonts/a.ttf", 0, 1234, 1'700'000'000'123'456'789}, a});
    faces.push_back({{"/usr/share/fonts/\xc3\xa9t\xc3\xa9.ttc", 0x10002, 99, -5}, b});
    faces.push_back({{"", 0, 0, 0}, FaceKinds{}});
    return faces;
}

// A whole cache of these faces as the format before the feature tags laid
// them out (format 1), for this measure version and with their kinds as
// `measure` gives them: read as this format, it would give faces without
// their features.
QByteArray formatOneCache(const std::vector<ListedFace> &faces, CountedMeasure &measure)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out.setByteOrder(QDataStream::BigEndian);
        out.setFloatingPointPrecision(QDataStream::SinglePrecision);
        out.writeRawData("TYPKINDS", 8);
        out << quint32(1) << qint32(font_kinds::MeasureVersion) << quint32(faces.size());
        for (const ListedFace &face : faces) {
            const std::optional<font_kinds::FaceStamp> stamp = font_kinds::stampOf(face.file, face.index);
            const FaceKinds kinds = measure.measure()(face.file, face.index, nullptr);
            out << QByteArray::fromStdString(face.file) << qint32(face.index) << qint64(stamp->size)
                << qint64(stamp->modified) << quint8(kinds.fontClass) << quint8(kinds.italic ? 2 : 0)
                << qint32(kinds.weight) << qint32(kinds.width) << quint8(kinds.scripts.size());
            for (const std::string &script : kinds.scripts)
                out.writeRawData(script.data(), 4);
            for (const float value : kinds.shape)
                out << value;
        }
    }
    measure.taken();
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

} // namespace

// A face added, changed or gone since the cache was written is measured
// again, and no other: the key is the file, the face's index, the file's
// size and its modification time.
TEST(KindsCache, MeasuresAgainOnlyTheFacesAddedOrChanged)
{
    QTemporaryDir folder;
    const QString cache = folder.filePath(QStringLiteral("cache/typorium/font-kinds"));
    const auto at = [&](const char *name) { return folder.filePath(QLatin1String(name)).toStdString(); };
    for (const char *name : {"a.ttf", "b.ttc", "c.ttf", "d.ttf"})
        writeFile(folder.filePath(QLatin1String(name)), "font");
    std::vector<ListedFace> faces{
        {at("a.ttf"), 0, nullptr}, {at("b.ttc"), 0, nullptr}, {at("b.ttc"), 1, nullptr}, {at("c.ttf"), 0, nullptr}};
    CountedMeasure measure;
    const std::vector<FaceKinds> first = run(cache, faces, measure);
    using Taken = std::map<std::pair<QString, int>, int>;
    EXPECT_EQ(measure.taken(), (Taken{{{"a.ttf", 0}, 1}, {{"b.ttc", 0}, 1}, {{"b.ttc", 1}, 1}, {{"c.ttf", 0}, 1}}));

    // Nothing changed: nothing measured, the same kinds, the cache as it was.
    const QByteArray written = contentOf(cache);
    EXPECT_EQ(run(cache, faces, measure), first);
    EXPECT_EQ(measure.taken(), Taken{});
    EXPECT_EQ(contentOf(cache), written);

    const struct {
        const char *what;
        std::function<void()> change;
        Taken measured;
    } steps[] = {
        {"a file grown", [&] { writeFile(folder.filePath("c.ttf"), "font, longer"); }, {{{"c.ttf", 0}, 1}}},
        {"a file touched, its size the same",
         [&] { touch(folder.filePath("b.ttc"), 1'000'000'000); },
         {{{"b.ttc", 0}, 1}, {{"b.ttc", 1}, 1}}},
        {"a face added",
         [&] {
             faces.push_back({at("d.ttf"), 0, nullptr});
         },
         {{{"d.ttf", 0}, 1}}},
        {"a face of a file added",
         [&] {
             faces.push_back({at("b.ttc"), 2, nullptr});
         },
         {{{"b.ttc", 2}, 1}}},
        {"a face gone", [&] { faces.erase(faces.begin()); }, {}},
        {"a gone face back",
         [&] {
             faces.push_back({at("a.ttf"), 0, nullptr});
         },
         {{{"a.ttf", 0}, 1}}},
        {"a file rewritten with as many bytes",
         [&] {
             writeFile(folder.filePath("d.ttf"), "FONT");
             touch(folder.filePath("d.ttf"), 1'100'000'000);
         },
         {{{"d.ttf", 0}, 1}}},
    };
    for (const auto &step : steps) {
        step.change();
        const std::vector<FaceKinds> kinds = run(cache, faces, measure);
        EXPECT_EQ(measure.taken(), step.measured) << step.what;
        // Kept or measured, each face's kinds are its own.
        CountedMeasure fresh;
        for (size_t i = 0; i < faces.size(); ++i)
            EXPECT_EQ(kinds[i], fresh.measure()(faces[i].file, faces[i].index, nullptr)) << step.what << " " << i;
        // And the next run takes them all from the cache.
        run(cache, faces, measure);
        EXPECT_EQ(measure.taken(), Taken{}) << step.what;
    }
    // A gone face is no longer kept.
    const auto kept = font_kinds::kindsCacheFaces(contentOf(cache));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), faces.size());
}

// Every value comes back as written; another measure's version is no
// cache.
TEST(KindsCache, KeepsEveryKindAndOnlyForItsMeasureVersion)
{
    const std::vector<font_kinds::KeptFace> faces = someFaces();
    const QByteArray bytes = font_kinds::kindsCacheBytes(faces);
    EXPECT_EQ(font_kinds::kindsCacheFaces(bytes), faces);
    EXPECT_EQ(font_kinds::kindsCacheFaces(font_kinds::kindsCacheBytes(faces, font_kinds::MeasureVersion + 1)),
              std::nullopt);
    EXPECT_EQ(font_kinds::kindsCacheFaces(font_kinds::kindsCacheBytes({})), std::vector<font_kinds::KeptFace>());
}

// The format as its description says, written by hand: the fuzzer's seed,
// less its checksum.
TEST(KindsCache, ReadsTheFormatItsDescriptionSays)
{
    QFile seed(QStringLiteral(TEST_SOURCE_DIR "/../fuzz/corpus/kinds_cache_fuzz/two-faces"));
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
    const QByteArray bytes = seed.readAll();
    const auto faces =
        font_kinds::kindsCacheFaces(bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1), 1);
    ASSERT_TRUE(faces);
    ASSERT_EQ(faces->size(), 2u);
    FaceKinds a;
    a.fontClass = FontClass::Serif;
    a.monospace = true;
    a.scripts = {"Latn", "Cyrl"};
    a.features = {"liga", "smcp"};
    a.shape.fill(0.5f);
    FaceKinds b;
    b.fontClass = FontClass::Script;
    b.italic = true;
    b.colour = true;
    b.weight = 200;
    b.width = 75;
    EXPECT_EQ(faces->at(0), (font_kinds::KeptFace{{"/usr/share/fonts/a.ttf", 0, 1234, 1'700'000'000'123'456'789}, a}));
    EXPECT_EQ(faces->at(1), (font_kinds::KeptFace{{"/usr/share/fonts/b.ttc", 0x10002, 99, 5}, b}));
    EXPECT_EQ(font_kinds::kindsCacheBytes(*faces, 1).chopped(20), bytes);
}

// A cache cut short anywhere, run on, with any byte changed, or of random
// bytes (with a checksum that fits them too) is no cache, and reading it
// never fails otherwise.
TEST(KindsCache, ACacheCutShortChangedOrRandomIsNoCache)
{
    const QByteArray bytes = font_kinds::kindsCacheBytes(someFaces());
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_EQ(font_kinds::kindsCacheFaces(bytes.first(length)), std::nullopt) << "cut at " << length;
    EXPECT_EQ(font_kinds::kindsCacheFaces(bytes + '\0'), std::nullopt);
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        QByteArray changed = bytes;
        changed[at] = char(changed[at] ^ 0x20);
        EXPECT_EQ(font_kinds::kindsCacheFaces(changed), std::nullopt) << "changed at " << at;
    }
    QRandomGenerator random(15924);
    for (int round = 0; round < 2000; ++round) {
        QByteArray noise(random.bounded(400), '\0');
        for (char &byte : noise)
            byte = char(random.bounded(256));
        // Mostly the right beginning, so that the reading goes on into
        // the faces, with a checksum that fits.
        if (round % 2 == 0)
            noise.replace(0, std::min<qsizetype>(noise.size(), 20), bytes.first(20));
        const QByteArray summed = noise + QCryptographicHash::hash(noise, QCryptographicHash::Sha1);
        const auto read = font_kinds::kindsCacheFaces(summed);
        if (read) {
            // Where random bytes happen to be faces, they are as many as
            // the bytes can hold.
            EXPECT_LE(read->size(), size_t(noise.size()));
        }
        EXPECT_EQ(font_kinds::kindsCacheFaces(noise), std::nullopt);
    }
}

// The program given a cache file that is cut short, corrupt or no file at
// all measures every face and writes a good cache in its place.
TEST(KindsCache, ABrokenCacheIsMeasuredAgainAndWrittenAnew)
{
    QTemporaryDir folder;
    const QString cache = folder.filePath(QStringLiteral("font-kinds"));
    writeFile(folder.filePath(QStringLiteral("a.ttf")), "font");
    const std::vector<ListedFace> faces{{folder.filePath(QStringLiteral("a.ttf")).toStdString(), 0, nullptr},
                                        {folder.filePath(QStringLiteral("a.ttf")).toStdString(), 1, nullptr}};
    CountedMeasure measure;
    run(cache, faces, measure);
    measure.taken();
    const QByteArray good = contentOf(cache);
    const struct {
        const char *what;
        QByteArray content;
    } broken[] = {
        {"cut short", good.first(good.size() / 2)},
        {"empty", {}},
        {"a byte changed", QByteArray(good).replace(30, 1, "~")},
        {"another file", "TYPKINDS is not enough"},
        {"the format before the feature tags", formatOneCache(faces, measure)},
    };
    for (const auto &c : broken) {
        writeFile(cache, c.content);
        run(cache, faces, measure);
        EXPECT_EQ(measure.taken().size(), faces.size()) << c.what;
        EXPECT_EQ(contentOf(cache), good) << c.what;
    }
    // A folder in the cache's place: every face measured, and why it is not
    // kept said.
    QFile::remove(cache);
    ASSERT_TRUE(QDir().mkpath(cache));
    KindsCache kept(cache, faces);
    EXPECT_EQ(kept.toMeasure().size(), faces.size());
    kept.measureRest(measure.measure(), faces);
    EXPECT_NE(kept.save(), QString());
}

// A face whose measuring fails has no kinds and is not kept: the next run
// measures it again.
TEST(KindsCache, AFaceWhoseMeasureFailsIsNotKept)
{
    QTemporaryDir folder;
    const QString cache = folder.filePath(QStringLiteral("font-kinds"));
    writeFile(folder.filePath(QStringLiteral("a.ttf")), "font");
    const std::vector<ListedFace> faces{{folder.filePath(QStringLiteral("a.ttf")).toStdString(), 0, nullptr},
                                        {folder.filePath(QStringLiteral("a.ttf")).toStdString(), 1, nullptr}};
    KindsCache first(cache, faces);
    first.measureRest(
        [](const std::string &, int index, const FcPattern *) {
            if (index == 1)
                throw std::bad_alloc();
            FaceKinds kinds;
            kinds.weight = 200;
            return kinds;
        },
        faces);
    EXPECT_EQ(first.kinds()[0].weight, 200);
    EXPECT_EQ(first.kinds()[1], FaceKinds{});
    EXPECT_EQ(first.save(), QString());
    const KindsCache second(cache, faces);
    EXPECT_EQ(second.toMeasure(), std::vector<size_t>{1});
}

namespace {

// The weight of every face of a cache, once each, or none when it is no
// cache.
std::optional<std::set<int>> weightsIn(const QString &cache)
{
    const auto faces = font_kinds::kindsCacheFaces(contentOf(cache));
    if (!faces)
        return std::nullopt;
    std::set<int> weights;
    for (const auto &face : *faces)
        weights.insert(face.kinds.weight);
    return weights;
}

} // namespace

// Two programs writing the cache at once leave one of their caches, whole.
TEST(KindsCache, TwoProgramsWritingAtOnceLeaveOneWholeCache)
{
    QTemporaryDir folder;
    const QString cache = folder.filePath(QStringLiteral("typorium/font-kinds"));
    QProcess first;
    QProcess second;
    first.start(Writer, {cache, QStringLiteral("3000"), QStringLiteral("40"), QStringLiteral("100")});
    second.start(Writer, {cache, QStringLiteral("2000"), QStringLiteral("40"), QStringLiteral("200")});
    ASSERT_TRUE(first.waitForFinished(120000));
    ASSERT_TRUE(second.waitForFinished(120000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    const auto faces = font_kinds::kindsCacheFaces(contentOf(cache));
    ASSERT_TRUE(faces);
    const std::optional<std::set<int>> weights = weightsIn(cache);
    ASSERT_TRUE(weights);
    ASSERT_EQ(weights->size(), 1u);
    EXPECT_EQ(faces->size(), *weights->begin() == 100 ? 3000u : 2000u);
    // Nothing left beside it.
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("typorium"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("font-kinds")});
}

// A program killed while it writes the cache leaves the one before it.
TEST(KindsCache, AProgramKilledWhileWritingLeavesTheCacheBefore)
{
    QTemporaryDir folder;
    const QString cache = folder.filePath(QStringLiteral("font-kinds"));
    std::vector<font_kinds::KeptFace> before = someFaces();
    ASSERT_EQ(font_kinds::writeKindsCache(cache, font_kinds::kindsCacheBytes(before)), QString());
    int killedBeforeAnyWrite = 0;
    for (int round = 0; round < 12; ++round) {
        QProcess writer;
        // Some 4 MB a write, again and again until killed.
        writer.start(Writer, {cache, QStringLiteral("60000"), QStringLiteral("0"), QStringLiteral("300")});
        ASSERT_TRUE(writer.waitForReadyRead(60000));
        std::this_thread::sleep_for(std::chrono::milliseconds(round * 7));
        ::kill(pid_t(writer.processId()), SIGKILL);
        ASSERT_TRUE(writer.waitForFinished(60000));
        const std::optional<std::set<int>> weights = weightsIn(cache);
        ASSERT_TRUE(weights) << "round " << round;
        // The cache before, or one the killed program wrote whole.
        if (weights->count(300) == 0) {
            EXPECT_EQ(font_kinds::kindsCacheFaces(contentOf(cache)), before) << "round " << round;
            ++killedBeforeAnyWrite;
        } else {
            EXPECT_EQ(*weights, std::set<int>{300}) << "round " << round;
            before = *font_kinds::kindsCacheFaces(contentOf(cache));
        }
    }
    std::printf("killed before its first write was in place: %d of 12\n", killedBeforeAnyWrite);
}
