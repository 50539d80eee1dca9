#pragma once

// One tile of the chapter picker: the stage's flame, dimmed on a neutral cell until the chapter
// is reached, a ring while selected and a dot under the current chapter. Each change of the
// selection ticks.
//
//   MVChapterTile{.stage = EmberStage::blaze, .hue = MVChapterHue::coral, .reached = true,
//                 .current = false, .selected = picked == 5, .description = "Chapter 5, Blaze",
//                 .action = [&] { picked = 5; }}

#include <functional>
#include <string>

#include "agent/core/ember_stage.hpp"
#include "agent/kit/design/tokens/chapter_hue.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVChapterTile {
  MarvaneCore::EmberStage stage = MarvaneCore::EmberStage::spark;
  MarvaneDesign::MVChapterHue hue = MarvaneDesign::MVChapterHue::leaf;
  bool reached = false;
  bool current = false;
  bool selected = false;
  std::string description;  // the tile's spoken label
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
