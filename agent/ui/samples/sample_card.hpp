#pragma once

// A composed sample: a card with a title, a switch row and a lip button, built the way
// the kit's button and switch styles are written. Tests check its frames; tools/ui-look
// renders it.

#include <functional>
#include <vector>

#include "agent/ui/samples/sample_view.hpp"
#include "agent/ui/view.hpp"

namespace ui::samples {

inline const Animation kPressDown = Animation::easeOut(0.09);
inline const Animation kPressUp = Animation::easeOut(0.13);
inline const Animation kSnappy = Animation::spring(0.15, 0.85);

struct SampleCard {
  std::function<void()> onSave;
  bool saveDisabled = false;
  View body(Context& ctx) const;
};

// The layer's own composed samples: the card, text styles, popups, frames of a repeating
// animation and a list scrolled part way.
std::vector<SampleView> sampleViews();

}  // namespace ui::samples
