#pragma once

// A titled box of summary rows: each row a small coloured symbol square, a name and a value
// at its trailing end, thin rules between rows.
//
//   ui::View(MVWideSummary{.title = "This week", .content = {
//       ui::View(MVWideSummaryRow{.name = "Sites blocked", .systemImage = "shield.fill",
//                                 .hue = MVIconTile::Hue::brand,
//                                 .value = ui::View(MVWideSummaryValue{"142"})})}})

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/design/controls/card.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVWideSummaryMetrics {
inline constexpr double rowHeight = 48;
inline constexpr double ruleInset = 54;  // 14 + 28 + 12: where the names begin
}  // namespace MVWideSummaryMetrics

struct MVWideSummary {
  std::optional<std::string> title{};
  std::vector<ui::View> content{};

  ui::View body(ui::Context& ctx) const;
};

struct MVWideSummaryRow {
  std::string name;
  std::string systemImage;
  MVIconTile::Hue hue = MVIconTile::Hue::brand;
  ui::View value{};

  ui::View body(ui::Context& ctx) const;
};

struct MVWideSummaryValue {
  std::string text;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
