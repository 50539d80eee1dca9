#pragma once

// The everywhere moment's tiles and the pure rules of its motion: the order in which the
// tiles pop in (the device in the user's hand first), each tile's entrance, their places on
// the arc over the mascot, their side, and when the ready line fades in. Times are
// milliseconds since the moment began; places are points of the 350 × 244 stage, y down.
//
//   const auto order = MVEverywhereMotion::entranceOrder(MVEverywhereTile::lineup());
//   const auto [opacity, scale] = MVEverywhereMotion::tileEntrance(order[2], t);

#include <string>
#include <vector>

#include "agent/core/store_links.hpp"
#include "agent/ui/geometry.hpp"

namespace MarvaneStories {

struct MVEverywhereTile {
  // The device in the user's hand, protection that is available, and protection to come.
  enum class Look { thisPhone, ready, soon };

  std::string key;  // what the tile shows, and its identity on the stage
  Look look = Look::ready;
  MarvaneCore::StoreFamily family = MarvaneCore::StoreFamily::phone;
  friend bool operator==(const MVEverywhereTile&, const MVEverywhereTile&) = default;

  // The seven tiles most callers show.
  static const std::vector<MVEverywhereTile>& lineup();
};

namespace MVEverywhereMotion {

inline constexpr double readyFade = 260;
inline constexpr double stageWidth = 350;
inline constexpr double stageHeight = 244;

struct Entrance {
  double opacity = 0;
  double scale = 0.6;
  friend bool operator==(const Entrance&, const Entrance&) = default;
};

// When the last tile has landed, for `count` tiles.
double readyAt(int count);
// The ready line's opacity at t.
double readyProgress(int count, double t);
bool isReady(int count, double t);
// The mascot's hop when the ready line comes (points, up is negative).
double hop(int count, double t);
Entrance tileEntrance(int order, double t);
std::vector<int> entranceOrder(const std::vector<MVEverywhereTile>& tiles);
std::vector<ui::Point> arcPoints(int count);
// The tiles' edge, in stage points.
double tileSide(int count);

}  // namespace MVEverywhereMotion

}  // namespace MarvaneStories
