#pragma once

// The four colour families of the wide pieces that tint a remark or a tag: the callout,
// the cover's tag and the chip. Each names an ink for content, a wash for a callout's
// ground and a tint for a chip's icon square.
//
//   ui::Symbol("lock.fill").foregroundStyle(hueInk(MVWideHue::coral))

#include "agent/ui/color.hpp"

namespace MarvaneDesign {

enum class MVWideHue { brand, sun, coral, leaf };

// Symbols and text in the hue.
const ui::Color& hueInk(MVWideHue hue);
// A callout's ground.
const ui::Color& hueWash(MVWideHue hue);
// A chip's icon square.
const ui::Color& hueTint(MVWideHue hue);

}  // namespace MarvaneDesign
