#pragma once

// A person's figures as tiles in a row of equal height: each an icon tile, a large value and a
// label, on a lipped surface card.
//
//   MVProfileStats{.content = {MVProfileStat{.systemImage = "flame", .hue = Hue::sun,
//                                            .value = "41", .label = "day streak"}, ...}}

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/design/controls/card.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVProfileStat {
  std::string systemImage{};
  MarvaneDesign::MVIconTile::Hue hue = MarvaneDesign::MVIconTile::Hue::brand;
  std::string value{};
  std::string label{};
  std::optional<ui::Color> labelInk{};  // none: the third text colour

  ui::View body(ui::Context& ctx) const;
};

// The row: tiles 12 apart, all as tall as the tallest.
ui::View mvProfileStats(std::vector<ui::View> tiles);

}  // namespace MarvaneProfile
