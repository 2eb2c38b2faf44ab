#pragma once

#include "toolkit/drawing.h"

#include <QWidget>

namespace toolkit {

// Holds a picture decoded by Qt. With AutoSize it takes the picture's
// exact size, so Width and Height in a pixel-scaled window are the
// picture's size in pixels.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(const QString &name, QWidget *parent);

    void setPicture(const QImage &picture);
    const QImage &Image() const { return m_picture; }
    DeviceContext &hDC() { return m_dc; }

    void setAutoSize(bool autoSize);
    double Left() const { return x(); }
    double Top() const { return y(); }
    double Width() const { return width(); }
    double Height() const { return height(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    DeviceContext m_dc;
    bool m_autoSize = false;
};

} // namespace toolkit
