#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/geometry.hpp"

namespace ui {

class Node;

enum class AccessibilityTrait : std::uint32_t {
  none = 0,
  button = 1u << 0,
  header = 1u << 1,
  image = 1u << 2,
  staticText = 1u << 3,
  toggle = 1u << 4,  // a switch: its value is "1" when on and "0" when off
  selected = 1u << 5,
  notEnabled = 1u << 6,
  link = 1u << 7,
  updatesFrequently = 1u << 8,
  isModal = 1u << 9,
  adjustable = 1u << 10,
  textField = 1u << 11,           // takes typed text: its value is the text
  startsMediaSession = 1u << 12,  // activating it starts playing or recording sound
};
inline AccessibilityTrait operator|(AccessibilityTrait a, AccessibilityTrait b) {
  return static_cast<AccessibilityTrait>(static_cast<std::uint32_t>(a) |
                                         static_cast<std::uint32_t>(b));
}
inline bool has(AccessibilityTrait set, AccessibilityTrait t) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(t)) != 0;
}

// What a text field holds, for the desktop's autofill (a code it received).
enum class TextContentType { oneTimeCode };

// How an element treats the elements inside it.
enum class AccessibilityChildBehavior { ignore, combine, contain };

struct AccessibilityAction {
  std::string name{};
  std::function<void()> perform{};
};

// One element of the tree assistive technologies read. The root is a container with the
// screen's elements as children.
struct AccessibilityElement {
  std::string label{};
  std::string value{};
  std::string hint{};
  std::string identifier{};
  AccessibilityTrait traits = AccessibilityTrait::none;
  Rect frame{};
  bool isContainer = false;                    // groups children without being read itself
  std::function<void()> activate{};            // the default action (press, flip), if any
  std::vector<AccessibilityAction> actions{};  // named actions beyond the default one
  std::vector<AccessibilityElement> children{};
  const Node* source = nullptr;                  // valid until the next frame
  std::optional<TextContentType> contentType{};  // text fields that say what they hold
  // Read before its siblings of a lower priority in the same container (ties in order).
  double sortPriority = 0;

  bool hasTrait(AccessibilityTrait t) const { return has(traits, t); }
};

}  // namespace ui
