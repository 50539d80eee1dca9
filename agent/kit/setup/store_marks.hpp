#pragma once

// The small mark of the app store of one platform, drawn from vector pieces on a 24-unit
// grid: in the stores' own colours when live, else all in the current foreground style.
//
//   ui::View(MVStoreMark{.platform = MVStoreMark::Platform::android, .size = 19, .live = true})

#include <array>
#include <vector>

#include "agent/ui/color.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVStoreMark {
  enum class Platform { android, iPhone, windows };
  static constexpr std::array<Platform, 3> allCases{Platform::android, Platform::iPhone,
                                                    Platform::windows};

  Platform platform = Platform::android;
  double size = 19;
  bool live = true;

  ui::View body(ui::Context& ctx) const;
};

namespace MVStoreMarkArt {

struct Piece {
  ui::Path path;  // in the 24-unit box, origin top left
  ui::Color colour;
};

// The pieces of a platform's mark in drawing order, made once on first use.
const std::vector<Piece>& pieces(MVStoreMark::Platform platform);

}  // namespace MVStoreMarkArt

}  // namespace MarvaneDesign
