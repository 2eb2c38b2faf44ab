#pragma once

#include <QWheelEvent>
#include <QWidget>

namespace toolkit {

// A borderless container placed in its window's pixels. Its controls are
// placed in twips relative to it; hiding it hides them. Wheel is raised for
// a turn of the wheel over it or over a control in it that does not take
// the wheel itself.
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

signals:
    void Wheel(const QWheelEvent &turn);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

} // namespace toolkit
