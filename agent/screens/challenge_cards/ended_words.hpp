#pragma once

// The ended screen's three lines: a small eyebrow in capitals, the title and an optional
// sentence, centred and balanced. The caller brings them in by handing each its opacity and
// offset (the title its scale) at every step; these draw over the layout, never moving it.
//
//   MVEndedWords{.eyebrow = "Challenge complete", .title = "Thirty clean days",
//                .line = "You kept every one.", .eyebrowIn = {1, 0}, .titleIn = {1, 1},
//                .lineIn = {1, 0}}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVEndedWords {
  struct Slide {
    double opacity = 1;
    double y = 0;  // points down
  };
  struct Grow {
    double opacity = 1;
    double scale = 1;
  };
  std::string eyebrow{};
  std::string title{};
  std::optional<std::string> line{};
  Slide eyebrowIn{};
  Grow titleIn{};
  Slide lineIn{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
