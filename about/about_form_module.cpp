#include "about/about_form_module.h"

#include "toolkit/form.h"
#include "toolkit/picture_box.h"
#include "toolkit/shell.h"
#include "toolkit/units.h"

#include <algorithm>
#include <vector>

namespace AboutFormModule {

std::uint8_t tintChannel(std::uint8_t sourceRed, std::uint8_t background, std::uint8_t ink)
{
    // Ink weight: 0 for white, 1 for black. The mix of two bytes always
    // lies within 0..255.
    const double a = 1.0 - sourceRed / 255.0;
    return std::uint8_t(toolkit::roundHalfEven((1.0 - a) * background + a * ink));
}

void TintSignature(toolkit::Form &window)
{
    auto &picture = window.control<toolkit::PictureBox>(QStringLiteral("Signature"));
    const int W = int(toolkit::roundHalfEven(picture.Width()));
    const int H = int(toolkit::roundHalfEven(picture.Height()));
    // The rounded area can fall short of W x H for a fractional size; the
    // buffer always holds every line that GetDIBits writes.
    const auto area = std::size_t(std::max(W, 0)) * std::size_t(std::max(H, 0));
    const auto n = std::min(area, std::size_t(toolkit::roundHalfEven(picture.Width() * picture.Height())));
    // One entry per pixel, top row first; bytes blue, green, red, reserved.
    std::vector<std::uint32_t> pixels(area);
    toolkit::BitmapInfoHeader header;
    header.biWidth = W;
    header.biHeight = -H;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = toolkit::BI_RGB;
    header.biSizeImage = std::uint32_t(W) * std::uint32_t(H) * 4;

    toolkit::GetDIBits(picture.hDC(), picture.Image(), 0, unsigned(H), pixels.data(), header, toolkit::DIB_RGB_COLORS);

    const auto bg = toolkit::splitColour(toolkit::GetBkColor(window.hDC()));
    const auto ink = toolkit::splitColour(InkColour);
    auto *bytes = reinterpret_cast<std::uint8_t *>(pixels.data());
    for (std::size_t k = 0; k < n; ++k) {
        std::uint8_t *pixel = bytes + 4 * k;
        const std::uint8_t red = pixel[2];
        // Buffer bytes run blue, green, red; colour bytes red, green, blue.
        pixel[0] = tintChannel(red, bg[2], ink[2]);
        pixel[1] = tintChannel(red, bg[1], ink[1]);
        pixel[2] = tintChannel(red, bg[0], ink[0]);
    }

    toolkit::SetDIBitsToDevice(window.hDC(), int(toolkit::roundHalfEven(picture.Left())),
                               int(toolkit::roundHalfEven(picture.Top())), unsigned(W), unsigned(H), 0, 0, 0,
                               unsigned(H), pixels.data(), header, toolkit::DIB_RGB_COLORS);
    window.Refresh();
}

void OpenLink(const QString &address)
{
    toolkit::ShellExecute(nullptr, QStringLiteral("open"), address, QString(), QString(), toolkit::SW_SHOWDEFAULT);
}

} // namespace AboutFormModule
