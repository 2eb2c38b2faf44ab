#pragma once

#include <QWidget>

namespace toolkit {

// A borderless container placed in its window's pixels. Its controls are
// placed in twips relative to it; hiding it hides them.
class Frame : public QWidget {
    Q_OBJECT
public:
    Frame(const QString &name, QWidget *parent);

    int Left() const { return x(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    // Negative sizes are refused.
    void setWidth(int width);
    void setHeight(int height);
    bool Visible() const { return !isHidden(); }
};

} // namespace toolkit
