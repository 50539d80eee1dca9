#pragma once

// The pieces of a wide menu panel: a fixed-width scrolling panel, small upper-cased section
// heads with an optional link, choice rows (a lead, one or two lines, a check mark when
// picked, a trailing slot outside the clickable part, a hover fill) and hairline dividers.
//
//   ui::View(MVWideMenuList{.content = {
//       ui::View(MVWideMenuHead{.title = "Profiles", .link = "Edit", .onLink = edit}),
//       ui::View(MVWideMenuRow{.title = "Focus", .picked = true, .action = pick}),
//       MVWideMenuDivider()}})

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVWideMenuMetrics {
inline constexpr double width = 392;
inline constexpr double maxHeight = 520;
}  // namespace MVWideMenuMetrics

struct MVWideMenuList {
  std::vector<ui::View> content{};

  ui::View body(ui::Context& ctx) const;
};

struct MVWideMenuHead {
  std::string title;
  std::optional<std::string> link{};
  std::function<void()> onLink{};

  ui::View body(ui::Context& ctx) const;
};

struct MVWideMenuRow {
  std::string title;
  std::optional<std::string> line{};
  bool picked = false;
  bool lit = false;  // highlighted by its owner: looks hovered
  std::function<void()> action{};
  ui::View lead{};
  ui::View trail{};

  ui::View body(ui::Context& ctx) const;
};

ui::View MVWideMenuDivider();

}  // namespace MarvaneDesign
