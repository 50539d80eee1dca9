#pragma once

// The round plus or minus key of the create flow. A tap is one step; held, it repeats after
// 0.4 s, every 0.09 s, and every 0.045 s from its eleventh repeat, until it is let go or
// disabled. A disabled key refuses presses and tells its caller a limit was reached. The key
// knows nothing of the value it changes: it reports steps (true for a repeated one) and
// refusals, and plays its own tick and error only when asked to.
//
//   MVRoundStepKey{.icon = MVChallengeIcon::plus, .label = "More days", .enabled = canMore,
//                  .onStep = [](bool repeat) { ... }, .onLimit = [] { ... }}
//   MVRoundStepKey::simple("plus", "More", canMore, 44, [] { ... })

#include <functional>
#include <string>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVRoundStepKey {
  MarvaneDesign::MVChallengeIcon icon = MarvaneDesign::MVChallengeIcon::plus;
  std::string label{};
  bool enabled = true;
  double size = 48;  // the key's square and its circle
  double iconSize = 22;
  bool ringWhenOff = true;
  bool ownHaptics = false;
  std::function<void(bool)> onStep{};  // false: a press's first step or an activation
  std::function<void()> onLimit{};

  // The short form: the glyph from a symbol name ("minus" anywhere in it, else plus), sizes
  // from the key's size, its own haptics, and an action that ignores which step it is.
  static MVRoundStepKey simple(const std::string& symbol, std::string label, bool enabled,
                               double size, std::function<void()> action);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
