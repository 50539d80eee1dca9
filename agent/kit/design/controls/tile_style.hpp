#pragma once

// The raised tile button style: a face standing on a darker lip `depth` points lower, that
// sinks onto it while pressed. Without a lip the tile is flat and does not move.
//
//   ui::Button(label, pick).buttonStyle(MVTileStyle{.face = MVColor::night800,
//                                                   .lip = MVColor::night700,
//                                                   .radius = 18, .depth = 4})

#include <optional>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVTileStyle {
  ui::Color face;
  std::optional<ui::Color> lip{};
  std::optional<ui::Color> border{};  // 2 points inside the face's edge, moving with it
  double radius = 18;
  double depth = 4;  // counts only with a lip; one that is no finite length is none

  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneDesign
