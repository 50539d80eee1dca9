#pragma once

// A selectable desktop row for picking a reason: tinted, outlined in the brand colour and
// ending in a check when on. It never changes `on` itself; a click only runs `action`.
//
//   MVWideReasonChip{.systemImage = "moon", .title = "Bored", .on = picked == bored,
//                    .action = [&] { picked = bored; }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideReasonChip {
  std::string systemImage{};
  std::string title{};
  bool on = false;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
