#pragma once

// One calendar month of a challenge: its title with an optional count, a row of weekday
// initials and a seven-column grid of small raised day stones whose look tells how each day
// went. The caller works out every cell, the weekday names and where the month starts.
//
//   MVMonthCard{.title = "March", .count = "12 clean", .countTone = MVColor::leafInk,
//               .weekdays = {"M", "T", "W", "T", "F", "S", "S"}, .lead = 3,
//               .cells = {MVMonthCell::clean(1), MVMonthCell::today(2), ...},
//               .label = [&](int n) { return spokenDay(n); }}

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

// How one day of the month went, and the day of the month it shows.
struct MVMonthCell {
  enum class Kind { outside, clean, best, seed, missed, today, ahead };
  Kind kind = Kind::outside;
  int day = 1;
  bool finish = false;  // ahead only: the challenge's last day, flagged

  static MVMonthCell outside(int day) { return {Kind::outside, day}; }
  static MVMonthCell clean(int day) { return {Kind::clean, day}; }
  static MVMonthCell best(int day) { return {Kind::best, day}; }
  static MVMonthCell seed(int day) { return {Kind::seed, day}; }
  static MVMonthCell missed(int day) { return {Kind::missed, day}; }
  static MVMonthCell today(int day) { return {Kind::today, day}; }
  static MVMonthCell ahead(int day, bool finish) { return {Kind::ahead, day, finish}; }
  friend bool operator==(const MVMonthCell&, const MVMonthCell&) = default;
};

struct MVMonthCard {
  std::string title{};
  std::optional<std::string> count{};
  ui::Color countTone{};
  std::vector<std::string> weekdays{};  // one initial per column, seven expected
  int lead = 0;  // empty slots before the first cell, 0…6 (others are clamped)
  std::vector<MVMonthCell> cells{};
  // The spoken words of the cell at a position counted from 1 within `cells`.
  std::function<std::string(int)> label{};

  // The lead the grid uses, and its slots and rows: lead empty slots, then the cells.
  int leadSlots() const;
  std::size_t slotCount() const;
  std::size_t rowCount() const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
