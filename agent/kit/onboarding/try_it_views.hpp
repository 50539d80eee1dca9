#pragma once

// The try-it scenes and the streak clock. The scenes draw the frame of the scene time their
// caller hands them (usually an MVMoment's elapsed time); the clock counts on the wall clock
// from the streak's start, its digits rolling upwards each second.
//
//   MVSparkLanding{t, "Protected", 1, ember}
//   MVPassedHero{t, "Blocked", 1, ember}
//   MVStreakClock{streakStart}

#include <functional>
#include <string>

#include "agent/kit/stories/story_looks.hpp"
#include "agent/ui/view.hpp"
#include "platform/core/date.hpp"

namespace MarvaneDesign {

struct MVSparkLanding {
  double t = 0;
  std::string label;
  double scale = 1;
  std::function<ui::View(const stories::MVEmberLook&)> ember;

  static constexpr double width = 320;
  static constexpr double height = 222;
  ui::View body(ui::Context& ctx) const;
};

struct MVPassedHero {
  double t = 0;
  std::string label;
  double scale = 1;
  std::function<ui::View(const stories::MVEmberLook&)> ember;

  ui::View body(ui::Context& ctx) const;
};

// hours:minutes:seconds since `start` on the wall clock, shown only while in front; a still
// render shows zero.
struct MVStreakClock {
  platform::Date start;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
