#pragma once

// The warm strip the challenge page shows while the device is offline: the no-network symbol
// beside words that wrap.
//
//   MVOfflineStrip{.text = "You're offline. Your check-ins will send when you're back."}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVOfflineStrip {
  std::string text{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
