#pragma once

// A pasteboard in memory, for tests: the harness hands one to its views unless the test
// gives them another.

#include <optional>
#include <string>

#include "agent/ui/pasteboard.hpp"

namespace ui {

class InMemoryPasteboard final : public Pasteboard {
 public:
  std::optional<std::string> readString() override { return text_; }
  void clear() override { text_.reset(); }
  void writeString(const std::string& text) override { text_ = text; }

 private:
  std::optional<std::string> text_;
};

}  // namespace ui
