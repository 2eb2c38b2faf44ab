// Writes a cache of font kinds again and again, as a program that measured
// the faces does, for the cases of two programs writing at once and of one
// killed while it writes. Usage: kinds_cache_writer PATH FACES ROUNDS WEIGHT
// writes ROUNDS times a cache of FACES faces, each of weight WEIGHT (0
// ROUNDS: until killed), and says "writing" on stdout before the first.
#include "font_kinds/kinds_cache.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc != 5)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int faces = std::atoi(argv[2]);
    const int rounds = std::atoi(argv[3]);
    const int weight = std::atoi(argv[4]);
    std::vector<font_kinds::ListedFace> listed;
    for (int i = 0; i < faces; ++i)
        listed.push_back({"/nowhere/face-" + std::to_string(i) + ".ttf", i % 3, nullptr});
    std::vector<font_kinds::KeptFace> kept;
    for (const font_kinds::ListedFace &face : listed) {
        font_kinds::FaceKinds kinds;
        kinds.weight = weight;
        kinds.scripts = {"Latn", "Cyrl"};
        kept.push_back({{face.file, face.index, 1000 + face.index, 42}, kinds});
    }
    const QByteArray bytes = font_kinds::kindsCacheBytes(kept);
    std::puts("writing");
    std::fflush(stdout);
    for (int round = 0; rounds == 0 || round < rounds; ++round) {
        const QString failed = font_kinds::writeKindsCache(path, bytes);
        if (!failed.isEmpty()) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(failed));
            return 1;
        }
    }
    return 0;
}
