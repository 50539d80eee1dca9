#pragma once

// The band under a community page's bar: the community's tile, its short introduction and,
// where the caller offers it, the new-thread bell at the trailing edge. Its tint reaches far up
// behind it, so a flat bar above and the banner read as one band (a container that shows them
// clips the pair).
//
//   MVCommunityBanner{.icon = MVThreadIcon::moon, .line = "Nights and naps",
//                     .bell = MVCommunityBell{.on = notify, .label = label, .action = flip}}

#include <optional>
#include <string>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/screens/community/community_bell.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVCommunityBanner {
  MarvaneDesign::MVThreadIcon icon = MarvaneDesign::MVThreadIcon::people;
  std::optional<std::string> line{};  // none or empty: no words
  std::optional<MVCommunityBell> bell{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
