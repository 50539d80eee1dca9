#pragma once

// The head of a community's desktop page: its large tile, its name and member line (read as one
// heading), an introduction of at most 620 points' width, the caller's actions in a row and the
// caller's view at the end of the title row.
//
//   MVWideCommunityHead{.icon = MVThreadIcon::moon, .name = "Sleep", .members = "2,104 members",
//                       .intro = "Nights, naps and the hour before bed.",
//                       .actions = ui::HStack({.spacing = 8}, {follow, share}),
//                       .trailing = ui::View(chip)}

#include <optional>
#include <string>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

namespace MVWideCommunityHeadMetrics {
inline constexpr double introWidth = 620;
}  // namespace MVWideCommunityHeadMetrics

struct MVWideCommunityHead {
  MarvaneDesign::MVThreadIcon icon = MarvaneDesign::MVThreadIcon::people;
  std::string name;
  std::optional<std::string> members{};
  std::optional<std::string> intro{};  // not shown when empty
  ui::View actions{};
  ui::View trailing{};

  // What the title block is read as: the name, and the member line after a comma.
  std::string spokenTitle() const;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
