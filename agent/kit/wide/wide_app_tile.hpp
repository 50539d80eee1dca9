#pragma once

// One application in a grid of the wide layout: an icon with an optional status badge,
// the name, an optional second line and a footer. Pressable when it has an action,
// removable when it has a remove action (a small remove key at the icon's corner shows
// while the pointer is over the tile or the key has focus), plain otherwise; bare or as a
// card. And the icon of a tile that adds an application: a dashed square with a symbol.
//
//   ui::View(MVWideAppTile{.name = "Steam", .badge = MVWideAppTile::Badge::waiting,
//                          .removeLabel = "Remove Steam", .onRemove = remove, .icon = icon})

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVWideAppTileMetrics {
inline constexpr double width = 120;
inline constexpr double cardWidth = 176;
inline constexpr double icon = 64;
inline constexpr double smallIcon = 60;
}  // namespace MVWideAppTileMetrics

struct MVWideAppTile {
  enum class Badge { waiting, ready, add };

  std::string name;
  std::optional<std::string> line{};
  bool fades = false;
  std::optional<Badge> badge{};
  bool card = false;
  std::string removeLabel{};
  std::function<void()> onRemove{};
  std::function<void()> action{};
  ui::View icon{};
  ui::View foot{};

  ui::View body(ui::Context& ctx) const;
};

struct MVWideAddIcon {
  double size = 64;
  std::string systemImage;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
