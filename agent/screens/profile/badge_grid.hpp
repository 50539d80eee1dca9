#pragma once

// A person's earned badges in a grid whose column count follows the layout family: each badge
// with its name under it, a button that hands back the badge's id, rippling with the streak
// flame when the screen passes its motion. A phone shows it on a card, a wide page on a
// surface.
//
//   MVBadgeGrid{.items = {{.id = "days-30", .face = MVBadgeDays{"30", "days"},
//                          .rarity = MVBadgeRarity::epic, .name = "30 days",
//                          .spoken = "30 days clean, epic"}},
//               .motion = flame, .onTap = [](const std::string& id) { open(id); }}
//
// Cells are keyed by position: two items with one id both show, and either reports that id.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "agent/kit/challenge/badge.hpp"
#include "agent/screens/profile/flame_motion.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVBadgeGridItem {
  std::string id{};  // handed back on a tap
  MarvaneDesign::MVBadgeFace face = MarvaneDesign::MVBadgeTrophy{};
  MarvaneDesign::MVBadgeRarity rarity = MarvaneDesign::MVBadgeRarity::standard;
  std::string name{};    // under the badge
  std::string spoken{};  // the cell's spoken label and the badge's description
  friend bool operator==(const MVBadgeGridItem&, const MVBadgeGridItem&) = default;
};

struct MVBadgeGrid {
  std::vector<MVBadgeGridItem> items{};
  std::shared_ptr<MVFlameMotion> motion{};  // none: the badges stand still
  std::function<void(const std::string&)> onTap{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
