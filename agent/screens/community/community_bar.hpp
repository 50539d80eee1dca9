#pragma once

// The bar of a community's page in the threads: back, the community's name over its member
// count, and the caller's trailing controls (share, join). Flat on the banner's tint, or raised:
// frosted with a hairline, as the caller decides (once the page scrolls under it). The name is
// cut before the controls give way; assistive technologies read `heading` for it.
//
//   MVCommunityBar{.name = "Sleep", .members = "2.3k members", .heading = "Sleep, 2.3k members",
//                  .backLabel = "Back", .raised = scrolled, .onBack = back, .trailing = controls}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVCommunityBar {
  std::string name;
  std::optional<std::string> members{};
  std::string heading;
  std::string backLabel;
  bool raised = false;
  std::function<void()> onBack{};
  ui::View trailing{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
