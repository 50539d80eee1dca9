#pragma once

// Frames of an animation that repeats for ever, side by side: a dot that breathes (grows
// and brightens, then shrinks and dims when it reverses; starts over when it does not),
// sampled every 0.3 seconds. tools/ui-look renders it.

#include "agent/ui/view.hpp"

namespace ui::samples {

View repeatForeverFrames();

}  // namespace ui::samples
