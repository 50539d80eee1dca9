#pragma once

// What the join key draws while it waits: three small keys in a row and a golden ball that
// falls onto the first and hops from key to key, each lighting as the ball lands; after the
// wait the keys gather into the middle (joined) or fade where they stood (failed). Times are
// ms since the key's phase began; (cx, cy) is the key's centre, u the size unit (1, or 19/27
// for the compact key), in a canvas whose origin is the key's top-left corner.
//
//   drawHop(g, e, {.cx = w / 2, .cy = h / 2, .u = 1});

#include <optional>

#include "agent/ui/canvas.hpp"
#include "agent/ui/geometry.hpp"

namespace MarvaneChallengeCards {

struct MVHopPlace {
  double cx = 0;
  double cy = 0;
  double u = 1;
};

namespace MVJoinMotion {

struct Ball {
  ui::Point centre;
  ui::Size squash{1, 1};  // (zx, zy)
  double opacity = 0;
};
Ball ball(double e, const MVHopPlace& at);
// The ms since the ball last landed on key i (0, 1, 2), looking at the current hop and the three
// before it; none before 400 ms or while the key has not been visited.
std::optional<double> landing(int i, double e);

}  // namespace MVJoinMotion

void drawHop(ui::GraphicsContext& g, double e, const MVHopPlace& at);
void drawRestingHop(ui::GraphicsContext& g, const MVHopPlace& at);
void drawHopGather(ui::GraphicsContext& g, double e, double endMs, const MVHopPlace& at);
void drawHopFade(ui::GraphicsContext& g, double e, double endMs, const MVHopPlace& at);

}  // namespace MarvaneChallengeCards
