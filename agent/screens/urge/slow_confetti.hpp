#pragma once

// Fourteen confetti pieces that drift down while turning for about thirteen seconds, then fade
// out and stop redrawing. Their motion is a pure function of the time since the view appeared:
// every showing looks the same. Touches pass through to the views beneath; silent to
// assistive technologies.
//
//   page.overlay(MVSlowConfetti{})
//
// `frame(ms, size)` gives the pieces at a moment, for the view to draw and a test to read;
// `draw` fills them, for the view and for a still picture of one moment.

#include <vector>

#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace ui {
class GraphicsContext;
}

namespace MarvaneUrge {

struct MVSlowConfetti {
  static constexpr int kPieces = 14;
  static constexpr double kDesignWidth = 390;
  static constexpr double kFadeFromMs = 12'500;
  static constexpr double kShowSeconds = 13.5;
  static constexpr double kFullOpacity = 0.85;

  struct Piece {
    enum class Shape { disc, slip };  // a disc of 8, or an upright slip of 7 × 11
    Shape shape = Shape::disc;
    ui::Point centre{};
    double turn = 0;  // radians, clockwise on screen
    int colour = 0;   // 0…4: moon, grape, leaf, sky, lilac
  };
  struct Frame {
    double opacity = 0;  // of every piece; nothing is drawn at 0
    std::vector<Piece> pieces{};
  };

  // The pieces `ms` milliseconds after the start on a canvas of `size`. A time that is no
  // finite number, or one past the fade, draws nothing.
  static Frame frame(double ms, ui::Size size);
  // Fills the frame's pieces into `ctx`: at most fourteen small shapes.
  static void draw(ui::GraphicsContext& ctx, const Frame& frame);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
