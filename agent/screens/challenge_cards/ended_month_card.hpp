#pragma once

// How an ended challenge went, month by month: a card with a calendar grid in which each day
// of the challenge is a small stone of its look and days outside it are grey numbers, with
// optional arrows to step between months. Each day is read as its description.
//
//   MVEndedMonthCard{.title = "March", .count = "24 of 31", .countTone = MVColor::leafInk,
//                    .weekdays = {"M", "T", "W", "T", "F", "S", "S"}, .lead = 3, .days = days,
//                    .nav = MVEndedMonthNav{.previousLabel = "February", .nextLabel = "April",
//                                           .onPrevious = back}}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/challenge_cards/ended_look.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVEndedDay {
  std::string number{};  // the day of the month as the caller writes it
  MVEndedLook look = MVEndedLook::outside;
  std::string description{};
  friend bool operator==(const MVEndedDay&, const MVEndedDay&) = default;
};

struct MVEndedMonthNav {
  std::string previousLabel{};
  std::string nextLabel{};
  std::function<void()> onPrevious{};  // none: the arrow shows disabled
  std::function<void()> onNext{};
};

struct MVEndedMonthCard {
  std::string title{};
  std::optional<std::string> count{};
  ui::Color countTone;
  std::vector<std::string> weekdays{};  // one a column
  long long lead = 0;  // empty cells before the first day; below 0 counts as none, above 6 as 6
  std::vector<MVEndedDay> days{};
  std::optional<MVEndedMonthNav> nav{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
