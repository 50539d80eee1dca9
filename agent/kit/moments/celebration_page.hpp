#pragma once

// The full-screen page for a milestone: the caller's large stage on a fixed night background,
// and over its lower part a column of an optional heading, an optional day chip and rider
// chip, a line and the buttons. A tap anywhere that is not a control skips. The page is always
// drawn in the dark scheme, so the stage's colours read the same everywhere.
//
//   MVCelebrationPage{.title = "30 days", .spoken = "A month clean", .line = "…",
//                     .chip = "30 days", .primary = "Share", .onPrimary = share,
//                     .onSkip = close, .stage = MVCelebrationStandIn{"30"}}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVCelebrationPage {
  std::string title;
  std::string spoken;
  std::optional<std::string> heading{};
  std::string line;
  std::optional<std::string> chip{};
  std::optional<std::string> rider{};
  std::optional<ui::View> riderBadge{};
  std::string primary;
  std::optional<std::string> secondary{};
  std::function<void()> onPrimary;
  std::function<void()> onSecondary{};
  std::function<void()> onSkip;
  ui::View stage;

  static const ui::Color night;  // #100C24
  // What the stage says: the title, and the spoken text after a comma when there is one.
  std::string stageLabel() const;
  ui::View body(ui::Context& ctx) const;
};

// A plain stage: a disc, a number and "day streak".
struct MVCelebrationStandIn {
  std::string number;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
