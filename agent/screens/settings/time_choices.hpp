#pragma once

// The time choices of a reminder: preset chips and a stepper by quarter hours.
//
//   MVTimeChoices{.presets = {15, 30, 60}, .range = {5, 120}, .minute = minutes,
//                 .otherLabel = "Other", .label = [](int m) { return std::to_string(m) + " min"; }}

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVTimeChoices {
  static constexpr int step = 15;

  std::vector<int> presets;   // each chip is known by its value
  std::pair<int, int> range;  // the bounds the stepper keeps to, both included
  ui::Binding<int> minute;
  std::string otherLabel;
  std::function<std::string(int)> label;

  ui::View body(ui::Context& ctx) const;

  // The grid's columns for n presets.
  static int columns(std::size_t n);
  // The stepper's rules: down to the quarter hour below, up to the quarter hour above,
  // kept within the range.
  int less(int value) const;
  int more(int value) const;
};

}  // namespace MarvaneSettings
