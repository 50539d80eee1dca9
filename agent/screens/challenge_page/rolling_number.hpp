#pragma once

// One frame of a figure rolling from its old text to its new one: the old rises and fades,
// the new comes up from 22 points below with a small overshoot and fades in. The caller owns
// the progress and animates it; every frame is a pure function of the five values.
//
//   MVRollingNumber{.from = "11", .to = "12", .p = progress,
//                   .font = mvNumber(22, ui::TextStyle::title2), .color = MVColor::text}

#include <string>

#include "agent/ui/color.hpp"
#include "agent/ui/font.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVRollingNumber {
  std::string from{};
  std::string to{};
  double p = 1;  // 0 shows only `from`, 1 only `to`; a value that is no number reads as 1
  ui::Font font{};
  ui::Color color{};

  static constexpr double kTravel = 22;
  static constexpr double kBounce = 0.18;
  // Where the two texts are in a frame: their vertical offsets and opacities.
  struct Frame {
    bool showsFrom = false;
    double fromOffset = 0;
    double fromOpacity = 0;
    bool showsTo = false;
    double toOffset = 0;
    double toOpacity = 0;
  };
  Frame frame() const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
