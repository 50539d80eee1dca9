#pragma once

// A tab of the challenge page: a wide key with a big figure, its caption and optional side
// views, the chosen one raised on a lip, the others flat. While a figure rolls (a `roll`
// short of its end) it is drawn rolling from the old text.
//
//   MVPageTab{.big = "12", .small = "days", .selected = true, .label = "12 days",
//             .roll = MVPageTab::Roll{"11", progress}, .action = showDays}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVPageTab {
  struct Roll {
    std::string from;
    double p = 1;
  };

  std::string big{};
  std::string small{};
  bool selected = false;
  std::string label{};  // spoken
  std::optional<Roll> roll{};
  std::function<void()> action{};
  ui::View lead{};
  ui::View trail{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
