#pragma once

// A suggestion block of a lesson: a symbol, a small heading, the suggestion, and an optional
// button, between two hairlines. On a phone the button sits under the words; on a wide page
// beside them, centred.
//
//   MVTryThis{.eyebrow = "Try this", .text = "Breathe out for six.", .action = "Start",
//             .systemImage = "wind", .onAction = start}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneLearn {

struct MVTryThis {
  std::string eyebrow{};
  std::string text{};
  std::optional<std::string> action{};  // the button's title; no button without it
  std::string systemImage{};
  std::function<void()> onAction{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
