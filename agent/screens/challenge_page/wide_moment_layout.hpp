#pragma once

// A desktop moment's stage and words: side by side on regular and wide pages, stacked and
// centred on compact ones, where the stage never outgrows the room inside the side padding.
//
//   MVWideMomentLayout{.stageWidth = 280, .wordsWidth = 420, .spacing = 56,
//                      .alignment = ui::VerticalAlignment::center(), .room = width,
//                      .stage = picture, .words = words}

#include "agent/ui/alignment.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideMomentLayout {
  double stageWidth = 280;
  double wordsWidth = 420;
  double spacing = 56;
  ui::VerticalAlignment alignment = ui::VerticalAlignment::center();
  double room = 0;  // the width offered to the whole layout
  ui::View stage{};
  ui::View words{};

  // The stacked stage's greatest width: min(room − 48, stageWidth), never below 0.
  double stackedStageWidth() const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
