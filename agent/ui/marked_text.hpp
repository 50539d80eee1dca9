#pragma once

#include <cstddef>
#include <string>

namespace ui {

// Text an input method is composing at the caret of the focused view, not typed yet: the
// view shows it marked in place of its selection until the input method commits it (as
// typed text, keyboard.hpp's KeyPress::text) or cancels it (an empty marked text).
// `cursor` is a byte offset into `text`, where the input method's own caret stands.
struct MarkedText {
  std::string text;
  std::size_t cursor = 0;
  friend bool operator==(const MarkedText&, const MarkedText&) = default;
};

}  // namespace ui
