#pragma once

// A whole desktop moment screen: the stage and words laid out for the width the window
// gives, at least as tall as the window, scrolling when taller (never when drawn still).
//
//   MVWideMoment{.stageWidth = 280, .wordsWidth = 420, .spacing = 56, .stage = picture,
//                .words = MVWideMomentWords{.title = title, .lines = lines, .foot = keys}}

#include "agent/ui/alignment.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideMoment {
  double stageWidth = 280;
  double wordsWidth = 420;
  double spacing = 56;
  ui::VerticalAlignment alignment = ui::VerticalAlignment::center();
  ui::View stage{};
  ui::View words{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
