#pragma once

// The round bell that turns a community's new-thread notifications on or off: a filled brand
// disc with the ringing bell when on, a plain one when off. The caller words the label by state
// and flips `on` when it is pressed.
//
//   MVCommunityBell{.on = notify, .label = "New-thread notifications on", .action = flip}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVCommunityBell {
  bool on = false;
  std::string label;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
