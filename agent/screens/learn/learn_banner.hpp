#pragma once

// A full-width strip of a lesson's picture that takes no room at all until the picture is
// there, then grows to `height`. It measures its own width and loads the bucket that width
// needs, from memory at once when held there.
//
//   MVLearnBanner{.urls = {lesson.banner}, .aspect = 3, .height = 140, .radius = 20}
//
// Loads through the environment's mvLearnArt link; with mvDrawsStill set it starts no load.

#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneLearn {

struct MVLearnBanner {
  std::vector<std::optional<std::string>> urls{};
  std::optional<double> aspect{};
  double height = 0;
  double radius = 0;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
