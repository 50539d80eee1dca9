#pragma once

// The mock phone screen above the widgets panel: a home screen whose sixteen app icons flow
// around the chosen widget, or (for the timer) a lock screen with a large clock above it, and
// the look menu hanging under the widget. Every word, number and action is the page's; the
// stage keeps no state, draws no bezel and fills the rectangle it is given (the page lays the
// wallpaper behind it). Icons move in a quick ripple in index order, or jump with reduce
// motion.
//
//   MVWidgetsStage{.kind = kind, .model = model, .look = look, .looks = looks,
//                  .skyLine = line, .placed = added, .opened = true, .landed = landings,
//                  .onLook = pickLook, .words = words}

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/home_grid.hpp"
#include "agent/screens/widgets/widget_look_menu.hpp"
#include "agent/screens/widgets/widgets_words.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVWidgetsStage {
  MarvaneCore::WidgetKind kind = MarvaneCore::WidgetKind::ember;  // the timer's is a lock screen
  MarvaneCore::WidgetModel model{};
  MarvaneCore::WidgetLook look = MarvaneCore::WidgetLook::scene;
  std::vector<MVWidgetLookOption> looks{};
  std::string skyLine{};  // beside the menu's sky dots when there is no look to choose
  bool placed = false;    // the widget has been added (its check)
  bool opened = false;    // the gap is open: icons move aside and the menu shows
  int landed = 0;         // each change is one landing of the widget
  std::function<void(MarvaneCore::WidgetLook)> onLook{};
  MVWidgetWords words;
  std::string locale{};  // the user's locale for the faces' clocks

  // The sixteen app icons, by index: their symbols, in fill order.
  static const std::array<const char*, 16>& appGlyphs();

  // Where icon i stands, and the cell point its move is keyed on (none while hidden).
  struct Icon {
    ui::Point offset{};
    double opacity = 1;
    double scale = 1;
    std::optional<ui::Point> cell{};
    bool operator==(const Icon&) const = default;
  };
  // One layout pass of a W by H stage: the grid, the widget's rectangle and scale, the menu's
  // top and anchor, and each icon's place.
  struct Layout {
    MVHomeGrid grid;
    ui::Rect widget{};
    double scale = 0;
    double menuTop = 0;
    double menuX = 0;
    std::array<Icon, 16> icons{};
  };
  enum class Gap : bool { closed, open };
  static Layout layout(MarvaneCore::WidgetKind kind, Gap gap, ui::Size stage);
  // How long icon i waits before it moves: 0.012 s more than the one before, up to the
  // fifteenth (0.168 s).
  static double rippleDelay(std::size_t i);

  static constexpr double kEdge = 4;  // the grid's top and bottom edges inside the stage
  static constexpr double kLockFace = 172;
  static constexpr double kLockFaceHeight = 76;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
