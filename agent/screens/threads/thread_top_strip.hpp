#pragma once

// A folding strip of up to three featured threads: a title line with a fold button, and
// under it small cards in three equal columns (stacked at the accessibility text sizes). The
// strip never folds itself: the button calls `onFold` and the strip follows the caller's
// `folded`, animating the change.
//
//   MVThreadTopStrip{.title = "Top this week", .cards = cards, .folded = false,
//                    .foldLabel = "Hide top threads", .onFold = flip}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadTopStrip {
  struct Card {
    std::string id;  // unique within the strip
    std::string title;
    std::optional<std::string> helpful{};
    std::string label;
    std::function<void()> action{};
  };

  std::string title;
  std::vector<Card> cards{};  // the first three are shown, the others never
  bool folded = false;
  std::string foldLabel;
  std::function<void()> onFold{};

  static constexpr std::size_t kMostCards = 3;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
