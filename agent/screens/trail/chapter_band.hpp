#pragma once

// The raised header of one chapter: the stage's flame on a white tile, the chapter's label and
// title, and the progress towards the chapter's goal or a lock, all in the chapter's hue. With an
// action it is a button that sinks and ticks, with a chevron.
//
//   MVChapterBand{.hue = MVChapterHue::sky, .stage = EmberStage::glow, .chapter = "Chapter 3",
//                 .title = "Glow", .progress = 0.4, .goal = "12 of 30 days",
//                 .action = [&] { openChapter(3); }}

#include <functional>
#include <string>

#include "agent/core/ember_stage.hpp"
#include "agent/kit/design/tokens/chapter_hue.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneTrail {

struct MVChapterBand {
  MarvaneDesign::MVChapterHue hue = MarvaneDesign::MVChapterHue::leaf;
  MarvaneCore::EmberStage stage = MarvaneCore::EmberStage::spark;
  std::string chapter;  // shown in capitals
  std::string title;
  double progress = 0;  // brought into 0…1; a value that is no number is 0
  std::string goal;
  bool locked = false;             // a lock instead of the progress track
  std::function<void()> action{};  // none: the band is not a button

  static constexpr double rowHeight = 56;
  static constexpr double lipDepth = 4;
  // The share of the track filled: progress within 0…1, nothing for a value that is no number.
  static double filled(double progress);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneTrail
