#pragma once

// The urge room's small timer: a 14-point progress ring and one line of words in a capsule;
// once released it shows a full ring with a check and its done words, and presses run
// `onDone`.
//
//   MVWideTimerChip{.text = "4:12 left", .fraction = 0.3, .released = false,
//                   .doneText = "You made it", .onDone = leave}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideTimerChip {
  std::string text{};
  double fraction = 0;
  bool released = false;
  std::string doneText{};
  std::function<void()> onDone{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
