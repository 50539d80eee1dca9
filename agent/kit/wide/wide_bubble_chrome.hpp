#pragma once

// The hover chrome of a desktop chat bubble: a chevron in the bubble's top trailing corner
// that opens the message menu, and a round react button just outside the bubble that opens
// the reaction picker. It follows the row's hover state, which the feed hands every row
// through mvChatRowHover, and reports where its buttons are when they are clicked so the
// menu and the picker can be anchored to them.
//
//   bubble.overlay(ui::View(MVWideBubbleChrome{.menu = menu, .shape = radii,
//                                              .fill = bubbleFill, .outgoing = mine}))

#include <functional>

#include "agent/ui/color.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// What opened a row's menu.
enum class MVChatMenuOpener { chevron, react, pointer };

// A feed row's hover: none, hovered, or a menu of the row open by an opener.
struct MVChatRowHover {
  enum class Kind { none, hovered, open };
  Kind kind = Kind::none;
  MVChatMenuOpener opener = MVChatMenuOpener::pointer;  // read only when open

  static MVChatRowHover none() { return {}; }
  static MVChatRowHover hovered() { return {Kind::hovered}; }
  static MVChatRowHover open(MVChatMenuOpener by) { return {Kind::open, by}; }
  bool isOpen(MVChatMenuOpener by) const { return kind == Kind::open && opener == by; }
  friend bool operator==(const MVChatRowHover& a, const MVChatRowHover& b) {
    return a.kind == b.kind && (a.kind != Kind::open || a.opener == b.opener);
  }
};

struct mvChatRowHover {
  using Value = MVChatRowHover;
  static Value defaultValue() { return {}; }
};

// The coordinate space of a feed row: each row is hosted as a root of its own, so frames
// in the row's root are frames in the row.
namespace MVWideFeedRow {
inline constexpr const char* space = "mv.feed.row";
}

// Which incoming bubbles draw their outline.
enum class MVChatBubbleEdges { all, mentionsOnly };

struct MVWideBubbleMenu {
  std::string menuLabel;
  std::string reactLabel;
  std::function<void(ui::Rect)> onMenu;   // with the chevron's frame in the row
  std::function<void(ui::Rect)> onReact;  // with the react button's frame in the row
};

namespace MVWideBubbleChromeMetrics {
inline constexpr double chevronSize = 22;
inline constexpr double chevronTop = 4;
inline constexpr double chevronTrailing = 5;
inline constexpr double fadeWidth = 58;
inline constexpr double fadeHeight = 30;
inline constexpr double reactSize = 28;
inline constexpr double reactGap = 8;
}  // namespace MVWideBubbleChromeMetrics

struct MVWideBubbleChrome {
  MVWideBubbleMenu menu;
  ui::CornerRadii shape{};
  ui::Color fill;
  bool outgoing = false;
  double edge = 0;  // the bubble's outline, which the chrome keeps clear of

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
