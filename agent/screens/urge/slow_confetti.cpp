/*
 * Draws pieces falling in repeating cycles on a canvas, a thirtieth of a second apart, and ends
 * the show after a fixed time. The body keeps the clock's time from its first pass; each tick
 * turns the time since then into milliseconds, from which `frame` works out the pieces and `draw`
 * fills them. A task sets the finished flag at the end, which pauses the timeline and pins the
 * time to a moment with an empty frame.
 */
#include "agent/screens/urge/slow_confetti.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/screens/urge/internal/after_wait.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kConfettiFrameGap = 1.0 / 30;
// Added to kFadeFromMs this gives 13,500 ms, the same moment as kShowSeconds. Change them
// together, or the show ends in mid-fade or keeps ticking with nothing to draw.
constexpr double kConfettiFadeMs = 1000;
constexpr double kConfettiDisc = 8;
constexpr double kConfettiSlipWidth = 7;
constexpr double kConfettiSlipHeight = 11;
constexpr double kConfettiSlipRadius = 3;

// The remainder of a by b (b > 0), never negative.
double confettiMod(double a, double b) {
  // std::fmod keeps the sign of a: for a = -2 and b = 9 it gives -2, which becomes 7. A time
  // before the start thus still lands inside the cycle.
  const double r = std::fmod(a, b);
  return r < 0 ? r + b : r;
}

const ui::Color& confettiColour(int index) {
  static const std::array<const ui::Color*, 5> kColours{&MVColor::moon, &MVPalette::grape300,
                                                        &MVPalette::leaf300, &MVPalette::sky300,
                                                        &MVPalette::grape200};
  // The index isn't checked here and must be 0 to 4; `frame` keeps to that with i % 5.
  return *kColours[static_cast<std::size_t>(index)];
}

ui::Path confettiShape(MVSlowConfetti::Piece::Shape shape) {
  if (shape == MVSlowConfetti::Piece::Shape::disc) {
    ui::Path disc;
    disc.addEllipse({-kConfettiDisc / 2, -kConfettiDisc / 2, kConfettiDisc, kConfettiDisc});
    return disc;
  }
  return ui::roundedRectPath(
      {-kConfettiSlipWidth / 2, -kConfettiSlipHeight / 2, kConfettiSlipWidth, kConfettiSlipHeight},
      ui::CornerRadii::all(kConfettiSlipRadius), ui::RoundedCornerStyle::continuous);
}

}  // namespace

void MVSlowConfetti::draw(ui::GraphicsContext& ctx, const Frame& frame) {
  if (frame.opacity <= 0) return;
  static const ui::Path kDisc = confettiShape(MVSlowConfetti::Piece::Shape::disc);
  static const ui::Path kSlip = confettiShape(MVSlowConfetti::Piece::Shape::slip);
  for (const MVSlowConfetti::Piece& piece : frame.pieces) {
    ctx.save();
    // Both paths are built around the origin, so moving first and turning second spins a piece
    // about its own centre. Save and restore keep its transform from adding to the next one's.
    ctx.translateBy(piece.centre.x, piece.centre.y);
    ctx.rotate(piece.turn);
    ctx.fill(piece.shape == MVSlowConfetti::Piece::Shape::disc ? kDisc : kSlip,
             confettiColour(piece.colour).opacity(frame.opacity));
    ctx.restore();
  }
}

MVSlowConfetti::Frame MVSlowConfetti::frame(double ms, ui::Size size) {
  Frame out;
  if (!std::isfinite(ms)) return out;
  // Strength is 1 up to 12,500 ms; at 13,000 it is 0.5, which makes the opacity 0.425, and from
  // 13,500 the frame comes back empty.
  const double strength = 1 - std::max(0.0, ms - kFadeFromMs) / kConfettiFadeMs;
  if (strength <= 0) return out;
  out.opacity = std::min(strength, 1.0) * kFullOpacity;
  const double k = size.width / kDesignWidth;
  out.pieces.reserve(kPieces);
  for (int i = 0; i < kPieces; ++i) {
    // The index alone sets a piece's place and pace. Piece 7 gets x 39, y0 -181 and a cycle of
    // 13.5 s entered 9.1 s in, so at 0 ms p is about 0.67: on a canvas 800 high it starts near y
    // 520, about one full turn round.
    const double x = 18 + (53 * i) % 350;
    const double y0 = -220 + (37 * i) % 220;
    const double cycle = 9 + 1.5 * (i % 4);
    const double offset = std::fmod(1.3 * i, cycle);
    const double p = confettiMod(offset * 1000 + ms, cycle * 1000) / (cycle * 1000);
    out.pieces.push_back({.shape = i % 3 == 0 ? Piece::Shape::disc : Piece::Shape::slip,
                          .centre = {x * k, size.height * p * 1.3 + y0},
                          .turn = p * 3 * std::numbers::pi,
                          .colour = i % 5});
  }
  return out;
}

ui::View MVSlowConfetti::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kStart{"start"};
  static constexpr ui::StateKey<bool> kFinished{"finished"};
  const double now = ctx.clock() ? ctx.clock()->now() : 0;
  const double start = ctx.state(kStart, now).get();
  auto finished = ctx.state(kFinished, false);
  const bool over = finished.get();
  // A paused timeline keeps the moment it last showed, which may come a frame before the
  // fade is through: once the show is over the canvas draws nothing at all.
  return ui::TimelineView(ui::TimelineSchedule::animation(over, kConfettiFrameGap),
                          [start, over](const ui::TimelineContext& tick) {
                            const double ms =
                                over ? kFadeFromMs + kConfettiFadeMs : (tick.date - start) * 1000;
                            return ui::Canvas([ms](ui::GraphicsContext& g, ui::Size size) {
                              draw(g, frame(ms, size));
                            });
                          })
      .accessibilityIdentifier("confetti")
      .accessibilityHidden()
      .modifier(ui::task([finished](ui::TaskToken token) {
        internal::afterWait(token, kShowSeconds, [finished] { finished.set(true); });
      }))
      // Outermost, so that no wrapper of the canvas takes the pointer either.
      .allowsHitTesting(false);
}

}  // namespace MarvaneUrge
