#pragma once

// A lesson's picture in a box of fixed size: the course's tile on its tint until the picture
// is there, then the picture filling the box, faded in unless it came from memory or the user
// asked for less motion. A picture already in memory shows in the first frame.
//
//   MVLearnArt{.urls = {lesson.art, course.art}, .aspect = 1.5, .iconKey = "brain",
//              .tone = MVLearnTone::grape, .size = {120, 80}, .radius = 16}
//
// Loads through the environment's mvLearnArt link; with mvDrawsStill set it starts no load.
// Decorative: hidden from assistive technologies.

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/design/content/learn_tone.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneLearn {

struct MVLearnArt {
  std::vector<std::optional<std::string>> urls{};  // candidates, best first; absent ones dropped
  std::optional<double> aspect{};                  // width over height, when known
  std::optional<std::string> iconKey{};
  MarvaneDesign::MVLearnTone tone = MarvaneDesign::MVLearnTone::sky;
  ui::Size size{};
  double radius = 0;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
