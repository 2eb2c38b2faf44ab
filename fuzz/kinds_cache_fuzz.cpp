// Any bytes as the cache of the fonts' kinds: read as they are, and again
// with the checksum that fits them appended, so that the reading goes past
// the checksum into the faces.
//
// Input: the cache's bytes, less its checksum.

#include "font_kinds/kinds_cache.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    font_kinds::kindsCacheFaces(bytes);
    const QByteArray summed = bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    const auto faces = font_kinds::kindsCacheFaces(summed);
    if (!faces)
        return 0;
    // Faces read are written back as a cache that reads as them: the same
    // bytes once more. (Not the bytes read: a path of length 0xffffffff,
    // QDataStream's null, comes back empty.)
    const QByteArray written = font_kinds::kindsCacheBytes(*faces);
    const auto again = font_kinds::kindsCacheFaces(written);
    if (!again || font_kinds::kindsCacheBytes(*again) != written) {
        std::fputs("faces read from a cache are not written back as a cache of them\n", stderr);
        std::abort();
    }
    return 0;
}
