/*
 * Turns a progress value into a look (opacity, offset, presses, visibility to assistive
 * technologies) and applies it to a view. The rules hold no state, so the same p gives the same
 * look, and chatMotion skips modifiers that would change nothing.
 */
#include "agent/screens/chat/chat_card_motion.hpp"

#include <cmath>

namespace MarvaneChat {

namespace {

// NaN passes through std::clamp unchanged, so it is turned into 0 first.
double unitClamp(double x) {
  if (std::isnan(x)) return 0;
  return std::clamp(x, 0.0, 1.0);
}

constexpr int kStaggerLastRow = 4;

}  // namespace

namespace MVChatMotionRules {

MVChatMotionLook listFade(double p) {
  // Opacity reaches 0 at p = 1/3, before presses stop at 0.5, the point where pickerGate starts
  // taking them.
  return {.opacity = unitClamp(1 - 3 * p), .takesPresses = p < 0.5, .hidden = p >= 0.5};
}

MVChatMotionLook pickerGate(double p) { return {.takesPresses = p >= 0.5, .hidden = p < 0.5}; }

MVChatMotionLook stagger(double p, int row) {
  // Row 2 at p = 0.5 gives l = 2 * (0.5 - 0.2) = 0.6, so it sits 4 points low. The last step, row
  // 4, settles at p = 0.9.
  const int r = std::clamp(row, 0, kStaggerLastRow);
  const double l = unitClamp(2 * (p - 0.1 * r));
  return {.opacity = l, .dy = (1 - l) * 10};
}

MVChatMotionLook fadeStrength(double p) { return {.opacity = p > 0.01 ? unitClamp(p) : 0}; }

MVChatMotionLook pageOut(double p, double travel) {
  // This page is clear by p = 0.45, while pageIn brings the other up between 0.25 and 0.85, so the
  // two overlap briefly.
  return {.opacity = unitClamp(1 - p / 0.45),
          .dx = -p * travel,
          .takesPresses = p < 0.5,
          .hidden = p >= 0.5};
}

MVChatMotionLook pageIn(double p, double travel) {
  return {.opacity = unitClamp((p - 0.25) / 0.6),
          .dx = (1 - p) * travel,
          .takesPresses = p >= 0.5,
          .hidden = p < 0.5};
}

}  // namespace MVChatMotionRules

ui::View chatMotion(ui::View content, const MVChatMotionLook& look) {
  ui::View v = std::move(content);
  if (look.dx != 0 || look.dy != 0) v = v.offset(look.dx, look.dy);
  if (look.opacity != 1) v = v.opacity(look.opacity);
  if (!look.takesPresses) v = v.allowsHitTesting(false);
  if (look.hidden) v = v.accessibilityHidden();
  return v;
}

MVChatScrollEdges MVChatScrollEdges::of(const Geometry& g) {
  // Half a point of slack keeps rounding at either end from counting as more content.
  return {.up = g.offset > 0.5 - g.topInset,
          .down = g.offset < g.bottomInset + g.contentHeight - g.containerHeight - 0.5};
}

}  // namespace MarvaneChat
