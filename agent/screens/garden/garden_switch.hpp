#pragma once

// The garden's segmented switch: a tinted track with one labelled segment per choice and a
// light thumb that slides under the chosen one. The caller owns the choice: a tap on another
// segment calls `onSelect` with its index; the chosen one does nothing.
//
//   MVGardenSwitch{.labels = {"Mine", "Everyone"}, .selected = view,
//                  .onSelect = [&](int i) { view = i; }}

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenSwitch {
  std::vector<std::string> labels;
  int selected = 0;  // not held within the labels: outside them the thumb stands off the track
  std::function<void(int)> onSelect{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
