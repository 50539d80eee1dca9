/*
 * Works out an item's drawn size and the list index to show, with plain arithmetic and no state.
 * Stage sides that are not finite or not positive count as zero before the insets come off. A step
 * starts from the clamped index, so both index functions agree on the current item.
 */
#include "agent/screens/chat_feed/media_viewer_rules.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/chat/chat_media.hpp"

namespace MarvaneChatFeed::MVWideMediaRules {

namespace {

bool viewerUsable(double v) { return std::isfinite(v) && v > 0; }

double viewerSideOrZero(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

}  // namespace

double aspectOf(std::optional<double> aspect, std::optional<ui::Size> pixels) {
  double a = 1;
  if (aspect && viewerUsable(*aspect)) {
    a = *aspect;
  } else if (pixels && viewerUsable(pixels->width) && std::isfinite(pixels->height)) {
    a = pixels->width / std::max(pixels->height, 1.0);
  }
  return std::isfinite(a) ? std::max(a, minAspect) : 1;
}

ui::Size fitted(ui::Size stage, std::optional<double> aspect, std::optional<ui::Size> pixels) {
  // The floor of 1 keeps w / h defined on a stage smaller than its insets: a width of 20 gives 20
  // - 32, raised to 1.
  const double w = std::max(viewerSideOrZero(stage.width) - 2 * stageInset, 1.0);
  const double h = std::max(viewerSideOrZero(stage.height) - 2 * stageInset, 1.0);
  const double a = aspectOf(aspect, pixels);
  // A 1000 by 800 stage leaves 968 by 768; an aspect of 0.5 is below their 1.26, so the height
  // decides: 384 by 768.
  const ui::Size size = a >= w / h ? ui::Size{w, w / a} : ui::Size{a * h, h};
  return {MarvaneDesign::mvRoundHalfAway(size.width), MarvaneDesign::mvRoundHalfAway(size.height)};
}

std::optional<std::size_t> current(std::ptrdiff_t index, std::size_t count) {
  if (count == 0) return std::nullopt;
  if (index <= 0) return 0;
  return std::min(static_cast<std::size_t>(index), count - 1);
}

std::optional<std::size_t> step(std::ptrdiff_t index, std::ptrdiff_t by, std::size_t count) {
  const auto from = current(index, count);
  if (!from) return std::nullopt;
  const auto at = static_cast<std::ptrdiff_t>(*from);
  const auto last = static_cast<std::ptrdiff_t>(count - 1);
  if ((by < 0 && at < -by) || (by > 0 && last - at < by)) return std::nullopt;
  return static_cast<std::size_t>(at + by);
}

}  // namespace MarvaneChatFeed::MVWideMediaRules
