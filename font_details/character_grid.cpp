/*
 * Shows a face's characters as a scrolling grid of glyph cells under block headings, and lets the
 * user select, find and copy them. setFace groups the characters, and layOutRows turns the groups
 * into rows whose tops are pixels from the start of the content; painting, hit testing and
 * scrolling all work from those rows. The selection is kept as a row and column, so it has meaning
 * only together with the rows and column count it was made for. Mouse, keys and find all end in
 * setCurrentPlace, which scrolls, repaints and announces the character. Glyphs are drawn when
 * first painted and then kept until the face, palette or screen changes.
 */
#include "font_details/character_grid.h"

#include "font_details/sample_picture.h"
#include "fonts/specimen_renderer.h"
#include "toolkit/failure.h"
#include "toolkit/tool_tip.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace {

// The glyphs' size, points: big enough to tell a character's details.
constexpr double GlyphPoints = 20;
// A cell against the glyphs' size in pixels.
constexpr double CellScale = 1.8;
// Space around a heading's text, pixels.
constexpr int HeadingPadding = 6;
// The glyphs kept drawn: some screenfuls, whatever the face's size.
constexpr int KeptGlyphs = 4096;
// A glyph's picture covers at most this many cells across and down: a
// glyph can reach far out of its cell, which shows no more than its own.
constexpr int GlyphReach = 3;

} // namespace

CharacterGrid::CharacterGrid(QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_glyphs(KeptGlyphs)
{
    // The grid takes the keyboard by click or Tab, which the arrow keys and copying need.
    setFocusPolicy(Qt::StrongFocus);
    // The column count is fitted to the viewport's width, so the content scrolls only up and down.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(false);
    // Qt then skips clearing the viewport before a paint, which holds only as long as paintEvent
    // fills all of it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

// Replaces everything derived from the former face. A face without a pattern or character set
// gives an empty grid.
void CharacterGrid::setFace(const fonts::SpecimenFace &face, const QString &family)
{
    m_face = face;
    m_family = family;
    m_blocks = font_details::charactersByBlock([&]() -> const FcCharSet * {
        FcCharSet *characters = nullptr;
        if (!face.pattern || FcPatternGetCharSet(face.pattern.get(), FC_CHARSET, 0, &characters) != FcResultMatch)
            return nullptr;
        // The set belongs to the pattern, so it is not destroyed here.
        return characters;
    }());
    // The blocks follow code point order, so this flat list is sorted too; the binary search in
    // keyPressEvent depends on it.
    m_all.clear();
    for (const font_details::CharacterBlock &block : m_blocks)
        m_all.insert(m_all.end(), block.characters.begin(), block.characters.end());
    m_names.clear();
    m_matches.clear();
    m_typed.clear();
    // Has to come before layOutRows, which looks up the current character: the old place would be
    // read from the old rows against the new blocks.
    m_current.reset();
    forgetGlyphs();
    layOutRows();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

// Works out the cell size, the column count and every row's top from the font, screen and
// viewport. At 96 dots per inch a glyph is 20 * 96 / 72 = 26.7 pixels and a cell 48, so a viewport
// 500 pixels wide has 10 columns.
void CharacterGrid::layOutRows()
{
    const double pixels = GlyphPoints * logicalDpiY() / 72.0;
    m_cell = std::max(1, int(std::lround(pixels * CellScale)));
    QFont bold = font();
    bold.setBold(true);
    m_heading = QFontMetrics(bold).height() + 2 * HeadingPadding;
    m_columns = std::max(1, viewport()->width() / m_cell);

    // The selection stays on its character when the columns change.
    const std::optional<char32_t> selected = current();
    m_rows.clear();
    int top = 0;
    for (int block = 0; block < int(m_blocks.size()); ++block) {
        // A first index of -1 marks a heading row; cell rows hold the index of their first
        // character in the block. With 10 columns, a block of 96 characters takes a heading and 10
        // rows, the last with 6 cells.
        m_rows.push_back({block, -1, top});
        top += m_heading;
        const int count = int(m_blocks[size_t(block)].characters.size());
        for (int first = 0; first < count; first += m_columns) {
            m_rows.push_back({block, first, top});
            top += m_cell;
        }
    }
    m_height = top;
    m_current.reset();
    // placeOf reads m_rows and m_columns, so it can be asked only once the new rows are complete.
    if (selected)
        m_current = placeOf(*selected);
    // Content shorter than the viewport gives a range of 0 to 0, not a negative one.
    verticalScrollBar()->setRange(0, std::max(0, m_height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(m_cell);
}

int CharacterGrid::rowHeight(const Row &row) const
{
    return row.first < 0 ? m_heading : m_cell;
}

// Finds the first row that starts below y and takes the one before it. With tops 0, 30 and 78, y =
// 50 gives row 1. A y above the content gives row 0 and one below it the last row; callers check
// for empty rows themselves.
int CharacterGrid::rowAt(int y) const
{
    const auto after =
        std::upper_bound(m_rows.begin(), m_rows.end(), y, [](int value, const Row &row) { return value < row.top; });
    return std::max(0, int(after - m_rows.begin()) - 1);
}

std::optional<CharacterGrid::Place> CharacterGrid::placeOf(char32_t character) const
{
    for (size_t block = 0; block < m_blocks.size(); ++block) {
        const std::vector<char32_t> &characters = m_blocks[block].characters;
        // The blocks' ranges do not overlap, so at most one passes this test, and a character
        // missing inside it is nowhere in the face.
        if (characters.empty() || character < characters.front() || character > characters.back())
            continue;
        const auto found = std::lower_bound(characters.begin(), characters.end(), character);
        if (found == characters.end() || *found != character)
            return std::nullopt;
        const int index = int(found - characters.begin());
        // The block's heading, then its rows.
        const auto heading = std::find_if(m_rows.begin(), m_rows.end(),
                                          [&](const Row &row) { return row.block == int(block) && row.first < 0; });
        // With 10 columns and the heading in row 4, the character at index 23 is in row 4 + 1 + 2
        // = 7, column 3.
        return Place{int(heading - m_rows.begin()) + 1 + index / m_columns, index % m_columns};
    }
    return std::nullopt;
}

// Empty for a heading, for the blank space after a block's last character and for anything outside
// the grid, so callers can pass a place without checking it first.
std::optional<char32_t> CharacterGrid::characterIn(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= m_columns)
        return std::nullopt;
    const Row &shown = m_rows[size_t(row)];
    const std::vector<char32_t> &characters = m_blocks[size_t(shown.block)].characters;
    if (shown.first < 0 || shown.first + column >= int(characters.size()))
        return std::nullopt;
    return characters[size_t(shown.first + column)];
}

std::optional<char32_t> CharacterGrid::current() const
{
    return m_current ? characterIn(m_current->row, m_current->column) : std::nullopt;
}

// In viewport coordinates, so it moves with scrolling and may lie out of view; empty for a
// character the face lacks.
QRect CharacterGrid::cellRect(char32_t character) const
{
    const std::optional<Place> place = placeOf(character);
    if (!place)
        return {};
    return QRect(place->column * m_cell, m_rows[size_t(place->row)].top - verticalScrollBar()->value(), m_cell, m_cell);
}

std::optional<char32_t> CharacterGrid::characterAt(QPoint point) const
{
    // A negative x must be refused here: integer division rounds toward zero, so -5 / 48 would
    // count as column 0. An x right of the last column is refused by characterIn.
    if (m_rows.empty() || point.x() < 0)
        return std::nullopt;
    const int y = point.y() + verticalScrollBar()->value();
    if (y < 0 || y >= m_height)
        return std::nullopt;
    return characterIn(rowAt(y), point.x() / m_cell);
}

// A character the face lacks leaves the selection as it was.
bool CharacterGrid::select(char32_t character)
{
    const std::optional<Place> place = placeOf(character);
    if (!place)
        return false;
    setCurrentPlace(*place);
    return true;
}

// The place must be a cell in the current rows, as scrollToRow indexes them unchecked.
// CurrentChanged is emitted even when the same place is chosen again.
void CharacterGrid::setCurrentPlace(Place place)
{
    m_current = place;
    scrollToRow(place.row);
    viewport()->update();
    if (const std::optional<char32_t> character = current()) {
        // A screen reader says what is selected.
        setAccessibleDescription(font_details::characterCaption(*character));
        emit CurrentChanged(*character);
    }
}

// Scrolls no further than needed: a row above the view goes to its top, one below it to its
// bottom. In a viewport 300 pixels high, a 48-pixel row at 500 sets the bar to 248.
void CharacterGrid::scrollToRow(int row)
{
    const Row &shown = m_rows[size_t(row)];
    QScrollBar *bar = verticalScrollBar();
    // A block's first row shows with its heading.
    const int top = shown.first == 0 && row > 0 ? m_rows[size_t(row - 1)].top : shown.top;
    if (top < bar->value())
        bar->setValue(top);
    else if (shown.top + m_cell > bar->value() + viewport()->height())
        bar->setValue(shown.top + m_cell - viewport()->height());
}

// Naming every character is put off until the first search that needs names. The list runs
// parallel to m_all, and setFace empties it.
const std::vector<QString> &CharacterGrid::names()
{
    if (m_names.empty() && !m_all.empty()) {
        m_names.reserve(m_all.size());
        for (const char32_t character : m_all)
            m_names.push_back(font_details::characterName(character));
    }
    return m_names;
}

// Selects the first match for a new text; with next set, the same text moves on to the following
// match, and after the last to the first again. Returns false, with the selection unchanged, when
// nothing matches.
bool CharacterGrid::find(const QString &typed, bool next)
{
    if (typed != m_typed || m_matches.empty()) {
        m_typed = typed;
        m_matches.clear();
        m_match = 0;
        const QString wanted = typed.trimmed().toUpper();
        if (wanted.isEmpty())
            return false;
        const std::optional<font_details::TypedCodePoint> codePoint = font_details::typedCodePoint(wanted);
        // A code point's match goes first. Typing face gives U+FACE, if the face has it, and then
        // names such as WHITE SMILING FACE.
        if (codePoint && placeOf(codePoint->character))
            m_matches.push_back(codePoint->character);
        // A text written with U+ or 0x is not looked for in the names.
        if (!codePoint || !codePoint->only) {
            const std::vector<QString> &named = names();
            for (size_t i = 0; i < m_all.size(); ++i) {
                // The code point's own character can match by name as well, and is not listed
                // twice.
                if (named[i].contains(wanted) && (m_matches.empty() || m_matches.front() != m_all[i]))
                    m_matches.push_back(m_all[i]);
            }
        }
        if (m_matches.empty())
            return false;
        // A new search starts on its first match; without this, asking for the next one would skip
        // it.
        next = false;
    }
    if (next)
        m_match = (m_match + 1) % m_matches.size();
    return select(m_matches[m_match]);
}

void CharacterGrid::copyCurrent()
{
    const std::optional<char32_t> character = current();
    if (!character)
        return;
    // Converted from UTF-32, so a character above U+FFFF reaches the clipboard as a proper
    // surrogate pair.
    const char32_t text[] = {*character};
    QGuiApplication::clipboard()->setText(QString::fromUcs4(text, 1));
    emit Copied(*character);
}

// The pictures and the measured settings go together: the settings carry the look of the first
// glyph measured, and pictures drawn from old ones would keep the old colours.
void CharacterGrid::forgetGlyphs()
{
    m_glyphs.clear();
    m_settingsOf.reset();
}

// Returns the kept picture or draws and keeps a new one. The cache owns the pictures and may drop
// one when another is inserted, so the pointer is to be used before the next call.
const QImage *CharacterGrid::glyph(char32_t character)
{
    if (const QImage *kept = m_glyphs.object(character))
        return kept;
    QElapsedTimer timer;
    timer.start();
    const char32_t text[] = {character};
    fonts::SpecimenLook look = font_details::sampleLook(*this, m_family, GlyphPoints, QString::fromUcs4(text, 1));
    // In a cell's colours, as a view's items are.
    look.foreground = palette().color(QPalette::Text).rgba();
    // Transparent: the glyph is drawn over the cell's colour, selected or not.
    look.background = 0;
    // Three cells each way, 144 pixels for a 48-pixel cell, bounds the picture of a glyph that
    // reaches far out.
    look.clip = QSize(GlyphReach * m_cell, GlyphReach * m_cell);
    QImage drawn;
    // Only the first glyph is measured from the face and the full look; later ones reuse that
    // result with just the text exchanged. Until one measurement succeeds, each glyph is measured
    // in full.
    const auto measured =
        m_settingsOf ? fonts::remeasureSpecimen(*m_settingsOf, look.text) : fonts::measureSpecimen(m_face, look);
    if (measured) {
        if (!m_settingsOf)
            m_settingsOf = measured;
        drawn = fonts::drawSpecimen(*measured);
    }
    ++m_drawn;
    m_drawing += timer.nsecsElapsed();
    // A failed measurement is kept as a null image, so it is not tried again at each paint;
    // paintEvent leaves such a cell blank.
    auto *kept = new QImage(std::move(drawn));
    m_glyphs.insert(character, kept);
    return kept;
}

void CharacterGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QPalette colours = palette();
    painter.fillRect(viewport()->rect(), colours.color(QPalette::Base));
    if (m_rows.empty())
        return;
    QFont bold = font();
    bold.setBold(true);
    const int scrolled = verticalScrollBar()->value();
    const std::optional<char32_t> selected = current();
    const QColor lines = colours.color(QPalette::Mid);
    // Starts at the row that covers the top of the view and stops at the first one below it, so
    // glyphs are drawn only for rows in sight.
    for (int row = rowAt(scrolled); row < int(m_rows.size()); ++row) {
        const Row &shown = m_rows[size_t(row)];
        const int top = shown.top - scrolled;
        if (top >= viewport()->height())
            break;
        const font_details::CharacterBlock &block = m_blocks[size_t(shown.block)];
        if (shown.first < 0) {
            painter.setFont(bold);
            painter.setPen(colours.color(QPalette::Text));
            painter.drawText(QRect(HeadingPadding, top, viewport()->width() - 2 * HeadingPadding, m_heading),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, blockHeading(block));
            continue;
        }
        const int end = std::min(shown.first + m_columns, int(block.characters.size()));
        for (int index = shown.first; index < end; ++index) {
            const char32_t character = block.characters[size_t(index)];
            const QRect cell((index - shown.first) * m_cell, top, m_cell, m_cell);
            // The selection stays visible without the keyboard focus, in a quieter colour.
            if (selected == character)
                painter.fillRect(cell, colours.color(hasFocus() ? QPalette::Highlight : QPalette::Midlight));
            painter.setPen(lines);
            // A one-pixel outline reaches one pixel beyond the rectangle given, so this is shrunk
            // to stay in the cell.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            const QImage *picture = glyph(character);
            if (picture->isNull())
                continue;
            // The size in logical pixels, which the cell uses too; the raw size would put the
            // glyph off centre on a high-density screen.
            const QSizeF size = picture->deviceIndependentSize();
            painter.save();
            // Keeps a large glyph off the outline and the neighbouring cells. A picture 144 pixels
            // wide in a 48-pixel cell starts 48 pixels left of it, and only its middle shows.
            painter.setClipRect(cell.adjusted(1, 1, -1, -1));
            painter.drawImage(
                QPointF(cell.left() + (m_cell - size.width()) / 2, cell.top() + (m_cell - size.height()) / 2),
                *picture);
            painter.restore();
        }
    }
}

void CharacterGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    const int scrolled = verticalScrollBar()->value();
    // The inner max guards the division in case a resize comes before any layout has set the cell
    // size.
    const int columns = std::max(1, viewport()->width() / std::max(1, m_cell));
    if (columns != m_columns || m_rows.empty()) {
        // Keeps the row at the top in view as the rows are laid out anew.
        const int shownRow = m_rows.empty() ? 0 : rowAt(scrolled);
        // Read before layOutRows replaces the rows. If index 40 led the top row and there are now
        // 7 columns, its new row starts at index 35 and is scrolled to the top.
        const std::optional<char32_t> atTop = m_rows.empty() ? std::nullopt : characterIn(shownRow, 0);
        layOutRows();
        if (atTop)
            if (const std::optional<Place> place = placeOf(*atTop))
                verticalScrollBar()->setValue(m_rows[size_t(place->row)].top);
    } else {
        // With the same column count the rows still hold, and only the scroll bar depends on the
        // height.
        verticalScrollBar()->setRange(0, std::max(0, m_height - viewport()->height()));
        verticalScrollBar()->setPageStep(viewport()->height());
    }
}

bool CharacterGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // The event's position and cellRect are both in viewport coordinates; only what the tool
        // tip receives is made global.
        const std::optional<char32_t> character = characterAt(help->pos());
        if (!character) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const QRect cell = cellRect(*character);
        toolkit::showPlainToolTip(help->globalPos(), font_details::characterCaption(*character), viewport(),
                                  QRect(viewport()->mapToGlobal(cell.topLeft()), cell.size()));
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// A left click selects the character and copies it at once. On a heading or blank space it changes
// neither the selection nor the clipboard.
void CharacterGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    toolkit::deliver("Characters.Click", [&] {
        const std::optional<char32_t> character = characterAt(event->position().toPoint());
        if (!character)
            return;
        select(*character);
        copyCurrent();
    });
}

void CharacterGrid::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        toolkit::deliver("Characters.Copy", [&] { copyCurrent(); });
        return;
    }
    if (m_all.empty())
        return QAbstractScrollArea::keyPressEvent(event);
    // Moves through the whole face in code point order, across block borders, and stops at either
    // end. With nothing selected, any move goes to the first character.
    const auto flatMove = [&](int by) {
        const std::optional<char32_t> character = current();
        size_t at = 0;
        if (character)
            at = size_t(std::lower_bound(m_all.begin(), m_all.end(), *character) - m_all.begin());
        // Signed arithmetic lets Home and End overshoot: from index 5 of 200, Home gives -195,
        // which is clamped to 0.
        const auto moved = character ? std::clamp<qsizetype>(qsizetype(at) + by, 0, qsizetype(m_all.size()) - 1) : 0;
        select(m_all[size_t(moved)]);
    };
    // Up and down: the cell above or below in the same column, or the
    // last of a shorter row; headings are passed over.
    const auto verticalMove = [&](int by) {
        if (!m_current)
            return flatMove(0);
        int row = m_current->row;
        int steps = std::abs(by);
        const int step = by < 0 ? -1 : 1;
        // Each step is one row of cells. When the rows run out, the move ends at the last row
        // reached, so a page move near an end still goes as far as it can.
        while (steps > 0) {
            int next = row + step;
            while (next >= 0 && next < int(m_rows.size()) && m_rows[size_t(next)].first < 0)
                next += step;
            if (next < 0 || next >= int(m_rows.size()))
                break;
            row = next;
            --steps;
        }
        const Row &shown = m_rows[size_t(row)];
        const int inRow = int(m_blocks[size_t(shown.block)].characters.size()) - shown.first;
        // In a row with 6 characters, column 8 becomes column 5. That becomes the current column,
        // so further moves go on from there.
        setCurrentPlace(Place{row, std::min(m_current->column, std::min(inRow, m_columns) - 1)});
    };
    toolkit::deliver("Characters.Key", [&] {
        // One row less than fits, so a page move keeps some context: 600 pixels and 48-pixel cells
        // give 11 rows.
        const int page = std::max(1, viewport()->height() / m_cell - 1);
        switch (event->key()) {
        case Qt::Key_Left:
            return flatMove(-1);
        case Qt::Key_Right:
            return flatMove(1);
        case Qt::Key_Up:
            return verticalMove(-1);
        case Qt::Key_Down:
            return verticalMove(1);
        case Qt::Key_PageUp:
            return verticalMove(-page);
        case Qt::Key_PageDown:
            return verticalMove(page);
        case Qt::Key_Home:
            return flatMove(-int(m_all.size()));
        case Qt::Key_End:
            return flatMove(int(m_all.size()));
        default:
            event->ignore();
        }
    });
    // Only keys the switch does not know are left ignored and go to the base class; the handled
    // ones must not scroll the view a second time.
    if (!event->isAccepted())
        QAbstractScrollArea::keyPressEvent(event);
}

void CharacterGrid::changeEvent(QEvent *event)
{
    // The glyphs are drawn in the palette's text colour and at the screen's
    // pixel ratio.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ScreenChangeInternal)
        forgetGlyphs();
    QAbstractScrollArea::changeEvent(event);
}
