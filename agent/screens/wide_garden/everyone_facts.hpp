#pragma once

// The row of fact cards beside the everyone field: the viewer's own plant with how far ahead
// it stands (and, when given, the odds with a small bar), the shared goal with its progress,
// and a narrow card with a seed in a pot. The cards share the height of the tallest, never
// less than 158 points; the caller gives every word and number already formatted.
//
//   MVWideEveryoneFacts{.here = MVWideEveryoneFacts::Here{.stage = MVPlantStage::bloom, ...},
//                       .goal = {.eyebrow = "This week", .title = "10,000 blooms",
//                                .progress = 0.64, .left = "6,400 so far"},
//                       .seeds = "214 seeds planted today", .foot = "Every day counts"}

#include <optional>
#include <string>

#include "agent/kit/garden/plant_stage.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideGarden {

struct MVWideEveryoneFactsMetrics {
  static constexpr double minHeight = 158;
  static constexpr double sideWidth = 250;
};

struct MVWideEveryoneFacts {
  struct Here {
    MarvaneDesign::MVPlantStage stage = MarvaneDesign::MVPlantStage::seed;
    std::string title;
    std::string ahead;
    std::optional<std::string> odds{};  // none: no odds line and no bar
    std::optional<double> oddsShare{};  // 0…1 drawn above `odds`; none: no bar
    friend bool operator==(const Here&, const Here&) = default;
  };
  struct Goal {
    std::string eyebrow;
    std::string title;
    double progress = 0;  // 0…1
    std::string left;
    std::optional<std::string> right{};
    friend bool operator==(const Goal&, const Goal&) = default;
  };

  std::optional<Here> here{};  // none leaves the card out
  Goal goal;
  std::string seeds;
  std::string foot;

  ui::View body(ui::Context& ctx) const;
};

// The share of a fact bar that is filled: a sliver of 2 % at the least (so 0 still shows), the
// whole bar past 1, and the sliver for a share that is no number.
double everyoneFactsBarShare(double fraction);

}  // namespace MarvaneWideGarden
