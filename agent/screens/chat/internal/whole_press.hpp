#pragma once

// A press target over the whole rectangle of a view, its empty margins included, also where
// the view sits on a background: an empty part of a framed view lets a pointer through to a
// background behind it, so the rectangle gets a clear drawing of its own.
//
//   ui::Button(face.frame({.minWidth = 196}).modifier(internal::wholePress()), act)

#include "agent/ui/view.hpp"

namespace MarvaneChat::internal {

inline ui::ViewModifier wholePress() {
  return ui::ViewModifier([](const ui::View& face) {
    return face.background(ui::fill(ui::Rectangle(), ui::Color::clear()))
        .contentShape(ui::Rectangle());
  });
}

}  // namespace MarvaneChat::internal
