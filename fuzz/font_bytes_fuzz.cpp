// Any bytes as a font file, read by FreeType through the program's own
// stream and drawn by the specimen renderer, and the file cut short while
// its face is open, as copying a new build over an installed font does.
//
// Input: one byte for where the file is cut once its face is open (0 for
// not at all, else that many 256ths of it), one for the size, then the
// file's bytes.

#include "fuzz_window.h"

#include "fonts/font_file.h"
#include "fonts/specimen_face.h"
#include "fonts/specimen_renderer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>

// After fontconfig's own header and FreeType's, whose types it takes.
#include <fontconfig/fcfreetype.h>

#include <cmath>
#include <memory>

namespace {

// The most of a specimen's picture that is drawn, logical pixels: a crafted
// font may claim any extent.
constexpr QSize Clip(400, 200);

// Where the file's faces are written: a name for each input, so that no
// face the renderer keeps open is taken for another input's.
QString nextFile()
{
    static QTemporaryDir folder;
    static int made = 0;
    return folder.filePath(QStringLiteral("font-%1").arg(made++));
}

// The specimen's extent and picture agree: a picture of the extent (or its
// clip) in device pixels, or none; and the face is read to the end without
// a fault, whatever the file holds or has lost.
void requireSoundSpecimen(const fonts::SpecimenFace &face, const fonts::SpecimenLook &look, const char *when)
{
    const std::shared_ptr<const fonts::MeasuredSpecimen> measured = fonts::measureSpecimen(face, look);
    if (!measured)
        return;
    // The extent follows the font's own measures, as Qt's does: a font
    // whose descent is above its ascent has one of no height, or less.
    const QSize extent = fonts::extentOf(*measured);
    const QImage picture = fonts::drawSpecimen(*measured);
    const QSize shown = extent.boundedTo(look.clip);
    const QSize pixels(int(std::ceil(shown.width() * look.pixelRatio)),
                       int(std::ceil(shown.height() * look.pixelRatio)));
    require(picture.isNull() || picture.size() == pixels,
            QStringLiteral("%1: a picture of %2x%3 for an extent of %4x%5")
                .arg(QLatin1String(when))
                .arg(picture.width())
                .arg(picture.height())
                .arg(extent.width())
                .arg(extent.height()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const int cutAt = input.byte();
    const double points = 4 + input.byte() % 68;
    const std::size_t header = std::min<std::size_t>(size, 2);
    const QByteArray bytes(reinterpret_cast<const char *>(data) + header, qsizetype(size - header));

    const QString path = nextFile();
    QFile file(path);
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
            QStringLiteral("cannot write ") + path);
    file.close();
    const QByteArray name = QFile::encodeName(path);

    // The stream alone, as the details window opens a face.
    FT_Library library = nullptr;
    require(FT_Init_FreeType(&library) == 0, QStringLiteral("no FreeType"));
    FT_Face opened = nullptr;
    if (fonts::openFontFile(library, name.toStdString(), 0, &opened) == 0)
        FT_Done_Face(opened);
    FT_Done_FreeType(library);

    // The renderer, with fontconfig's own pattern of the face.
    int count = 0;
    FcPattern *pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8 *>(name.constData()), 0, nullptr, &count);
    if (pattern) {
        fonts::SpecimenFace face;
        face.file = name.toStdString();
        face.pattern = std::shared_ptr<FcPattern>(pattern, FcPatternDestroy);
        fonts::SpecimenLook look;
        FcChar8 *family = nullptr;
        if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch)
            look.family = QString::fromUtf8(reinterpret_cast<const char *>(family));
        look.points = points;
        look.text = QStringLiteral("Font Text \u00e9 \u05e9\u05dc\u05d5\u05dd fi");
        look.foreground = 0xFF000000;
        look.background = 0xFFFFFFFF;
        look.clip = Clip;
        requireSoundSpecimen(face, look, "whole");
        if (cutAt != 0) {
            // The face stays open in the renderer; new letters at a new size
            // read the file afresh.
            require(QFile::resize(path, bytes.size() * cutAt / 256), QStringLiteral("cannot cut ") + path);
            look.text = QStringLiteral("Quick brown fox, \u0628\u0627\u0644\u0639\u0627\u0644\u0645");
            look.points = points + 1;
            look.background = 0;
            requireSoundSpecimen(face, look, "cut");
        }
    }
    QFile::remove(path);
    return 0;
}
