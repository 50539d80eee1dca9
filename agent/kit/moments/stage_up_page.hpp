#pragma once

// The page that celebrates the mascot growing a stage: a choreographed show of about four and
// a half seconds (pop in, hop, crouch while motes gather, jump and grow, land; the words land
// one after another, the button last), with a rumble in step. Reduce motion shows a calm
// cross-fade and one success haptic instead; `frozenAt` shows the show still at a time.
//
//   MVStageUp{.eyebrow = "New stage", .title = "Sprout!", .line = "…", .button = "Continue",
//             .onButton = next, .ember = [](const MVStageUpBeat& b) { return Ember{b}; }}
//
// Its clock is the motion clock, capped at 4500 ms; the rumble plays on the haptic system the
// environment hands down (mvHaptics) and stops when the page leaves the screen.

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/moments/stage_up_timeline.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVStageUp {
  std::string eyebrow;
  std::string title;
  std::string line;
  std::string button;
  std::function<void()> onButton;
  std::optional<double> frozenAt{};  // ms
  std::function<ui::View(const MVStageUpBeat&)> ember;

  static constexpr double end = 4500;  // the clock stops here

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
