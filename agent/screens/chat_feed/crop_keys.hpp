#pragma once

// A photo cropper driven from the keyboard: the arrows slide the photo under the crop window,
// plus and minus zoom on the slider's logarithmic scale, R turns it a quarter. The step rule is
// pure; the wrapper makes the cropper focusable and writes each new placement back.
//
//   mvCropKeys(cropper, placement, photoSize, hasPhoto)
//   MVCropKeyStep::apply(press, placement, photoSize);   // none for a key not its own
//
// Every result passes the cropper's clamp, so the photo always covers the window.

#include <optional>

#include "agent/kit/pictures/crop_math.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

namespace MVCropKeyStep {

// One arrow press moves the photo by this share of the window's side.
inline constexpr double pan = 0.05;
// One zoom press moves this share of the way from 1× to 5× on the logarithmic scale.
inline constexpr double zoomStep = 0.1;

// The placement after `press`, clamped for a photo of `size`; none for a key that is not the
// cropper's (a key with Ctrl or Alt held is a shortcut, never the cropper's).
std::optional<MarvaneDesign::Placement> apply(const ui::KeyPress& press,
                                              const MarvaneDesign::Placement& placement,
                                              ui::Size size);

}  // namespace MVCropKeyStep

struct MVCropKeys {
  ui::View content;
  ui::Binding<MarvaneDesign::Placement> placement;
  ui::Size size{};      // the photo's, for the clamp
  bool enabled = true;  // the keys work and the cropper takes the focus

  ui::View body(ui::Context& ctx) const;
};

ui::View mvCropKeys(ui::View content, ui::Binding<MarvaneDesign::Placement> placement,
                    ui::Size size, bool enabled);

}  // namespace MarvaneChatFeed
