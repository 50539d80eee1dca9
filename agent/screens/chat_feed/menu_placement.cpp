/*
 * Works out the rectangle of each menu piece from the anchor, the sizes and the layer's bounds.
 * frames takes the sizes from the metrics and chooses by mode among fullFrames, reactionBarFrame
 * and pickerFrame; for the picker it first works out where the bar would stand, then puts the
 * picker there. Each of the three first turns non-finite numbers into 0 and takes the margin off
 * the bounds, then shifts or clamps its pieces so that the left and top edges win when room is
 * short.
 */
#include "agent/screens/chat_feed/menu_placement.hpp"

#include <algorithm>
#include <cmath>

#include "agent/screens/chat_feed/message_menu_metrics.hpp"

namespace MarvaneChatFeed::MVWideMessageMenuPlacement {

namespace {

double menuFiniteOrZero(double v) { return std::isfinite(v) ? v : 0; }

ui::Rect menuSaneRect(ui::Rect r) {
  return {menuFiniteOrZero(r.x), menuFiniteOrZero(r.y), menuFiniteOrZero(r.width),
          menuFiniteOrZero(r.height)};
}

ui::Size menuSaneSize(ui::Size s) {
  return {menuFiniteOrZero(s.width), menuFiniteOrZero(s.height)};
}

// The lower edge wins when the room is too small: the piece then sticks out at the right or
// the bottom, never at the left or the top.
double menuClampLowFirst(double v, double lo, double hi) { return std::max(lo, std::min(hi, v)); }

// The bounds less the margin, as edges: a small layer gives a maximum below the minimum.
struct MenuInset {
  double minX, minY, maxX, maxY;
};

MenuInset menuInsetOf(ui::Size bounds) {
  return {margin, margin, bounds.width - margin, bounds.height - margin};
}

}  // namespace

Frames fullFrames(ui::Rect anchorIn, bool opensRight, ui::Size barIn, ui::Size listIn,
                  ui::Size boundsIn) {
  const ui::Rect anchor = menuSaneRect(anchorIn);
  const ui::Size bar = menuSaneSize(barIn), list = menuSaneSize(listIn);
  const MenuInset in = menuInsetOf(menuSaneSize(boundsIn));
  // An anchor without a size is a bare point: the list then starts level with it, while beside a
  // real frame it starts a nudge below the top.
  const bool point = anchor.width == 0 && anchor.height == 0;
  const double preferredX = opensRight ? anchor.maxX() : anchor.minX() - list.width;
  const double listX = menuClampLowFirst(preferredX, in.minX, in.maxX - list.width);
  double top = point ? anchor.minY() : anchor.minY() + nudge;
  double barY = top - MVWideMessageMenuMetrics::gap - bar.height;
  // The bar and the list move by the same amount, which keeps the gap between them. With bounds
  // 600 high the lower edge is 592: a list 200 high at 450 overflows by 58 and moves up to 392.
  const double overflow = top + list.height - in.maxY;
  if (overflow > 0) {
    top -= overflow;
    barY -= overflow;
  }
  // This comes after the upward shift so that the top wins: when both pieces are too tall for the
  // room, the bar stays at the margin and the list runs past the bottom.
  const double shortfall = in.minY - barY;
  if (shortfall > 0) {
    top += shortfall;
    barY += shortfall;
  }
  // Centred on the list where it ended up, then clamped on its own, since a bar wider than the
  // list can cross an edge that the list does not.
  const double barX =
      menuClampLowFirst(listX + (list.width - bar.width) / 2, in.minX, in.maxX - bar.width);
  return {.bar = ui::Rect{barX, barY, bar.width, bar.height},
          .list = ui::Rect{listX, top, list.width, list.height},
          .picker = std::nullopt};
}

ui::Rect reactionBarFrame(ui::Rect anchorIn, ui::Size barIn, ui::Size boundsIn) {
  const ui::Rect anchor = menuSaneRect(anchorIn);
  const ui::Size bar = menuSaneSize(barIn);
  const MenuInset in = menuInsetOf(menuSaneSize(boundsIn));
  double y = anchor.minY() - MVWideMessageMenuMetrics::gap - bar.height;
  if (in.minY > y) y = anchor.maxY() + MVWideMessageMenuMetrics::gap;
  // Holds the bar inside the bounds even when a tall message leaves room neither above nor below;
  // the bar then lies over the message.
  y = menuClampLowFirst(y, in.minY, in.maxY - bar.height);
  const double x = menuClampLowFirst(anchor.midX() - bar.width / 2, in.minX, in.maxX - bar.width);
  return {x, y, bar.width, bar.height};
}

ui::Rect pickerFrame(ui::Rect barIn, ui::Size pickerIn, ui::Size boundsIn) {
  const ui::Rect bar = menuSaneRect(barIn);
  const ui::Size picker = menuSaneSize(pickerIn);
  const MenuInset in = menuInsetOf(menuSaneSize(boundsIn));
  const double x =
      menuClampLowFirst(bar.midX() - picker.width / 2, in.minX, in.maxX - picker.width);
  const double y = menuClampLowFirst(bar.minY(), in.minY, in.maxY - picker.height);
  return {x, y, picker.width, picker.height};
}

Frames frames(const Request& r, ui::Size bounds) {
  namespace M = MVWideMessageMenuMetrics;
  const ui::Size bar{M::barWidth(r.quickCount + 1), M::barHeight};
  const ui::Size list{M::listWidth, M::listHeight(r.rows, r.groupStarts)};
  switch (r.mode) {
    case MVWideMessageMenuMode::full:
      return fullFrames(r.anchor, r.opensRight, bar, list, bounds);
    case MVWideMessageMenuMode::reactions:
      return {.bar = reactionBarFrame(r.anchor, bar, bounds)};
    case MVWideMessageMenuMode::picker: {
      // The picker stands in for the bar it was opened from. For openers other than react that is
      // the bar of the full menu, including any shift the list forces on it, although the list is
      // not shown. fullFrames fills in bar on every call, so it can be read without a check.
      const ui::Rect reference = r.opener == MarvaneDesign::MVChatMenuOpener::react
                                     ? reactionBarFrame(r.anchor, bar, bounds)
                                     : *fullFrames(r.anchor, r.opensRight, bar, list, bounds).bar;
      return {.picker = pickerFrame(reference, {M::pickerWidth, M::pickerHeight}, bounds)};
    }
  }
  return {};
}

}  // namespace MarvaneChatFeed::MVWideMessageMenuPlacement
