#pragma once

// A composed sample: a card with a title, a switch row and a lip button, built the way
// the kit's button and switch styles are written. Tests check its frames; tools/ui-look
// renders it.

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"
#include "agent/ui/view_host.hpp"

namespace ui::samples {

inline const Animation kPressDown = Animation::easeOut(0.09);
inline const Animation kPressUp = Animation::easeOut(0.13);
inline const Animation kSnappy = Animation::spring(0.15, 0.85);

struct SampleCard {
  std::function<void()> onSave;
  bool saveDisabled = false;
  View body(Context& ctx) const;
};

// The views tools/ui-look can render, by name, with the size they are shown at.
struct SampleView {
  std::string name;
  Size size;
  std::function<View()> make;
  // A sample caught part way through an animated change: `change` writes the state the
  // animation follows after the first frame, and the frame shown is `at` seconds in.
  std::function<void()> change{};
  double at = 0;
  // Works the views once they are laid out (scrolls them, say) before the picture is taken.
  std::function<void(ViewHost&)> settle{};
};
std::vector<SampleView> sampleViews();

}  // namespace ui::samples
