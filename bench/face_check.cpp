// The specimen renderer against Qt over every family of this machine (the
// bench set where bench/install-fonts.sh installed it): for each family,
// whether the renderer's face is the one Qt takes for its bold specimen
// (the same head and name tables), and whether its extent of a sample text
// at a size is what QFontMetrics::boundingRect gives, within a pixel each
// way. A family whose own name Qt reads as "Family [Foundry]" is counted
// apart: the renderer draws its own face, which Qt cannot address. Prints
// each family that differs, then the counts.
//   typorium_face_check [POINTS [TEXT]]   (24 and "Font Text" by default)
#include "fonts/families.h"
#include "fonts/specimen_face.h"
#include "fonts/specimen_font.h"
#include "fonts/specimen_renderer.h"
#include "testing/pinned_fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainterPath>
#include <QRawFont>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray tableOf(FT_Library library, const fonts::SpecimenFace &face, const char *tag)
{
    FT_Face opened = nullptr;
    if (FT_New_Face(library, face.file.c_str(), face.index, &opened) != 0)
        return QByteArray();
    FT_ULong length = 0;
    const FT_ULong name = FT_MAKE_TAG(tag[0], tag[1], tag[2], tag[3]);
    QByteArray table;
    if (FT_Load_Sfnt_Table(opened, name, 0, nullptr, &length) == 0) {
        table.resize(static_cast<qsizetype>(length));
        FT_Load_Sfnt_Table(opened, name, 0, reinterpret_cast<FT_Byte *>(table.data()), &length);
    }
    FT_Done_Face(opened);
    return table;
}

// Whether Qt's font is the face: the same head and name tables, or for a
// face without them (Type 1) the same outlines of the same glyphs.
bool sameFace(FT_Library library, const fonts::SpecimenFace &face, const QRawFont &qts)
{
    const QByteArray head = tableOf(library, face, "head");
    if (!head.isEmpty())
        return head == qts.fontTable("head") && tableOf(library, face, "name") == qts.fontTable("name");
    const QRawFont file(QString::fromStdString(face.file), qts.pixelSize());
    const QList<quint32> glyphs = qts.glyphIndexesForString(QStringLiteral("Font Text"));
    if (!file.isValid() || glyphs != file.glyphIndexesForString(QStringLiteral("Font Text")))
        return false;
    for (const quint32 glyph : glyphs) {
        if (file.pathForGlyph(glyph) != qts.pathForGlyph(glyph))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    useOffscreenPlatform();
    QApplication application(argc, argv);
    const double points = argc > 1 ? std::atof(argv[1]) : 24.0;
    const QString text = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("Font Text");
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return 1;
    int families = 0, facesSame = 0, sameExtent = 0, ownFaces = 0;
    for (const QString &family : fonts::installedFamilies()) {
        ++families;
        // Qt reads the family's own name as "Family [Foundry]" and takes
        // another family's face for it; the renderer takes its own.
        if (!fonts::qtTakesSpecimenFace(family, true)) {
            ++ownFaces;
            const std::optional<fonts::SpecimenFace> face = fonts::specimenFace(family, true);
            std::printf("%s: its own face (%s), which Qt cannot address by the name\n", qPrintable(family),
                        face ? face->file.c_str() : "none");
            continue;
        }
        QFont font = fonts::inFamilyOnly(QFont(), family);
        font.setPointSizeF(points);
        font.setBold(true);
        const std::optional<fonts::SpecimenFace> face = fonts::specimenFace(family, true);
        const QRawFont qts = QRawFont::fromFont(font);
        const bool face_same = face && sameFace(library, *face, qts);
        fonts::SpecimenLook look;
        look.family = family;
        look.bold = true;
        look.points = points;
        look.text = text;
        look.dpi = 96;
        look.foreground = qRgb(0, 0, 0);
        look.background = qRgb(255, 255, 255);
        look.clip = QSize(1, 1);
        const QSize ours = fonts::renderSpecimen(look).extent;
        const QSize theirs = QFontMetrics(font).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, text).size();
        const bool extent_same =
            std::abs(ours.width() - theirs.width()) <= 1 && std::abs(ours.height() - theirs.height()) <= 1;
        facesSame += face_same ? 1 : 0;
        sameExtent += extent_same ? 1 : 0;
        if (!face_same || !extent_same)
            std::printf("%s: face %s (%s), extent %dx%d, Qt's %dx%d\n", qPrintable(family),
                        face_same ? "same" : "differs", face ? face->file.c_str() : "none", ours.width(), ours.height(),
                        theirs.width(), theirs.height());
    }
    FT_Done_FreeType(library);
    std::printf("families %d same_face %d same_extent %d own_face %d\n", families, facesSame, sameExtent, ownFaces);
    return 0;
}
