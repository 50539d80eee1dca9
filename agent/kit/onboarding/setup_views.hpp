#pragma once

// The set-up flow's views: the shield with the mascot standing in it, the permission step
// rows and the ready rows. Each draws exactly the frame or state it is given; the screen keeps
// the time and computes the frames (setup_motion.hpp).
//
//   MVShield{MVSetupMotion::shield(moment, t), EmberStage::spark, true, ember}
//   MVPowerRow{spec, MVSetupMotion::step(moment, 0, reduce, t), false, 18, "Refused", "On"}
//   MVReadyRow{"bolt.fill", "Filter", MVReadyState::working, "Fix", [] {}}

#include <functional>
#include <string>

#include "agent/kit/onboarding/setup_motion.hpp"
#include "agent/kit/stories/story_looks.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

using MVEmberView = std::function<ui::View(const stories::MVEmberLook&)>;

// A decoration: hidden from assistive technologies.
struct MVShield {
  MVShieldFrame frame;
  MarvaneCore::EmberStage stage = MarvaneCore::EmberStage::spark;
  bool seal = false;
  MVEmberView ember;

  static constexpr double width = 134.4;
  static constexpr double height = 159.6;
  static constexpr double scale = 1.4;
  static constexpr double kipWidth = 109.2;
  // The outline in a 24 × 24 box, parsed once.
  static const ui::Path& outline();

  ui::View body(ui::Context& ctx) const;
};

struct MVPowerSpec {
  std::string glyph;
  ui::Color color;
  ui::Color lip;
  std::string title;
  std::string sub;
};

struct MVPowerRow {
  MVPowerSpec spec;
  MVStepFrame frame;
  bool last = false;
  double gap = 0;
  std::string refusedLine;
  std::string onWord;

  ui::View body(ui::Context& ctx) const;
};

enum class MVReadyState { waiting, working, on, failed };

struct MVReadyRow {
  std::string glyph;
  std::string label;
  MVReadyState state = MVReadyState::waiting;
  std::string fix;
  std::function<void()> onFix;

  ui::View body(ui::Context& ctx) const;
};

// The waiting ring and the working dots, 28 × 28 each.
namespace MVStepDot {
ui::View waiting();
ui::View working();
}  // namespace MVStepDot

// A check that pops in once when it comes on screen.
struct MVPoppedCheck {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
