#include "toolkit/colours.h"

namespace toolkit {

QPalette::ColorRole paletteRole(SystemColour colour)
{
    switch (colour) {
    case SystemColour::ButtonFace:
        // The face of dialogs and buttons: a window's own background.
        return QPalette::Window;
    case SystemColour::Highlight:
        return QPalette::Highlight;
    case SystemColour::Window:
        // The background of text and list controls.
        return QPalette::Base;
    case SystemColour::WindowText:
        return QPalette::Text;
    }
    return QPalette::Window;
}

} // namespace toolkit
