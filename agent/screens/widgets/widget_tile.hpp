#pragma once

// One tile of the widgets panel's row: the kind's emblem over its name. The chosen tile lifts
// 5 points and wears a lilac ring; a kind already on the phone carries a green check. The tile
// reads as one button named by its spoken label, selected while chosen.
//
//   MVWidgetTileView{.tile = {.kind = WidgetKind::today, .name = "Today", .spoken = "Today"},
//                    .on = true, .stage = EmberStage::glow, .onTap = pick}

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "agent/core/ember_stage.hpp"
#include "agent/core/widget_model.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVWidgetTile {
  enum class Badge { added };  // the kind is already on the phone

  MarvaneCore::WidgetKind kind = MarvaneCore::WidgetKind::ember;
  std::string name;    // under the emblem
  std::string spoken;  // the tile's accessibility label
  std::optional<Badge> badge{};

  // A tile is known by its kind's raw name ("ember", "today", ...).
  std::string_view id() const { return platform::rawValue(kind); }
  bool operator==(const MVWidgetTile&) const = default;
};

struct MVWidgetTileView {
  MVWidgetTile tile;
  bool on = false;  // the tile is the chosen one
  MarvaneCore::EmberStage stage = MarvaneCore::EmberStage::spark;
  std::function<void()> onTap{};

  static constexpr double kWidth = 62;
  static constexpr double kLift = 5;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
