#pragma once

// Where the guide panel stands beside another application's window: the choice of that
// application's main window out of the desktop's window list, and the panel's origin next to
// it, kept inside the usable part of the screen. Pure geometry, in the desktop's points with
// the origin at the top-left of the whole screen area and y growing downwards (the coordinates
// of the window list and of the window host alike).
//
//   auto target = GuidePlacement::target(windowList, browserPids);
//   Point at = GuidePlacement::origin(target, rtl, Controls::leading, {340, 420}, visible);

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "agent/ui/geometry.hpp"

namespace MarvaneGuides::GuidePlacement {

// One entry of the desktop's window list.
struct Window {
  std::int32_t ownerPID = 0;
  int layer = 0;  // ordinary windows are on layer 0
  ui::Rect bounds;
  double alpha = 1.0;
  bool operator==(const Window&) const = default;
};

// The side of the target window where the controls the user has to reach lie.
enum class Controls { trailing, leading };

// The settings application's controls lie on its trailing side; every other application's on
// its leading side.
inline constexpr const char* kSystemSettings = "com.apple.systempreferences";

inline constexpr double margin = 16;
inline constexpr ui::Size minimumTarget{300, 200};

// The bounds of the first window, front to back, of one of the processes that is on layer 0,
// more than 5 % opaque and at least 300 × 200 points.
std::optional<ui::Rect> target(const std::vector<Window>& windows,
                               const std::set<std::int32_t>& pids);
std::optional<ui::Rect> target(const std::vector<Window>& windows, std::int32_t pid);

// A rectangle in a bottom-up space of height `screenHeight` turned into this top-down one (and
// back: the flip is its own inverse).
ui::Rect flipped(const ui::Rect& rect, double screenHeight);

// The panel's top-left corner: beside the target on its trailing side when that fits, else on
// its leading side, tops level; beside neither, in a bottom corner away from the controls; with
// no target, the top trailing corner of the visible area. Always inside `visible`.
ui::Point origin(const std::optional<ui::Rect>& target, bool rightToLeft, Controls controls,
                 ui::Size size, const ui::Rect& visible);

// The rectangle moved, not resized, into the bounds; one larger than them ends on their
// minimum edge.
ui::Rect clamped(const ui::Rect& rect, const ui::Rect& bounds);

// Whether the origins differ by more than one point along either axis.
bool hasMoved(const ui::Rect& from, const ui::Rect& to);

// The usable area of the screen showing most of `near` (the earlier screen on a tie), or of the
// main screen when `near` meets none or is not given; the main screen is the first.
struct ScreenArea {
  ui::Rect frame;
  ui::Rect visible;
};
ui::Rect visibleFrame(const std::vector<ScreenArea>& screens, const std::optional<ui::Rect>& near);

}  // namespace MarvaneGuides::GuidePlacement
