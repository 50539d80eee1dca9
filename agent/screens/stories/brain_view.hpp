#pragma once

// The brain story's brain: a cartoon brain from the side with its stem and lobe, lit by a soft
// wash over a ground shadow, tinted by spreading colour, crossed by red streams from its
// middle, shaded and glinting, framed by a widening ring and four sparkles. Every quantity
// comes from one frame, so the still picture and the running story draw the same way. It
// takes the 393 × 320 stage in layout and may draw 64 points past every edge.
//
//   MVBrainView{.frame = MVBrainFrame::rest(MVBrainBeat::healthy)}

#include "agent/screens/stories/brain_frame.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneStories {

namespace MVBrainArt {
inline constexpr double stageWidth = 393;
inline constexpr double stageHeight = 320;
// Draws a whole frame on a context whose origin is the stage's top left: `rise` lifts the
// brain (points), `time` (ms) only makes the sparkles twinkle.
void draw(const MVBrainFrame& frame, ui::GraphicsContext& g, double rise, double time);
}  // namespace MVBrainArt

struct MVBrainView {
  MVBrainFrame frame;
  double rise = 0;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneStories
