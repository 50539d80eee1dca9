#pragma once

// Where the message menu's pieces stand in the layer: the reaction bar, the action list and
// the emoji picker, placed absolutely around the message's frame and kept inside the layer's
// bounds less a margin. Plain arithmetic, worked out afresh at every drawing.
//
//   auto f = MVWideMessageMenuPlacement::frames({.mode = MVWideMessageMenuMode::full,
//       .anchor = rowFrame, .opensRight = true, .quickCount = 6, .rows = 5, .groupStarts = 1},
//       layerSize);
//   // f.bar, f.list: present; f.picker: absent
//
// Coordinates are the layer's own, y down from its top left. An anchor or bounds that hold a
// number that is none (NaN, ±∞) read as 0 there, so no piece is ever placed at NaN.

#include <cstddef>
#include <optional>

#include "agent/kit/wide/wide_bubble_chrome.hpp"
#include "agent/ui/geometry.hpp"

namespace MarvaneChatFeed {

// Which pieces show: the bar above the list, the bar alone, or the picker alone.
enum class MVWideMessageMenuMode { full, reactions, picker };

namespace MVWideMessageMenuPlacement {

inline constexpr double margin = 8;
inline constexpr double nudge = 4;

struct Frames {
  std::optional<ui::Rect> bar{};
  std::optional<ui::Rect> list{};
  std::optional<ui::Rect> picker{};
  friend bool operator==(const Frames&, const Frames&) = default;
};

// The bar above the list; the list opens beside the anchor, the bar centred over it.
Frames fullFrames(ui::Rect anchor, bool opensRight, ui::Size bar, ui::Size list, ui::Size bounds);
// The bar alone: above the message, or below it when there is no room above.
ui::Rect reactionBarFrame(ui::Rect anchor, ui::Size bar, ui::Size bounds);
// The picker in the bar's place: centred on it, level with its top, growing downward.
ui::Rect pickerFrame(ui::Rect bar, ui::Size picker, ui::Size bounds);

// What the layer places, for its mode.
struct Request {
  MVWideMessageMenuMode mode = MVWideMessageMenuMode::full;
  MarvaneDesign::MVChatMenuOpener opener = MarvaneDesign::MVChatMenuOpener::pointer;
  ui::Rect anchor{};
  bool opensRight = true;
  std::size_t quickCount = 0;   // the bar's emoji, without the more button
  std::size_t rows = 0;         // the list's items
  std::size_t groupStarts = 0;  // the items after the first that a divider goes before
};
Frames frames(const Request& request, ui::Size bounds);

}  // namespace MVWideMessageMenuPlacement

}  // namespace MarvaneChatFeed
