#include "fonts/engine_cache.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>

#include <malloc.h>

#include <list>

namespace fonts {

namespace {

// The most recently kept font first.
class RecentFonts {
public:
    void keep(const QFont &font)
    {
        const auto found = m_where.constFind(font);
        if (found != m_where.cend()) {
            m_fonts.splice(m_fonts.begin(), m_fonts, *found);
            return;
        }
        m_fonts.push_front(font);
        m_where.insert(font, m_fonts.begin());
        if (static_cast<int>(m_fonts.size()) > RecentFontsKept) {
            m_where.remove(m_fonts.back());
            m_fonts.pop_back();
        }
    }

    int dropOtherSizes()
    {
        if (m_fonts.empty())
            return 0;
        const double points = m_fonts.front().pointSizeF();
        int dropped = 0;
        for (auto font = m_fonts.begin(); font != m_fonts.end();) {
            // A font set in pixels is a control's, which keeps it shown.
            if (font->pointSizeF() == points || font->pointSizeF() <= 0) {
                ++font;
                continue;
            }
            m_where.remove(*font);
            font = m_fonts.erase(font);
            ++dropped;
        }
        return dropped;
    }

private:
    std::list<QFont> m_fonts;
    QHash<QFont, std::list<QFont>::iterator> m_where;
};

RecentFonts &recentFonts()
{
    static RecentFonts recent;
    return recent;
}

// Each load of an unused size halves what Qt's cache allows itself.
constexpr int CacheHalvings = 10;
// Pixel sizes that no control uses, so that each load is a new entry.
constexpr int FirstProbePixels = 200;
constexpr int ProbeSizes = 400;

} // namespace

QFont unsharedCopy(const QFont &font)
{
    // Qt keeps the data shared when a change leaves the font as it was,
    // hence the step through another size.
    QFont copy = font;
    if (font.pointSizeF() > 0) {
        copy.setPointSizeF(font.pointSizeF() + 1);
        copy.setPointSizeF(font.pointSizeF());
    } else {
        copy.setPixelSize(font.pixelSize() + 1);
        copy.setPixelSize(font.pixelSize());
    }
    return copy;
}

void keepLoaded(const QFont &font)
{
    recentFonts().keep(font);
}

int dropKeptOfOtherSizes()
{
    return recentFonts().dropOtherSizes();
}

void freeUnusedEngines(const QFont &probe)
{
    static int probes = 0;
    QFont unused = probe;
    for (int i = 0; i < CacheHalvings; ++i) {
        unused.setPixelSize(FirstProbePixels + probes++ % ProbeSizes);
        QFontMetrics(unused).height();
    }
    malloc_trim(0);
}

} // namespace fonts
