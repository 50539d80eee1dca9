#pragma once

// A setting of the create flow as a row: an icon tile, a small caption over the current value,
// and a chevron; a rule may close it. One button read as its words.
//
//   MVFormRow{.icon = MVChallengeIcon::calendar, .label = "Starts", .value = "Monday",
//             .divider = true, .action = pickStart}
//   MVFormRow::forSymbol("globe", "Who can join", "Anyone with the code", false, pickWho)

#include <functional>
#include <string>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVFormRow {
  MarvaneDesign::MVChallengeIcon icon = MarvaneDesign::MVChallengeIcon::lock;
  std::string label{};
  std::string value{};
  bool divider = false;
  std::function<void()> action{};

  // The icon from a symbol name: calendar when it holds "calendar", else globe when it holds
  // "globe", else lock (case-sensitive).
  static MarvaneDesign::MVChallengeIcon iconForSymbol(const std::string& symbol);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
