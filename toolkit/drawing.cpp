/*
 * Copies pixels between images and raw 32-bit buffers whose layout a header describes. GetDIBits
 * fills a buffer from a bitmap; SetDIBitsToDevice paints a buffer onto a device's surface and then
 * has the owner repaint that area. Both return 0 before touching any pixel when the header or
 * pointer does not suit, count scan lines from the top of the picture, and leave the vertical flip
 * to bufferRow.
 */
#include "toolkit/drawing.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace toolkit {

namespace {

bool understood(const BitmapInfoHeader &header, unsigned usage)
{
    return header.biSize == sizeof(BitmapInfoHeader) && header.biBitCount == 32 && header.biPlanes == 1 &&
           header.biCompression == BI_RGB && usage == DIB_RGB_COLORS && header.biWidth > 0 && header.biHeight != 0;
}

int bufferRow(const BitmapInfoHeader &header, int line)
{
    // Bottom-up unless the height is negative.
    const int rows = std::abs(header.biHeight);
    return header.biHeight < 0 ? line : rows - 1 - line;
}

} // namespace

ColorRef toColorRef(const QColor &colour)
{
    const QRgb rgb = colour.rgb();
    // Red goes into the low byte, the reverse of QRgb, and alpha is dropped: opaque red 0xffff0000
    // becomes 0x000000ff.
    return ColorRef(qRed(rgb)) | ColorRef(qGreen(rgb)) << 8 | ColorRef(qBlue(rgb)) << 16;
}

std::array<std::uint8_t, 4> splitColour(ColorRef colour)
{
    return {std::uint8_t(colour & 0xff), std::uint8_t(colour >> 8 & 0xff), std::uint8_t(colour >> 16 & 0xff),
            std::uint8_t(colour >> 24 & 0xff)};
}

DeviceContext::DeviceContext(QWidget &owner, QImage &surface, QPalette::ColorRole background)
    : m_owner(owner)
    , m_surface(surface)
    , m_background(background)
{
}

QColor DeviceContext::backColour() const
{
    return m_owner.palette().color(m_background);
}

void DeviceContext::changed(const QRect &area)
{
    m_owner.update(area);
}

int GetDIBits(DeviceContext &, const QImage &bitmap, unsigned startScan, unsigned scanLines, void *bits,
              const BitmapInfoHeader &header, unsigned usage)
{
    if (!understood(header, usage) || !bits || bitmap.isNull())
        return 0;
    // One fixed format lets each scan line be read as an array of QRgb, whatever format the bitmap
    // has.
    const QImage source = bitmap.convertToFormat(QImage::Format_RGB32);
    const int width = header.biWidth;
    const int rows = std::abs(header.biHeight);
    auto *out = static_cast<std::uint8_t *>(bits);
    int copied = 0;
    // Lines past the header's height are neither copied nor counted: with 10 rows, start 8 and 5
    // lines asked, the result is 2.
    for (unsigned line = startScan; line < startScan + scanLines && int(line) < rows; ++line) {
        const int y = int(line);
        // Four bytes per pixel keep each row a multiple of four bytes long, so rows follow one
        // another without padding.
        std::uint8_t *row = out + std::size_t(bufferRow(header, y)) * width * 4;
        const auto *pixels = y < source.height() ? reinterpret_cast<const QRgb *>(source.constScanLine(y)) : nullptr;
        for (int x = 0; x < width; ++x) {
            // Where the buffer reaches beyond the bitmap, it is filled with black.
            const QRgb p = pixels && x < source.width() ? pixels[x] : 0;
            row[4 * x + 0] = std::uint8_t(qBlue(p));
            row[4 * x + 1] = std::uint8_t(qGreen(p));
            row[4 * x + 2] = std::uint8_t(qRed(p));
            row[4 * x + 3] = 0;
        }
        ++copied;
    }
    return copied;
}

int SetDIBitsToDevice(DeviceContext &dc, int x, int y, unsigned width, unsigned height, int sourceX, int sourceY,
                      unsigned startScan, unsigned scanLines, const void *bits, const BitmapInfoHeader &header,
                      unsigned usage)
{
    if (!understood(header, usage) || !bits)
        return 0;
    const int bufferWidth = header.biWidth;
    const int rows = std::abs(header.biHeight);
    QImage picture(bufferWidth, rows, QImage::Format_RGB32);
    const auto *in = static_cast<const std::uint8_t *>(bits);
    int painted = 0;
    for (unsigned line = startScan; line < startScan + scanLines && int(line) < rows; ++line) {
        const std::uint8_t *row = in + std::size_t(bufferRow(header, int(line))) * bufferWidth * 4;
        auto *pixels = reinterpret_cast<QRgb *>(picture.scanLine(int(line)));
        for (int px = 0; px < bufferWidth; ++px)
            pixels[px] = qRgb(row[4 * px + 2], row[4 * px + 1], row[4 * px + 0]);
        ++painted;
    }
    const QRect target(x, y, int(width), int(height));
    QPainter painter(&dc.surface());
    // Replaces the surface's pixels instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(target.topLeft(), picture, QRect(sourceX, sourceY, int(width), int(height)));
    painter.end();
    dc.changed(target);
    return painted;
}

ColorRef GetBkColor(const DeviceContext &dc)
{
    return toColorRef(dc.backColour());
}

} // namespace toolkit
