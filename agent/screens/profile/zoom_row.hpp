#pragma once

// The cropper's zoom: a slider between a minus and a plus button, working in positions from
// 0 to 1 (CropMath::sliderPosition and CropMath::zoomToSlider turn them into zooms). Each
// button steps by 0.2; the slider is read as a percentage and adjusts by the same steps.
//
//   MVZoomRow{.at = CropMath::sliderPosition(p.zoom), .enabled = hasPhoto, .label = "Zoom",
//             .outLabel = "Zoom out", .inLabel = "Zoom in",
//             .onAt = [](double at) { placement = CropMath::zoomToSlider(placement, at, size); }}
//
// A disabled row reports nothing, from its buttons, its slider or its adjustable action.

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVZoomRow {
  double at = 0;
  bool enabled = true;
  std::string label{};
  std::string outLabel{};
  std::string inLabel{};
  std::function<void(double)> onAt{};

  static constexpr double kStep = 0.2;
  // The slider's spoken percentage: at × 100, rounded, of a position held to 0 ... 1.
  static long long percent(double at);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
