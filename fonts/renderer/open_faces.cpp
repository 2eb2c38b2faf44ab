#include "fonts/renderer/open_faces.h"

#include "fonts/font_file.h"
#include "fonts/specimen_limits.h"

#include <QString>
#include <QThread>

#include FT_FONT_FORMATS_H
#include FT_MODULE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TYPE1_TABLES_H
#include <hb-ft.h>

#include <algorithm>
#include <cstring>

namespace fonts::renderer {

namespace {

bool hasTable(FT_Face face, const char *tag)
{
    FT_ULong length = 0;
    const FT_ULong name = FT_MAKE_TAG(tag[0], tag[1], tag[2], tag[3]);
    return FT_Load_Sfnt_Table(face, name, 0, nullptr, &length) == 0 && length > 0;
}

// Qt's choice of character maps: Unicode, else a Latin one; and a symbol
// map where the face has one.
void chooseCharacterMaps(OpenFace &open)
{
    FT_Face face = open.face.get();
    for (int i = 0; i < face->num_charmaps; ++i) {
        FT_CharMap map = face->charmaps[i];
        switch (map->encoding) {
        case FT_ENCODING_UNICODE:
            open.unicodeMap = map;
            break;
        case FT_ENCODING_APPLE_ROMAN:
        case FT_ENCODING_ADOBE_LATIN_1:
            if (!open.unicodeMap || open.unicodeMap->encoding != FT_ENCODING_UNICODE)
                open.unicodeMap = map;
            break;
        case FT_ENCODING_ADOBE_CUSTOM:
        case FT_ENCODING_MS_SYMBOL:
            if (!open.symbolMap)
                open.symbolMap = map;
            break;
        default:
            break;
        }
    }
    FT_Set_Charmap(face, open.unicodeMap);
    PS_FontInfoRec info;
    if (FT_Get_PS_Font_Info(face, &info) == 0 && face->family_name)
        open.symbolFont = QString::fromUtf8(face->family_name).contains(QLatin1String("symbol"), Qt::CaseInsensitive);
    else
        open.symbolFont = open.symbolMap != nullptr;
}

std::unique_ptr<OpenFace> openFace(FT_Library library, const std::string &file, int index)
{
    FT_Face made = nullptr;
    if (!library || openFontFile(library, file, index, &made) != 0)
        return nullptr;
    auto open = std::make_unique<OpenFace>();
    open->file = file;
    open->index = index;
    open->face.reset(made);
    chooseCharacterMaps(*open);
    const char *format = FT_Get_Font_Format(made);
    open->darkenedStems = format && std::strcmp(format, "CFF") == 0;
    open->colourBitmaps = !FT_IS_SCALABLE(made) && FT_HAS_COLOR(made);
    open->embeddedBitmaps = hasTable(made, "EBLC") || hasTable(made, "CBLC") || hasTable(made, "bdat");
    open->shaper.reset(hb_ft_font_create_referenced(made));
    return open;
}

} // namespace

ThreadLibrary::ThreadLibrary()
{
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) == 0) {
        library.reset(made);
        // FreeType leaves CFF's stems as drawn; Qt has them darkened,
        // and blends such glyphs with gamma to match.
        FT_Bool noDarkening = false;
        FT_Property_Set(made, "cff", "no-stem-darkening", &noDarkening);
    }
}

// The families of some screens of specimens, each worker's share; a
// layout of thousands of fonts keeps only these open at a time. Each
// face holds its file's descriptor while open (font_file.h): the faces of
// every worker together hold at most OpenFileBudget, whatever the
// number of cores, half the 1,024 a process may usually hold, the rest
// being for the user's stars, fontconfig and Qt.
int ThreadFaces::mostOpen()
{
    static const int most = std::clamp(OpenFileBudget / std::max(1, QThread::idealThreadCount()), 1, 32);
    return most;
}

OpenFace *ThreadFaces::get(const std::string &file, int index)
{
    for (auto open = m_faces.begin(); open != m_faces.end(); ++open) {
        if ((*open)->file == file && (*open)->index == index) {
            m_faces.splice(m_faces.begin(), m_faces, open);
            return m_faces.front().get();
        }
    }
    std::unique_ptr<OpenFace> opened = openFace(m_library.library.get(), file, index);
    if (!opened)
        return nullptr;
    m_faces.push_front(std::move(opened));
    closeBeyond(mostOpen());
    return m_faces.front().get();
}

int ThreadFaces::closeBeyond(int kept)
{
    int closed = 0;
    while (static_cast<int>(m_faces.size()) > std::max(kept, 1)) {
        m_faces.pop_back();
        ++closed;
    }
    return closed;
}

ThreadFaces &threadFaces()
{
    thread_local ThreadFaces faces;
    return faces;
}

} // namespace fonts::renderer
