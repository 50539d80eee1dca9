#pragma once

// Layers placed at points of a row by layout, not by offsets: an offset moves only what a view
// draws, while pointers and assistive technologies find a view where its layout put it, so a
// pressable view placed by an offset could not be pressed where it is seen. A layer with a
// point stands at its ideal size with its top-left corner on that point; a layer without one
// fills the whole space. The space is what is offered (10 points along an axis offered nothing
// definite); placements are left to right, and mirrored under a right-to-left direction.
//
//   placedLayers({MVTrailSegments{...}, placedAt(stone, {x - hw, c - hh})})
//
// Pointers reach only into the topmost layer whose frame holds them, so a layer that fills the
// space lies under the pressable ones, or takes no pointers.

#include <optional>
#include <utility>
#include <vector>

#include "agent/ui/layout.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail::internal {

struct PlacedOrigin {
  using Value = std::optional<ui::Point>;
  static Value defaultValue() { return std::nullopt; }
};

struct PlacedLayers final : ui::Layout {
  ui::Size sizeThatFits(ui::ProposedSize proposal, const ui::LayoutSubviews&) const override {
    return proposal.replacingUnspecified();
  }
  void placeSubviews(ui::Rect bounds, ui::ProposedSize,
                     const ui::LayoutSubviews& layers) const override {
    for (const ui::LayoutSubview& layer : layers) {
      if (const auto at = layer.value<PlacedOrigin>())
        layer.place({bounds.x + at->x, bounds.y + at->y});
      else
        layer.place({bounds.x, bounds.y}, ui::UnitPoint::topLeading(),
                    ui::ProposedSize::exactly(bounds.size()));
    }
  }
};

inline ui::View placedAt(const ui::View& layer, ui::Point at) {
  return layer.layoutValue<PlacedOrigin>(at);
}

inline ui::View placedLayers(std::vector<ui::View> layers) {
  return ui::LayoutView(PlacedLayers{}, std::move(layers));
}

}  // namespace MarvaneTrail::internal
