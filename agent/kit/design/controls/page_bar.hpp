#pragma once

// Two layout pieces: the bar at the top of a page (a centred title in the display face,
// an optional one-line subtitle, a trailing slot balanced by a 44-point empty slot on the
// leading side) and a column whose weighted children share the height left over.
//
//   MVPageBar{.title = "Protection", .sub = "On since Monday", .end = closeButton}
//   MVWeightedColumn({header, mvWeight(list, 1), footer, mvWeight(notes, 3)})

#include <optional>
#include <string>
#include <vector>

#include "agent/ui/layout.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVPageBar {
  std::string title;  // shown as given
  std::optional<std::string> sub{};
  ui::View end{};

  ui::View body(ui::Context& ctx) const;
};

// A child's weight in an MVWeightedColumn: 0 (the default) keeps its natural height,
// a positive weight takes that share of the height left over.
struct MVWeightKey {
  using Value = double;
  static Value defaultValue() { return 0; }
};
ui::View mvWeight(ui::View view, double weight);

// Children top to bottom, without spacing: fixed ones at their natural height, weighted
// ones sharing the rest in proportion to their weights.
struct MVWeightedColumnLayout final : ui::Layout {
  ui::Size sizeThatFits(ui::ProposedSize proposal,
                        const ui::LayoutSubviews& subviews) const override;
  void placeSubviews(ui::Rect bounds, ui::ProposedSize proposal,
                     const ui::LayoutSubviews& subviews) const override;
};
ui::View MVWeightedColumn(std::vector<ui::View> children);

}  // namespace MarvaneDesign
