#pragma once

#include <QPalette>

namespace toolkit {

// The colours a control takes from the desktop's scheme. A control keeps
// the role, not its value, so it follows the palette when it changes.
enum class SystemColour { ButtonFace, Highlight, Window, WindowText };
QPalette::ColorRole paletteRole(SystemColour colour);

} // namespace toolkit
