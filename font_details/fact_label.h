#pragma once

#include <QLabel>

#include <array>

// A label of the details window: plain text that wraps, whose height for a
// width is worked out once for each text, font and width. Qt's label lays
// its text out anew whenever it is asked, and a window of hundreds of
// wrapped labels in a scroll area asks each of them again at every change
// of its layout. Its wrapping, margins and indent are set before it is
// first laid out, and stay.
class FactLabel : public QLabel {
    Q_OBJECT
public:
    explicit FactLabel(const QString &text = QString());

    // Hides QLabel::setText, which is not virtual, so that the heights
    // worked out for the old text are forgotten; called through a QLabel
    // pointer, Qt's own runs and they are kept.
    void setText(const QString &text);

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void forgetHeights();

    // The last few widths asked about, and their heights; a width of -1 is
    // none.
    struct Height {
        int width = -1;
        int height = 0;
    };
    mutable std::array<Height, 4> m_heights;
    mutable size_t m_next = 0;
};
