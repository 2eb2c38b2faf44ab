#pragma once

#include "fonts/renderer/compositing.h"
#include "fonts/renderer/label_layout.h"
#include "fonts/renderer/sized_face.h"
#include "fonts/specimen_renderer.h"

namespace fonts::renderer {

// The glyphs drawn by FreeType at their places and composited (compositing.h).

// The laid-out text painted on a canvas of `width` by `height` device
// pixels, filled with the look's background.
Canvas paint(const SizedFace &sized, const Layout &layout, const SpecimenLook &look, int width, int height);

} // namespace fonts::renderer
