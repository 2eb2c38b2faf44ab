/*
 * Turns the measured kinds of faces into checksummed bytes and back, and works out which listed
 * faces still need measuring. Constructing a KindsCache reads the cache, stamps each listed file
 * and takes over the kinds whose stamp still matches; the places of the others go into
 * m_toMeasure. Those are then measured, by measureRest or by calls to measureOne, before save
 * writes the result. m_stamps and m_kinds run parallel to the list of faces, so measuring has to
 * be given the same list in the same order. A cache that cannot be read counts as an empty one.
 */
#include "font_kinds/kinds_cache.h"

#include "kept_files/whole_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <thread>
#include <utility>

namespace font_kinds {

namespace {

constexpr char Magic[] = "TYPKINDS";
// Leaves out the zero that ends the array, which is neither written nor compared.
constexpr int MagicBytes = 8;
constexpr auto Checksum = QCryptographicHash::Sha1;
// The length of a SHA-1 hash, which kindsCacheFaces splits off the end; it has to change together
// with Checksum.
constexpr int ChecksumBytes = 20;
// The fewest bytes a face takes: an empty path's length, the numbers, no
// script nor feature, the shape.
constexpr qsizetype FewestFaceBytes = 4 + 4 + 8 + 8 + 1 + 1 + 4 + 4 + 1 + 2 + 4 * ShapeMeasures;
// Far beyond any font set's cache (some 150 bytes a face), and not read
// into memory whole when some other file has taken its place.
constexpr qint64 LargestCache = 64 * 1024 * 1024;
constexpr int ScriptBytes = 4;
constexpr int TagBytes = 4;
// The count of tags is written as a quint16, which can hold no more.
constexpr size_t MostTags = 0xFFFF;

// One bit each, joined by OR: a monospace italic is 1 | 2 = 3. A new flag has to be added to
// EveryFlag (1 + 2 + 4 + 8 = 15) as well, or readFace refuses the faces that have it.
enum Flag : quint8 { Monospace = 1, Italic = 2, Variable = 4, Colour = 8, EveryFlag = 15 };

// Shared by writer and reader, which must agree on each setting. Single precision makes a shape
// measure four bytes, as FewestFaceBytes counts it; the stream's default would write eight.
void setStreamFormat(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_6_0);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

// The order and widths here are the file's format: readFace takes the same fields back in turn, so
// a change in one needs the same change in the other and a new KindsCacheFormat.
void writeFace(QDataStream &out, const KeptFace &face)
{
    const FaceKinds &kinds = face.kinds;
    out << QByteArray::fromStdString(face.stamp.file) << qint32(face.stamp.index) << qint64(face.stamp.size)
        << qint64(face.stamp.modified);
    const quint8 flags = (kinds.monospace ? Monospace : 0) | (kinds.italic ? Italic : 0) |
                         (kinds.variable ? Variable : 0) | (kinds.colour ? Colour : 0);
    out << quint8(kinds.fontClass) << flags << qint32(kinds.weight) << qint32(kinds.width);
    // A script code is four letters; any other is not kept rather than cut.
    std::vector<const std::string *> scripts;
    for (const std::string &script : kinds.scripts) {
        if (script.size() == ScriptBytes && scripts.size() < 255)
            scripts.push_back(&script);
    }
    // Counted after the filter above, so that the number matches the codes that follow; its one
    // byte is why the filter stops at 255.
    out << quint8(scripts.size());
    for (const std::string *script : scripts)
        out.writeRawData(script->data(), ScriptBytes);
    // A tag is four bytes as HarfBuzz writes it; the same for any other.
    std::vector<const std::string *> tags;
    for (const std::string &tag : kinds.features) {
        if (tag.size() == TagBytes && tags.size() < MostTags)
            tags.push_back(&tag);
    }
    out << quint16(tags.size());
    for (const std::string *tag : tags)
        out.writeRawData(tag->data(), TagBytes);
    for (const float measure : kinds.shape)
        out << measure;
}

// One face, or none where the bytes say no face.
std::optional<KeptFace> readFace(QDataStream &in)
{
    KeptFace face;
    QByteArray file;
    qint32 index = 0;
    qint64 size = 0;
    qint64 modified = 0;
    quint8 fontClass = 0;
    quint8 flags = 0;
    qint32 weight = 0;
    qint32 width = 0;
    quint8 scripts = 0;
    in >> file >> index >> size >> modified >> fontClass >> flags >> weight >> width >> scripts;
    // Checked before the cast to FontClass and before anything is kept: a class numbered above
    // Symbol or a flag bit such as 16 refuses the face.
    if (in.status() != QDataStream::Ok || fontClass > quint8(FontClass::Symbol) || (flags & ~EveryFlag) != 0)
        return std::nullopt;
    face.stamp = {file.toStdString(), index, size, modified};
    FaceKinds &kinds = face.kinds;
    kinds.fontClass = FontClass(fontClass);
    kinds.monospace = flags & Monospace;
    kinds.italic = flags & Italic;
    kinds.variable = flags & Variable;
    kinds.colour = flags & Colour;
    kinds.weight = weight;
    kinds.width = width;
    for (int s = 0; s < scripts; ++s) {
        char code[ScriptBytes];
        if (in.readRawData(code, ScriptBytes) != ScriptBytes)
            return std::nullopt;
        kinds.scripts.emplace_back(code, ScriptBytes);
    }
    quint16 tags = 0;
    in >> tags;
    // The status is tested in the loop too, since reading the count itself may have failed just
    // above.
    for (int t = 0; t < tags && in.status() == QDataStream::Ok; ++t) {
        char tag[TagBytes];
        if (in.readRawData(tag, TagBytes) != TagBytes)
            return std::nullopt;
        kinds.features.emplace_back(tag, TagBytes);
    }
    for (float &measure : kinds.shape)
        in >> measure;
    // Catches a failed read of the tag count or of a shape measure, neither of which returns early
    // above.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return face;
}

// The kept faces by file and index.
using KeptByFace = std::map<std::pair<std::string, int>, KeptFace>;

KeptByFace readCache(const QString &path)
{
    KeptByFace kept;
    QFile file(path);
    // The size is asked before readAll, so an oversized file is never loaded.
    if (!file.open(QIODevice::ReadOnly) || file.size() > LargestCache)
        return kept;
    const std::optional<std::vector<KeptFace>> faces = kindsCacheFaces(file.readAll());
    if (!faces)
        return kept;
    // emplace leaves an entry already there, so of two faces with the same file and index the
    // first one counts.
    for (const KeptFace &face : *faces)
        kept.emplace(std::pair(face.stamp.file, face.stamp.index), face);
    return kept;
}

} // namespace

std::optional<FaceStamp> stampOf(const std::string &file, int index)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return std::nullopt;
    // Whole seconds and the rest in one number: 5 s and 20 ns become 5000000020, so a second
    // change within the same second still gives another stamp where the file system records it.
    return FaceStamp{file, index, qint64(status.st_size),
                     qint64(status.st_mtim.tv_sec) * 1000000000 + qint64(status.st_mtim.tv_nsec)};
}

QByteArray kindsCacheBytes(const std::vector<KeptFace> &faces, int measureVersion)
{
    QByteArray bytes;
    {
        // The stream lives in a scope of its own so that it is done with the bytes before they are
        // hashed and the hash is appended to them.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        setStreamFormat(out);
        out.writeRawData(Magic, MagicBytes);
        out << KindsCacheFormat << qint32(measureVersion) << quint32(faces.size());
        for (const KeptFace &face : faces)
            writeFace(out, face);
    }
    bytes.append(QCryptographicHash::hash(bytes, Checksum));
    return bytes;
}

std::optional<std::vector<KeptFace>> kindsCacheFaces(const QByteArray &bytes, int measureVersion)
{
    // At least 8 + 20 = 28 bytes, without which the cuts below would reach outside the array.
    if (bytes.size() < MagicBytes + ChecksumBytes)
        return std::nullopt;
    const QByteArray content = bytes.first(bytes.size() - ChecksumBytes);
    if (QCryptographicHash::hash(content, Checksum) != bytes.last(ChecksumBytes))
        return std::nullopt;
    QDataStream in(content);
    setStreamFormat(in);
    char magic[MagicBytes];
    quint32 format = 0;
    qint32 version = 0;
    quint32 count = 0;
    if (in.readRawData(magic, MagicBytes) != MagicBytes || std::memcmp(magic, Magic, MagicBytes) != 0)
        return std::nullopt;
    in >> format >> version >> count;
    // The count is held against what the content could contain before memory is reserved for it.
    // With nine shape measures a face takes at least 73 bytes, so 93 bytes of content (20 of
    // header, 73 of one face) allow a count of 1 and refuse 2.
    if (in.status() != QDataStream::Ok || format != KindsCacheFormat || version != measureVersion ||
        count > quint64(content.size() / FewestFaceBytes))
        return std::nullopt;
    std::vector<KeptFace> faces;
    faces.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        std::optional<KeptFace> face = readFace(in);
        if (!face)
            return std::nullopt;
        faces.push_back(std::move(*face));
    }
    // Bytes beyond the last face are no part of this format.
    if (!in.atEnd())
        return std::nullopt;
    return faces;
}

QString kindsCachePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/typorium/font-kinds");
}

QString writeKindsCache(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("KindsCache", "its folder %1 cannot be made").arg(folder);
    return kept_files::writeWhole(
        path, [&](QIODevice &device) { return device.write(bytes) == bytes.size() ? QString() : device.errorString(); },
        false);
}

KindsCache::KindsCache(QString path, const std::vector<ListedFace> &faces)
    : m_path(std::move(path))
{
    const KeptByFace kept = readCache(m_path);
    size_t used = 0;
    m_stamps.reserve(faces.size());
    m_kinds.resize(faces.size());
    for (size_t i = 0; i < faces.size(); ++i) {
        // Stamped before measuring: if the file changes while it is being measured, the kept stamp
        // is the older one, and the next run finds it different and measures again.
        m_stamps.push_back(stampOf(faces[i].file, faces[i].index));
        const auto found = kept.find(std::pair(faces[i].file, faces[i].index));
        // A face without a stamp is not looked up as valid even if the cache has it, since nothing
        // shows that its file is the one measured.
        if (m_stamps.back() && found != kept.end() && found->second.stamp == *m_stamps.back()) {
            m_kinds[i] = found->second.kinds;
            ++used;
            continue;
        }
        m_toMeasure.push_back(i);
        // A face whose file cannot be read is measured each time, and
        // never kept.
        m_changed = m_changed || m_stamps.back().has_value();
    }
    // Finds kept faces that are no longer listed or no longer match: with 3 kept and 2 used the
    // cache is written anew, even if nothing is left to measure.
    m_changed = m_changed || used != kept.size();
}

// Writes only this face's places in two vectors that the constructor has already sized, which is
// why threads with different faces need no lock. Nothing may escape, as an exception leaving a
// thread's function ends the program.
void KindsCache::measureOne(size_t face, const Measure &measure, const ListedFace &listed) noexcept
{
    try {
        m_kinds[face] = measure(listed.file, listed.index, listed.pattern.get());
    } catch (...) {
        // Half-made kinds are replaced by blank ones, and without its stamp save passes the face
        // over, so the next run tries it again.
        m_kinds[face] = FaceKinds{};
        m_stamps[face].reset();
    }
}

void KindsCache::measureRest(const Measure &measure, const std::vector<ListedFace> &faces)
{
    // Each thread takes the next face not taken: a face's measure reads its
    // file, and the first run of the command line measures thousands.
    std::atomic<size_t> next = 0;
    const auto measureNext = [&] {
        // The atomic increment gives each place to one thread only. Faces are handed out singly,
        // so a thread held up by a slow file does not hold back a fixed share of the others.
        for (size_t i = next++; i < m_toMeasure.size(); i = next++)
            measureOne(m_toMeasure[i], measure, faces[m_toMeasure[i]]);
    };
    // No more threads than faces: 3 faces on 8 cores take 3 threads. With no face to measure this
    // is 0, no helper starts, and the call below returns at once.
    const size_t threads = std::min(m_toMeasure.size(), size_t(std::max(1, QThread::idealThreadCount())));
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back(measureNext);
    // The calling thread works as well, which is why the helpers above are counted from 1.
    measureNext();
    // The helpers use this function's locals by reference, so they have to end before it returns.
    for (std::thread &helper : helpers)
        helper.join();
}

QString KindsCache::save() const
{
    if (!m_changed)
        return {};
    std::vector<KeptFace> kept;
    kept.reserve(m_kinds.size());
    // Places without a stamp, from an unreadable file or a failed measure, are left out, so the
    // cache may hold fewer faces than the list.
    for (size_t i = 0; i < m_kinds.size(); ++i) {
        if (m_stamps[i])
            kept.push_back({*m_stamps[i], m_kinds[i]});
    }
    return writeKindsCache(m_path, kindsCacheBytes(kept));
}

} // namespace font_kinds
