#pragma once

// Named coordinate spaces and reports of a view's geometry after layout.
//
//   strip.modifier(ui::coordinateSpace("dayStrip"));  // around the views that ask
//   ...
//   node.modifier(ui::onGeometryChange<ui::Rect>(
//       [](const ui::GeometryProxy& g) { return g.frame("dayStrip"); },
//       [placed](const ui::Rect& r) { placed.set(r); }));
//
// A frame in a space is measured from the top-left corner of the nearest view around it
// that opened a space of that name, and moves with the offsets between them (as what they
// draw does). A report runs after layout, the first time and whenever its value changes;
// it may write state: the views are built and laid out again, and a report that keeps
// changing what it reports stops after a few passes of one update.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "agent/ui/view.hpp"

namespace ui {

// Names the views inside this one a coordinate space whose origin is this view's corner.
ViewModifier coordinateSpace(std::string name);

// The frame of `node` in the space named `space` around it, or in the window's when there
// is none of that name (an empty name is the window's).
Rect frameInSpace(const Node& node, std::string_view space);

namespace internal {
ViewModifier onGeometryChangeErased(std::function<ErasedValue(const GeometryProxy&)> of,
                                    std::function<void(const void*)> action);
}

// Runs `action` with `of`'s value of this view's geometry after each layout in which it
// changed (and after the first).
template <class T>
ViewModifier onGeometryChange(std::function<T(const GeometryProxy&)> of,
                              std::function<void(const T&)> action) {
  return internal::onGeometryChangeErased(
      [of = std::move(of)](const GeometryProxy& g) { return ErasedValue::of(of(g)); },
      [action = std::move(action)](const void* v) { action(*static_cast<const T*>(v)); });
}

}  // namespace ui
