#pragma once

// How an album of two or more pictures and videos is cut into tiles inside a width: the
// template, each shown tile's frame, the height, and how many items get no tile.
//
//   auto layout = MVMediaMosaic::layout({0.8, 0.8}, 272);
//   // pairTall: (0, 0, 135, 169) and (137, 0, 137, 169), height 169, more 0
//
// Pure and stateless: callable from any thread, from layout passes and row-height estimates
// alike. Only the count and the first items' aspects are read.

#include <cstdint>
#include <optional>
#include <vector>

#include "agent/ui/geometry.hpp"

namespace MarvaneDesign::MVMediaMosaic {

enum class Template { pairTall, pair, threeBeside, threeUnder, grid, fourUnder, fiveRows, sixRows };

struct Layout {
  Template templ = Template::pair;
  std::vector<ui::Rect> frames;  // one per shown tile, in item order; origin top-left
  double height = 0;
  std::int64_t more = 0;  // items that get no tile
  friend bool operator==(const Layout&, const Layout&) = default;
};

inline constexpr double wide = 1.1;        // wider than this is a wide item
inline constexpr double tall = 1.0 / 1.1;  // narrower than this is a tall item
inline constexpr std::int64_t maxTiles = 5;

// aspects: width ÷ height per item (absent when unknown); width: points available. A width
// under 4 points has no room for tiles and gets the template with no frames and height 0.
Layout layout(const std::vector<std::optional<double>>& aspects, double width);

// The index clamped to the tiles an album of `count` items shows.
std::int64_t tile(std::int64_t index, std::int64_t count);

}  // namespace MarvaneDesign::MVMediaMosaic
