#pragma once

// The urge room's one-tap scale: a question, five dots growing from small to large, and the
// words for the two ends. A press reports the dot's place; the caller passes the choice back.
//
//   MVStrengthDots{.title = "How strong is it?", .optional = "optional",
//                  .names = {"Faint", "Mild", "Strong", "Intense", "Overwhelming"},
//                  .picked = strength, .onPick = [&](int i) { strength = i; }}

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVStrengthDots {
  // The dots' diameters from the weakest to the strongest: the table decides how many dots.
  static constexpr std::array<double, 5> kDiameters{14, 18, 23, 28, 33};

  std::string title{};
  std::string optional{};            // a short note at the header's trailing end
  std::vector<std::string> names{};  // each dot's spoken name, weakest first
  std::optional<int> picked{};
  std::function<void(int)> onPick{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
