#pragma once

// Key figures of a wide page: a framed strip of tiles side by side with thin rules between
// them, broken into rows of two on a compact page; the tile (symbol square, figure with an
// extra and a badge, a caption, pressable when it has an action); and three companions
// built from the same parts: the glyph square, a small icon-and-caption line and a title
// row with the caller's key at its end.
//
//   ui::View(MVWideStatStrip{.content = {
//       ui::View(MVWideStat{.systemImage = "flame.fill", .hue = MVIconTile::Hue::sun,
//                           .value = "12", .extra = "days", .line = "Clean streak"}),
//       ...}})

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/design/controls/card.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVWideStatMetrics {
inline constexpr double rowHeight = 94;
inline constexpr double ruleHeight = 52;
inline constexpr double radius = 20;
inline constexpr double ruleInset = 20;
inline constexpr double glyph = 42;
inline constexpr double denseRowHeight = 56;
inline constexpr double denseRuleHeight = 28;
}  // namespace MVWideStatMetrics

struct MVWideStatStrip {
  bool dense = false;  // sunken, borderless, lower rows, cells at their leading edge
  std::vector<ui::View> content{};

  // The rows of `count` cells on a page of `width`: one row unless the page is compact and
  // there are 3 or more, then rows of two (the last of one when the count is odd).
  static std::vector<std::size_t> rowSizes(std::size_t count, bool compact);

  ui::View body(ui::Context& ctx) const;
};

struct MVWideStat {
  std::string systemImage;
  MVIconTile::Hue hue = MVIconTile::Hue::brand;
  std::optional<std::string> value{};
  std::optional<std::string> extra{};  // shown only with a value
  std::string line;
  std::optional<ui::Color> lineInk{};
  std::optional<ui::Color> valueInk{};
  std::optional<std::string> pill{};
  std::optional<std::string> help{};
  std::function<void()> action{};

  // The figure's words, the caption and the badge, joined by spaces.
  std::string spokenLabel() const;

  ui::View body(ui::Context& ctx) const;
};

struct MVWideStatGlyph {
  std::string systemImage;
  MVIconTile::Hue hue = MVIconTile::Hue::brand;

  ui::View body(ui::Context& ctx) const;
};

struct MVWideStatLine {
  std::string systemImage;
  MVIconTile::Hue hue = MVIconTile::Hue::brand;
  std::string text;

  ui::View body(ui::Context& ctx) const;
};

struct MVWideStatNote {
  std::string title;
  ui::View key{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
