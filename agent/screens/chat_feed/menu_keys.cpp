/*
 * Turns a key press into a menu key, a menu key into the next lit spot, and a lit spot into what
 * choosing it runs. press settles choose and escape itself, fits the arrows to the mode and the
 * reading direction, and hands them to move, which branches on whether nothing, a bar entry or a
 * row is lit. chosen reads the spot later and must be given the same lists. No state is kept here:
 * the caller stores the spot it gets back and passes it in again.
 */
#include "agent/screens/chat_feed/menu_keys.hpp"

#include <algorithm>

namespace MarvaneChatFeed::MVWideMenuKeys {

namespace {

// Signed, so that index - 1 and count - 1 can fall to -1 and be clamped instead of wrapping round
// to a huge number.
std::ptrdiff_t menuSignedCount(std::size_t n) { return static_cast<std::ptrdiff_t>(n); }

// From nothing lit: up goes to the last row, down and the sideways arrows to the list's or
// the bar's first entry.
std::optional<Spot> menuFromNothing(Key key, std::ptrdiff_t c, std::ptrdiff_t r) {
  const std::optional<Spot> firstBar =
      c > 0 ? std::optional<Spot>(Spot::bar(0)) : std::optional<Spot>();
  switch (key) {
    case Key::up:
      return r > 0 ? Spot::row(r - 1) : firstBar;
    case Key::down:
      return r > 0 ? Spot::row(0) : firstBar;
    case Key::left:
    case Key::right:
      if (c > 0) return Spot::bar(0);
      return r > 0 ? std::optional<Spot>(Spot::row(0)) : std::nullopt;
    default:
      return std::nullopt;
  }
}

Spot menuOnBar(Spot s, Key key, std::ptrdiff_t c, std::ptrdiff_t r) {
  switch (key) {
    case Key::down:
      // Without rows, as when the bar stands alone, down leaves the spot where it is.
      return r > 0 ? Spot::row(0) : s;
    case Key::left:
      return Spot::bar(std::max<std::ptrdiff_t>(s.index - 1, 0));
    case Key::right:
      // The inner min stops at the more button: with 7 buttons, 6 stays 6. The outer max is for an
      // empty bar, where c - 1 is -1.
      return Spot::bar(std::max<std::ptrdiff_t>(std::min(s.index + 1, c - 1), 0));
    default:
      return s;
  }
}

Spot menuInList(Spot s, Key key, std::ptrdiff_t c, std::ptrdiff_t r) {
  switch (key) {
    case Key::up:
      if (s.index > 0) return Spot::row(s.index - 1);
      return c > 0 ? Spot::bar(0) : Spot::row(0);
    case Key::down:
      return Spot::row(std::max<std::ptrdiff_t>(std::min(s.index + 1, r - 1), 0));
    default:
      return s;
  }
}

}  // namespace

std::optional<Key> keyOf(const ui::KeyPress& p) {
  if (p.command || p.option) return std::nullopt;
  if (p.key == "Return" || p.key == "KP_Enter" || p.key == " ") return Key::choose;
  if (p.key == "Escape") return Key::escape;
  if (p.key == "ArrowLeft") return Key::left;
  if (p.key == "ArrowRight") return Key::right;
  if (p.key == "ArrowDown") return Key::down;
  if (p.key == "ArrowUp") return Key::up;
  return std::nullopt;
}

std::optional<Spot> move(std::optional<Spot> spot, Key key, std::size_t barCount,
                         std::size_t rowCount) {
  if (key == Key::choose || key == Key::escape) return spot;
  const std::ptrdiff_t c = menuSignedCount(barCount), r = menuSignedCount(rowCount);
  if (!spot) return menuFromNothing(key, c, r);
  return spot->kind == Spot::Kind::bar ? menuOnBar(*spot, key, c, r) : menuInList(*spot, key, c, r);
}

Choice chosen(std::optional<Spot> spot, std::size_t quickCount, std::size_t itemCount) {
  if (!spot) return {};
  const std::ptrdiff_t i = spot->index;
  if (spot->kind == Spot::Kind::row) {
    // A row beyond the items chooses nothing, so the index returned can be used on the list
    // directly.
    if (i >= 0 && i < menuSignedCount(itemCount))
      return {Choice::Kind::row, static_cast<std::size_t>(i)};
    return {};
  }
  // With 6 emoji, index 5 picks the last one and index 6 falls through to the more button.
  if (i >= 0 && i < menuSignedCount(quickCount))
    return {Choice::Kind::pick, static_cast<std::size_t>(i)};
  return {Choice::Kind::more, 0};
}

Pressed press(std::optional<Spot> spot, Key key, MVWideMessageMenuMode mode,
              ui::LayoutDirection direction, std::size_t quickCount, std::size_t itemCount) {
  if (key == Key::choose) return {Pressed::Kind::choose, spot};
  if (key == Key::escape) return {Pressed::Kind::close, spot};
  if (mode == MVWideMessageMenuMode::picker) return {Pressed::Kind::spot, spot};
  if (direction == ui::LayoutDirection::rightToLeft) {
    if (key == Key::left)
      key = Key::right;
    else if (key == Key::right)
      key = Key::left;
  }
  // Only full mode has a list to move into. The bar count passed on is one above the emoji, for
  // the more button.
  const std::size_t rows = mode == MVWideMessageMenuMode::full ? itemCount : 0;
  return {Pressed::Kind::spot, move(spot, key, quickCount + 1, rows)};
}

}  // namespace MarvaneChatFeed::MVWideMenuKeys
