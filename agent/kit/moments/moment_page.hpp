#pragma once

// Pieces of the mascot's milestone moments: the full-window moment page (a mascot slot with
// free content above and below, a heading block, an optional rider chip, one or two buttons;
// a tap anywhere else skips), the day chip, the bar toward the next stage, and the rider chip
// the moment and celebration pages share.
//
//   MVMomentPage{.eyebrow = "Day 7", .title = "One week", .line = "…", .primary = "Keep going",
//                .onPrimary = next, .onSkip = skip, .ember = ember}
//   MVDayChip{"7 days"}
//   MVNextStageBar{0.4, "3 days to your next stage"}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVMomentPage {
  std::optional<std::string> eyebrow{};
  std::string title;
  std::string line;
  std::optional<std::string> rider{};
  std::optional<ui::View> riderBadge{};
  std::string primary;
  std::optional<std::string> secondary{};
  std::function<void()> onPrimary;
  std::function<void()> onSecondary{};
  std::function<void()> onSkip;
  ui::View ember;  // drawn in a 176 × 184 box
  ui::View over{};
  ui::View under{};

  ui::View body(ui::Context& ctx) const;
};

struct MVDayChip {
  std::string text;
  ui::View body(ui::Context& ctx) const;
};

struct MVNextStageBar {
  double value = 0;  // the way to the next stage, 0…1 (kept within it)
  std::string caption;
  ui::View body(ui::Context& ctx) const;
};

// A capsule of a badge (when given) and a text on the surface colour, edged with the line
// colour; it scales from 0.6 and fades as it comes and goes.
ui::View mvRiderChip(const std::string& text, const std::optional<ui::View>& badge);

}  // namespace MarvaneDesign
