#pragma once

// The desktop's pasteboard as views reach it: plain text in, plain text out. The window
// host hands its pasteboard to the views through the environment (tests an in-memory
// one, agent/ui/testing); text fields paste from it.
//
//   ui::Pasteboard* board = ctx.environment().get<ui::PasteboardKey>();
//   if (board) board->writeString("123456");
//   auto text = board->readString();  // "123456"
//
// A pasteboard lives on the interface thread.

#include <optional>
#include <string>

namespace ui {

class Pasteboard {
 public:
  virtual ~Pasteboard() = default;
  // The plain text on the pasteboard, or none when it holds no text.
  virtual std::optional<std::string> readString() = 0;
  // Leaves the pasteboard empty.
  virtual void clear() = 0;
  // Puts `text` on the pasteboard as plain text, in place of what it held; the empty
  // text is a text like any other.
  virtual void writeString(const std::string& text) = 0;
};

// The pasteboard the views of a host use; none where the host has no pasteboard.
struct PasteboardKey {
  using Value = Pasteboard*;
  static Value defaultValue() { return nullptr; }
};

}  // namespace ui
