#pragma once

// The rounded face the desktop reply box and reply note share: the surface behind, the content
// clipped to an 18-point rounded rectangle, a hairline edge over it, and a soft shadow under it
// when raised.
//
//   mvWideThreadBoxFace(fieldRow, MVWideThreadBoxRaise::raised)

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

enum class MVWideThreadBoxRaise : bool { flat, raised };

ui::View mvWideThreadBoxFace(ui::View content, MVWideThreadBoxRaise raise);

}  // namespace MarvaneWideThreads
