#pragma once

#include "font_details/character_blocks.h"
#include "fonts/specimen_face.h"
#include "fonts/specimen_renderer.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QImage>

#include <vector>

// Every character of a face, block by block under a heading with its count
// ("Cyrillic: 96 of 256"), each drawn by the specimen renderer in the face.
// A face can map tens of thousands of characters: only the rows in view
// are painted, and a glyph is drawn when its cell first shows and kept in
// a bounded cache. A character's tooltip gives its code point and name; a
// click or Ctrl+C copies it; the arrow keys move the selection.
class CharacterGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CharacterGrid(QWidget *parent = nullptr);

    // Shows the face's characters (from its pattern's character set), drawn
    // as `family` (the name fontconfig's rules are asked for).
    void setFace(const fonts::SpecimenFace &face, const QString &family);

    const std::vector<font_details::CharacterBlock> &blocks() const { return m_blocks; }
    // The selected character; none before one is chosen.
    std::optional<char32_t> current() const;
    // Selects a character of the face and scrolls to it; false for one it
    // does not have.
    bool select(char32_t character);
    // The character's cell in the viewport's coordinates, where it is laid
    // out (maybe out of view); empty for one the face does not have.
    QRect cellRect(char32_t character) const;
    // The character whose cell is at the point of the viewport.
    std::optional<char32_t> characterAt(QPoint point) const;

    // Selects the first character that the text finds (a code point, or a
    // part of the name, case aside) or, with `next`, the one after the
    // selection, from the start again after the last. False when none.
    bool find(const QString &typed, bool next);
    // How many characters the text finds.
    int matchCount() const { return int(m_matches.size()); }

    // Glyphs drawn so far and the time that took, for the benchmark.
    qint64 glyphsDrawn() const { return m_drawn; }
    qint64 drawingNanoseconds() const { return m_drawing; }

signals:
    // A character was copied to the clipboard.
    void Copied(char32_t character);
    void CurrentChanged(char32_t character);

protected:
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A heading (first < 0) or a row of a block's cells from `first`.
    struct Row {
        int block = 0;
        int first = -1;
        int top = 0;
    };
    struct Place {
        int row = 0;
        int column = 0;
    };

    void layOutRows();
    int rowHeight(const Row &row) const;
    int rowAt(int y) const;
    std::optional<Place> placeOf(char32_t character) const;
    std::optional<char32_t> characterIn(int row, int column) const;
    void setCurrentPlace(Place place);
    void scrollToRow(int row);
    void copyCurrent();
    // The glyph as the renderer draws it, from the cache or drawn now.
    const QImage *glyph(char32_t character);
    // Drops the glyphs drawn, for a face, colours or pixel ratio of another.
    void forgetGlyphs();
    const std::vector<QString> &names();

    fonts::SpecimenFace m_face;
    QString m_family;
    std::vector<font_details::CharacterBlock> m_blocks;
    std::vector<Row> m_rows;
    int m_columns = 1;
    int m_cell = 1;
    int m_heading = 1;
    int m_height = 0;
    std::optional<Place> m_current;
    QCache<char32_t, QImage> m_glyphs;
    // The first glyph measured in the face at the grid's size and colours,
    // whose settings the others take; null until then and when they change.
    std::shared_ptr<const fonts::MeasuredSpecimen> m_settingsOf;
    qint64 m_drawn = 0;
    qint64 m_drawing = 0;
    // Every character in order, and their names in upper case, made on the
    // first search by name.
    std::vector<char32_t> m_all;
    std::vector<QString> m_names;
    QString m_typed;
    std::vector<char32_t> m_matches;
    size_t m_match = 0;
};
