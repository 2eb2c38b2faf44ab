#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>

#include <array>
#include <cstddef>
#include <cstdint>

class QWidget;

namespace toolkit {

// A colour as 0x00bbggrr.
using ColorRef = std::uint32_t;
ColorRef toColorRef(const QColor &colour);

// The bytes of a colour in memory order: red, green, blue, reserved.
std::array<std::uint8_t, 4> splitColour(ColorRef colour);

// The header that describes a device-independent pixel buffer. Only
// 32-bit uncompressed buffers are understood: one entry per pixel, its
// bytes blue, green, red, reserved. A negative height runs top row first.
struct BitmapInfoHeader {
    std::uint32_t biSize = sizeof(BitmapInfoHeader);
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 32;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

inline constexpr std::uint32_t BI_RGB = 0;
inline constexpr unsigned DIB_RGB_COLORS = 0;

// Where drawing goes: a window's persistent image, or a picture box's
// picture. Its background colour is its owner's, read when asked.
class DeviceContext {
public:
    DeviceContext(QWidget &owner, QImage &surface, QPalette::ColorRole background);

    QImage &surface() { return m_surface; }
    QColor backColour() const;
    // Tells the owner that a part of its surface changed.
    void changed(const QRect &area);

private:
    QWidget &m_owner;
    QImage &m_surface;
    QPalette::ColorRole m_background;
};

// Copies scan lines of a bitmap into a 32-bit buffer laid out as the header
// says; returns the number of lines copied, 0 for a header it cannot fill.
int GetDIBits(DeviceContext &dc, const QImage &bitmap, unsigned startScan, unsigned scanLines, void *bits,
              const BitmapInfoHeader &header, unsigned usage);

// Paints a 32-bit buffer onto the device at (x, y); returns the lines painted.
int SetDIBitsToDevice(DeviceContext &dc, int x, int y, unsigned width, unsigned height, int sourceX, int sourceY,
                      unsigned startScan, unsigned scanLines, const void *bits, const BitmapInfoHeader &header,
                      unsigned usage);

ColorRef GetBkColor(const DeviceContext &dc);

} // namespace toolkit
