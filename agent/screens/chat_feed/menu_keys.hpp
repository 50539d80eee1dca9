#pragma once

// The keyboard of an open message menu: the keys it takes, the lit entry (a spot on the bar
// or in the list), how the arrows move it and what choosing it does. Pure rules; the layer
// keeps the spot and runs the outcome.
//
//   auto spot = MVWideMenuKeys::move(std::nullopt, MVWideMenuKeys::Key::right, 7, 5);  // bar(0)
//   auto what = MVWideMenuKeys::chosen(spot, 6, 5);  // Choice::pick, index 0

#include <cstddef>
#include <optional>

#include "agent/screens/chat_feed/menu_placement.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/text_measurer.hpp"

namespace MarvaneChatFeed::MVWideMenuKeys {

enum class Key { up, down, left, right, choose, escape };

// On the bar, 0 ... n − 1 are the quick emoji and n the more button; in the list, the index
// of an item.
struct Spot {
  enum class Kind { bar, row };
  Kind kind = Kind::bar;
  std::ptrdiff_t index = 0;
  static Spot bar(std::ptrdiff_t i) { return {Kind::bar, i}; }
  static Spot row(std::ptrdiff_t i) { return {Kind::row, i}; }
  friend bool operator==(const Spot&, const Spot&) = default;
};

// The menu key a key press is, when it is one: Return (the keypad's Enter arrives as Return)
// and Space choose, Escape asks to close, the arrows move. None with Ctrl or Alt held; Shift
// does not matter.
std::optional<Key> keyOf(const ui::KeyPress& press);

// The next spot for an arrow, with `barCount` bar buttons (the more button counted) and
// `rowCount` rows. The bar never wraps; up from the first row lights the first emoji.
std::optional<Spot> move(std::optional<Spot> spot, Key key, std::size_t barCount,
                         std::size_t rowCount);

// What choosing the spot does, with `quickCount` emoji on the bar and `itemCount` rows.
struct Choice {
  enum class Kind { nothing, pick, more, row };
  Kind kind = Kind::nothing;
  std::size_t index = 0;  // the emoji for pick, the item for row
  friend bool operator==(const Choice&, const Choice&) = default;
};
Choice chosen(std::optional<Spot> spot, std::size_t quickCount, std::size_t itemCount);

// A key reaching the open layer: choose, close, or the spot it leaves lit. In picker mode
// the arrows change nothing; right to left swaps left and right, so the arrows follow the
// bar as drawn.
struct Pressed {
  enum class Kind { spot, choose, close };
  Kind kind = Kind::spot;
  std::optional<Spot> spot{};
};
Pressed press(std::optional<Spot> spot, Key key, MVWideMessageMenuMode mode,
              ui::LayoutDirection direction, std::size_t quickCount, std::size_t itemCount);

}  // namespace MarvaneChatFeed::MVWideMenuKeys
