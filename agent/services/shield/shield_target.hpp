#pragma once

// What a finding, a judgement or a cover is about, and the pieces of one display that a look
// classifies.

#include <cstdint>
#include <functional>
#include <string>

#include "agent/services/shield/shield_geometry.hpp"

namespace MacAIShield {

// A window (by its window id) or a whole display (by its screen id).
struct ShieldTarget {
  enum class Kind { window, display };
  Kind kind = Kind::window;
  std::uint32_t number = 0;

  static ShieldTarget window(std::uint32_t id) { return {Kind::window, id}; }
  static ShieldTarget display(std::uint32_t id) { return {Kind::display, id}; }
  bool isDisplay() const { return kind == Kind::display; }

  // "window(4711)" or "display(1)": the log lines' form, and the order of lifts.
  std::string text() const;

  bool operator==(const ShieldTarget&) const = default;
  // Any strict order, for ordered maps and sets; the judge sorts by text() where order matters.
  bool operator<(const ShieldTarget& other) const {
    return kind != other.kind ? kind < other.kind : number < other.number;
  }
};

// One listed window of a captured display, its frame in the image's pixels (not clipped).
struct ShieldWindow {
  std::uint32_t id = 0;
  ShieldRect frame;

  bool operator==(const ShieldWindow&) const = default;
};

// One rectangle to classify, and the target its reading feeds.
struct ShieldRegion {
  enum class Kind { display, window, tile, person };
  Kind kind = Kind::display;
  ShieldRect rect;
  ShieldTarget target;
  // Whether its reading counts in its target's agreement.
  bool votes = true;

  bool operator==(const ShieldRegion&) const = default;
};

// The kind's word ("display", "window", "tile", "person"), and back; nothing for another word.
const char* kindWord(ShieldRegion::Kind kind);
bool kindFromWord(const std::string& word, ShieldRegion::Kind& kind);

}  // namespace MacAIShield

template <>
struct std::hash<MacAIShield::ShieldTarget> {
  std::size_t operator()(const MacAIShield::ShieldTarget& target) const noexcept {
    return std::hash<std::uint64_t>{}((std::uint64_t{target.isDisplay()} << 32) | target.number);
  }
};
