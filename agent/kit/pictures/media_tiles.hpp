#pragma once

// Named accessibility actions over media, and the names of an album's tiles:
//
//   screen.environment<mvMediaRotor>({{"Save to Photos", save}, {"Share", share}})
//   tile.modifier(mvMediaRotorActions(ctx.environment().get<mvMediaRotor>()))
//
// MVMediaRotorAction and mvMediaRotor are the kit's environment vocabulary
// (design/tokens/environment_values.hpp).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// One custom accessibility action per entry, in list order, titled by its name; an empty list
// adds none.
ui::ViewModifier mvMediaRotorActions(const std::vector<MVMediaRotorAction>& actions);

// One tile of one post's media.
struct MVMediaTileKey {
  std::string post;
  std::int64_t tile = 0;
  friend bool operator==(const MVMediaTileKey&, const MVMediaTileKey&) = default;
};

// Which corners of a tile are rounded.
enum class MVCornerMask : unsigned {
  minXMinY = 1,
  maxXMinY = 2,
  minXMaxY = 4,
  maxXMaxY = 8,
};

// Where a tile is drawn.
struct MVMediaTileSpot {
  ui::Rect frame;
  double radius = 0;
  unsigned corners = 0;  // MVCornerMask bits
  friend bool operator==(const MVMediaTileSpot&, const MVMediaTileSpot&) = default;
};

}  // namespace MarvaneDesign

template <>
struct std::hash<MarvaneDesign::MVMediaTileKey> {
  std::size_t operator()(const MarvaneDesign::MVMediaTileKey& k) const noexcept {
    const std::size_t h = std::hash<std::string>{}(k.post);
    return h * 31 + std::hash<std::int64_t>{}(k.tile);
  }
};
