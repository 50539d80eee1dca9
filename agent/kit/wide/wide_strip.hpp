#pragma once

// A row of small pressable cards that scrolls sideways when it does not fit. A card: a lead
// view, a title, an optional second line and a down chevron when it opens something; lit
// is its chosen look.
//
//   ui::View(MVWideStrip{.content = {
//       ui::View(MVWideStripCard{.title = "Evenings", .line = "3 rules", .lit = true,
//                                .action = pick, .lead = icon})}})

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVWideStripMetrics {
inline constexpr double height = 52;
inline constexpr double radius = 14;
inline constexpr double leadSide = 30;
inline constexpr double textWidth = 200;
inline constexpr double gap = 10;
}  // namespace MVWideStripMetrics

struct MVWideStrip {
  std::vector<ui::View> content{};

  ui::View body(ui::Context& ctx) const;
};

struct MVWideStripCard {
  std::string title;
  std::optional<std::string> line{};
  bool lit = false;
  bool opens = false;
  std::function<void()> action{};
  ui::View lead{};

  // The title, with " · " and the line when there is one.
  std::string tooltip() const { return line ? title + " \u00b7 " + *line : title; }

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
