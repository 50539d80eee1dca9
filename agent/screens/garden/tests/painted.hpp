#pragma once

// What a frame painted, read back from its display list by colour, for the garden's tests.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "agent/ui/testing/harness.hpp"

namespace MarvaneGarden::testkit {

// The plain colours of a frame's fills and strokes, as "#RRGGBB" (opacity aside).
struct Painted {
  std::multiset<std::string> fills, strokes;
  explicit Painted(ui::Harness& h);
};

// The opacity every fill of `hex` ("#RRGGBB") was drawn at: its paint's under the groups
// open around it, in drawing order; a picture's fills count once for each stamp of it, faded
// by the stamp.
std::vector<double> fillOpacities(ui::Harness& h, std::string_view hex);

// The boxes of the strokes of `hex`, in the window's coordinates.
std::vector<ui::Rect> strokeBoxes(ui::Harness& h, std::string_view hex);

}  // namespace MarvaneGarden::testkit
