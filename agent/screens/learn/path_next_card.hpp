#pragma once

// The card in the course path's next slot: the lesson to take now, highlighted, with its
// action. As wide as its container, and no wider than 360 points on a wide page.
//
//   MVPathNextCard{.eyebrow = "Up next", .title = "Riding the wave", .line = "6 minutes",
//                  .action = "Start", .onAction = start}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneLearn {

struct MVPathNextCard {
  std::string eyebrow{};
  std::string title{};
  std::optional<std::string> line{};    // hidden when empty
  std::optional<std::string> action{};  // the button's caption; no button without it
  std::function<void()> onAction{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
