#pragma once

#include "font_kinds/face_kinds.h"
#include "fonts/face_index.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The kinds of the installed faces kept between runs, so that a face added
// or changed since is measured again and no other is: measuring reads
// every font file, the cache a few hundred kilobytes.
//
// The cache is $XDG_CACHE_HOME/typorium/font-kinds (kindsCachePath()),
// written by QDataStream (Qt 6.0 format, big-endian, floats in single
// precision):
//
//   8 bytes    "TYPKINDS"
//   quint32    the format, KindsCacheFormat
//   qint32     the MeasureVersion that measured the kinds in it
//   quint32    the number of faces, then for each face:
//     QByteArray the file's path, as fontconfig gives it (a 32-bit length,
//                then the bytes)
//     qint32     the face's index in the file (fontconfig's FC_INDEX)
//     qint64     the file's size in bytes
//     qint64     the file's modification time, nanoseconds since 1970
//     quint8     FontClass
//     quint8     1 monospace, 2 italic, 4 variable, 8 colour
//     qint32     weight, then width (fontconfig's)
//     quint8     the number of scripts, then 4 bytes each (ISO 15924)
//     quint16    the number of OpenType feature tags, then 4 bytes each,
//                in byte order (FaceKinds::features)
//     9 floats   the shape, in ShapeMeasure's order
//   20 bytes   the SHA-1 of every byte before it
//
// Any other file (another format or measure version, a byte changed, cut
// short or run on) is no cache: every face is measured again and the
// cache written anew.
namespace font_kinds {

inline constexpr quint32 KindsCacheFormat = 2;

// A face as fontconfig lists it, as the index of the faces keeps it.
using fonts::ListedFace;

// What a face's kept kinds are valid for: the face, and its file as it
// was when they were measured.
struct FaceStamp {
    std::string file;
    int index = 0;
    qint64 size = 0;
    qint64 modified = 0;
    bool operator==(const FaceStamp &) const = default;
};

// The face's file as it stands; none when it cannot be read (gone since
// fontconfig listed it).
std::optional<FaceStamp> stampOf(const std::string &file, int index);

struct KeptFace {
    FaceStamp stamp;
    FaceKinds kinds;
    bool operator==(const KeptFace &) const = default;
};

// The cache's bytes, and the faces read back from them: none unless they
// are a whole cache of this format and of `measureVersion`.
QByteArray kindsCacheBytes(const std::vector<KeptFace> &faces, int measureVersion = MeasureVersion);
std::optional<std::vector<KeptFace>> kindsCacheFaces(const QByteArray &bytes, int measureVersion = MeasureVersion);

// $XDG_CACHE_HOME/typorium/font-kinds (~/.cache where it is not set).
QString kindsCachePath();

// Writes the cache's bytes whole (kept_files::writeWhole), its folder made
// first: what was there stays until they are all on the disk. Empty when
// written; otherwise why not.
QString writeKindsCache(const QString &path, const QByteArray &bytes);

// Measures a face's kinds: font_kinds::measureFace, or a test's stand-in.
// Called from several threads at once.
using Measure = std::function<FaceKinds(const std::string &file, int index, const FcPattern *pattern)>;

// The kinds of a list of faces: those kept in the cache for the face as its
// file stands now, the others measured and set here.
//
// Two programs that save at once leave one of their caches whole, the last
// one renamed into place: each face's kinds are valid for the file they
// name, so either cache is right for the faces it holds, and the other's
// work is lost at worst, measured again next time. A lock would have one
// program's background measuring hold up the other's command line.
class KindsCache {
public:
    // Reads the cache at `path` for these faces, reading each file's size
    // and time.
    KindsCache(QString path, const std::vector<ListedFace> &faces);

    // The places in the list of the faces that the cache lacked.
    const std::vector<size_t> &toMeasure() const { return m_toMeasure; }
    // Measures the face with `measure`. One that fails (runs out of
    // memory) keeps no kinds and is not kept in the cache. Callable from
    // several threads at once for different faces.
    void measureOne(size_t face, const Measure &measure, const ListedFace &listed) noexcept;
    // Each face's kinds, in the list's order.
    const std::vector<FaceKinds> &kinds() const { return m_kinds; }

    // Measures the faces the cache lacked, on as many threads as there are
    // cores, and returns once all are measured.
    void measureRest(const Measure &measure, const std::vector<ListedFace> &faces);

    // Writes the cache whole, when it held other faces than these or one
    // was measured. Empty when written or left as it was; otherwise why
    // not.
    QString save() const;

private:
    QString m_path;
    std::vector<std::optional<FaceStamp>> m_stamps;
    std::vector<FaceKinds> m_kinds;
    std::vector<size_t> m_toMeasure;
    bool m_changed = false;
};

} // namespace font_kinds
