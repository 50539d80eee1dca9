#pragma once

// A challenge that is over, as a compact row of the challenge list: a lead picture that tells
// how it went (the ember of the best run reached, a trophy, or a plain ended mark), its name,
// a line under it and a trailing view. The row is one button read as its texts together.
//
//   MVChallengeFinishedRow{.lead = MVFinishedLead::best(40), .name = "Evenings off",
//                          .line = "Best run 40 days", .trail = MVFlagBadge{.days = 40},
//                          .action = open}

#include <functional>
#include <string>
#include <variant>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVFinishedLead {
  struct Best {
    long long days = 0;
    friend bool operator==(const Best&, const Best&) = default;
  };
  struct Trophy {
    friend bool operator==(const Trophy&, const Trophy&) = default;
  };
  struct Ended {
    friend bool operator==(const Ended&, const Ended&) = default;
  };
  std::variant<Best, Trophy, Ended> value = Ended{};

  static MVFinishedLead best(long long days) { return {Best{days}}; }
  static MVFinishedLead trophy() { return {Trophy{}}; }
  static MVFinishedLead ended() { return {Ended{}}; }
  friend bool operator==(const MVFinishedLead&, const MVFinishedLead&) = default;
};

struct MVChallengeFinishedRow {
  MVFinishedLead lead{};
  std::string name{};
  std::string line{};
  ui::View trail = ui::EmptyView();
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
