#pragma once

#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace ui {

// A popover a view presents, for the window host to show beside `anchor` (host points)
// until the view stops presenting it or the host sets `isPresented` to false.
struct Presentation {
  Rect anchor;
  View content;
  Binding<bool> isPresented;
};

}  // namespace ui
