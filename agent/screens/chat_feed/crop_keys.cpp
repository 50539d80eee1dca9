/*
 * Turns key presses into new photo placements and writes them back through the caller's binding. A
 * press is mapped to a move, the stored placement is clamped, the move is applied, and the result
 * is clamped again before it is returned. The view keeps no placement of its own: it reads the
 * binding at each press, so held keys build on the latest value. Its one piece of state is the
 * keyboard focus, which follows whether the cropper is enabled.
 */
#include "agent/screens/chat_feed/crop_keys.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "agent/ui/lifecycle.hpp"

namespace MarvaneChatFeed {

using namespace MarvaneDesign;

namespace MVCropKeyStep {

namespace {

enum class CropKey { left, right, up, down, zoomIn, zoomOut, turn };

// Keys arrive by their unshifted names: "+" as "=" and "_" as "-" with Shift, "R" as "r".
std::optional<CropKey> cropKeyOf(const ui::KeyPress& p) {
  // Shift is not tested, so "=" zooms in with or without it.
  if (p.command || p.option) return std::nullopt;
  if (p.key == "ArrowLeft") return CropKey::left;
  if (p.key == "ArrowRight") return CropKey::right;
  if (p.key == "ArrowUp") return CropKey::up;
  if (p.key == "ArrowDown") return CropKey::down;
  if (p.key == "+" || p.key == "=" || p.key == "KP_Add") return CropKey::zoomIn;
  if (p.key == "-" || p.key == "_" || p.key == "KP_Subtract") return CropKey::zoomOut;
  if (p.key == "r" || p.key == "R") return CropKey::turn;
  return std::nullopt;
}

// The zoom `by` steps along the logarithmic scale, the offsets scaled about the window's
// centre so that the point under it stays put.
Placement cropZoomed(const Placement& p, double by) {
  // The zoom's place on the scale, from 0 at 1× to 1 at the largest zoom. With a largest zoom of
  // 5, one step of 0.1 from 1× gives 5^0.1, about 1.17×.
  const double level =
      p.zoom > 1 ? std::log(std::min(p.zoom, CropMath::maxZoom)) / std::log(CropMath::maxZoom) : 0;
  const double next = std::clamp(std::clamp(level, 0.0, 1.0) + by, 0.0, 1.0);
  const double power = std::pow(CropMath::maxZoom, next);
  const double z = std::isfinite(power) ? std::clamp(power, 1.0, CropMath::maxZoom) : p.zoom;
  // Offsets grow with the photo: going from 1× to 2× turns an x of 0.1 into 0.2.
  const double r = z / p.zoom;
  return {.zoom = z, .x = p.x * r, .y = p.y * r, .turns = p.turns};
}

}  // namespace

std::optional<Placement> apply(const ui::KeyPress& press, const Placement& placement,
                               ui::Size size) {
  const auto key = cropKeyOf(press);
  if (!key) return std::nullopt;
  // A stored placement may hold a zoom of 0 or a number that is none: clamped first, the
  // zoom is at least 1 before anything is divided by it.
  Placement p = CropMath::clamp(placement, size);
  switch (*key) {
    case CropKey::left:
      p.x -= pan;
      break;
    case CropKey::right:
      p.x += pan;
      break;
    case CropKey::up:
      p.y -= pan;
      break;
    case CropKey::down:
      p.y += pan;
      break;
    case CropKey::zoomIn:
      p = cropZoomed(p, zoomStep);
      break;
    case CropKey::zoomOut:
      p = cropZoomed(p, -zoomStep);
      break;
    case CropKey::turn:
      // The offset turns with the photo: (0.2, 0.1) becomes (-0.1, 0.2). Masking first keeps the
      // count from growing with each press, so the clamp below is given 1 to 4.
      p = {.zoom = p.zoom, .x = -p.y, .y = p.x, .turns = (p.turns & 3) + 1};
      break;
  }
  return CropMath::clamp(p, size);
}

}  // namespace MVCropKeyStep

ui::View MVCropKeys::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kCropKeysFocused{"crop-keys-focused"};
  const auto focused = ctx.state(kCropKeysFocused, false);
  const auto bound = placement;
  const ui::Size photo = size;
  const bool on = enabled;
  // The handler is registered for these names only, so a key added to cropKeyOf must be listed
  // here too.
  static const std::vector<std::string> kCropKeyNames{
      "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "+",      "=",
      "-",         "_",          "r",       "R",         "KP_Add", "KP_Subtract"};
  return content.modifier(ui::focusable(on))
      .modifier(ui::focused(focused.binding()))
      .modifier(ui::onKeyPress(kCropKeyNames, {ui::KeyPhase::down, ui::KeyPhase::repeat},
                               [bound, photo, on](const ui::KeyPress& press) {
                                 if (!on) return false;
                                 const auto next = MVCropKeyStep::apply(press, bound.get(), photo);
                                 if (!next) return false;
                                 // A press that the clamp cancels, such as an arrow at the photo's
                                 // edge, is still written back and counts as handled.
                                 bound.set(*next);
                                 return true;
                               }))
      .modifier(ui::onAppear([focused, on] { focused.set(on); }))
      .modifier(ui::onChange(on, [focused](bool, bool now) { focused.set(now); }));
}

ui::View mvCropKeys(ui::View content, ui::Binding<Placement> placement, ui::Size size,
                    bool enabled) {
  return MVCropKeys{.content = std::move(content),
                    .placement = std::move(placement),
                    .size = size,
                    .enabled = enabled};
}

}  // namespace MarvaneChatFeed
