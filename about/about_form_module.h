#pragma once

#include "toolkit/drawing.h"

#include <QString>

namespace toolkit {
class Form;
}

// Drawing and link opening for the About window. They reach the window
// only through the window object they are given.
namespace AboutFormModule {

// The signature's ink: a fixed green.
inline constexpr toolkit::ColorRef InkColour = 0x067906;

// One channel of a tinted pixel: the source's red byte is its grey level;
// black becomes ink, white the background, in between a mix of the two.
std::uint8_t tintChannel(std::uint8_t sourceRed, std::uint8_t background, std::uint8_t ink);

// Paints the window's hidden "Signature" picture onto its persistent
// surface at the picture's place, as ink on the window's background.
void TintSignature(toolkit::Form &window);

// Opens an address in the desktop's default handler.
void OpenLink(const QString &address);

} // namespace AboutFormModule
