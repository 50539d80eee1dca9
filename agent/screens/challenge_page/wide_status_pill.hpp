#pragma once

// A 40-point capsule with a short word and an optional glyph, in the leaf, sun or brand tone;
// it keeps its ideal size and reads as one element.
//
//   MVWideStatusPill{.text = "On track", .tone = MVWideStatusPill::Tone::leaf,
//                    .icon = MVChallengeIcon::check}

#include <optional>
#include <string>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideStatusPill {
  enum class Tone { leaf, sun, brand };
  struct Inks {
    ui::Color fill;
    ui::Color ink;
  };
  static Inks inks(Tone tone);

  std::string text{};
  Tone tone = Tone::brand;
  std::optional<MarvaneDesign::MVChallengeIcon> icon{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
