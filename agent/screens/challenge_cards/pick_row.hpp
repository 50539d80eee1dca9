#pragma once

// A row of a choice list in the create flow: an icon tile, a title that wraps, and whatever the
// caller stands at its end (MVPickChosen for the chosen entry). One button read as its words.
//
//   MVPickRow{.icon = MVChallengeIcon::users, .title = "Friends", .action = choose,
//             .trail = MVPickChosen{.value = "Chosen"}}

#include <functional>
#include <string>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVPickRow {
  MarvaneDesign::MVChallengeIcon icon = MarvaneDesign::MVChallengeIcon::check;
  std::string title{};
  std::function<void()> action{};
  ui::View trail = ui::EmptyView();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
