#pragma once

// The accountability page before there is a partner: the caller's picture, three dots and an
// empty ring, a title and line, the benefits as rows on a flat card, the button that starts
// choosing a partner, and a slot under it.
//
//   MVPartnerHero{.title = "Pick a partner", .line = "Someone who hears when it is hard.",
//                 .points = {{"bell", "They hear when you slip"}}, .button = "Choose",
//                 .enabled = true, .onChoose = choose, .ember = mascot}

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVPartnerHero {
  struct Point {
    std::string glyph{};
    std::string text{};
  };

  std::string title{};
  std::string line{};
  std::vector<Point> points{};  // rows by place: two alike are two rows
  std::string button{};
  bool enabled = true;
  std::function<void()> onChoose{};
  ui::View ember = ui::EmptyView();   // the caller's picture, in 56 × 56
  ui::View locked = ui::EmptyView();  // under the button

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
