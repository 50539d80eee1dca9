#pragma once

// The drawing pieces of the stage-up page, each a pure function of the show's time `t` (ms):
// the stage, in which the caller's mascot is moved, squashed and grown, with the motes that
// gather into it, the sparkles that pop when it grows and the dust when it lands; the calm
// cross-fade shown instead under reduce motion; the background confetti that bursts from the
// mascot; and the hill along the page's bottom.

#include <functional>

#include "agent/kit/moments/stage_up_timeline.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVStageUpStage {

inline constexpr double width = 180;
inline constexpr double height = 187;
inline constexpr double overhang = 140;  // how far the effect layers reach past the box

using Ember = std::function<ui::View(const MVStageUpBeat&)>;

// The bottom-aligned stage for the box of `width` × `height`.
ui::View stage(double t, bool still, ui::ColorScheme scheme, const Ember& ember);

// The effect layers, in canvas coordinates where the box's top-left corner is (140, 140).
void drawMotesAndSparkles(ui::GraphicsContext& context, double t);
void drawDust(ui::GraphicsContext& context, double t, ui::ColorScheme scheme);
// The background confetti of a page whose frame is `page` and whose stage box is `box` (both
// in window coordinates; an all-zero box, not yet laid out, skips the burst).
void drawBackgroundConfetti(ui::GraphicsContext& context, double t, ui::Rect page, ui::Rect box);

}  // namespace MVStageUpStage

// The hill along the bottom of the page, designed in 390 × 96 and stretched to its frame.
struct MVHill {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
