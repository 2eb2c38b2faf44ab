#include "fonts/engine_cache.h"

#include <QFont>
#include <QHash>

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

private:
    std::list<QFont> m_fonts;
    QHash<QFont, std::list<QFont>::iterator> m_where;
};

} // namespace

void keepLoaded(const QFont &font)
{
    static RecentFonts recent;
    recent.keep(font);
}

} // namespace fonts
