#pragma once

// A path through the system's settings window: a row of chips joined by chevrons, one per
// place to click, the last one emphasised, wrapping onto further lines in a narrow column.
//
//   MVSettingsTrail{.steps = {"Settings", "Privacy", "Screen Time"}}
//
// Its layout, MVTrailFlow, places items left to right and starts a new line when the next
// item would pass the width; each item is measured against the whole width, so one too wide
// for a line moves whole to the next and wraps its own text there.

#include <string>
#include <vector>

#include "agent/ui/layout.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVTrailFlow final : ui::Layout {
  double spacing = 4;
  double lineSpacing = 6;

  MVTrailFlow(double spacing, double lineSpacing) : spacing(spacing), lineSpacing(lineSpacing) {}

  // One frame per subview, for a maximum width (unbounded when absent).
  std::vector<ui::Rect> arrange(const ui::LayoutSubviews& subviews,
                                std::optional<double> maxWidth) const;

  ui::Size sizeThatFits(ui::ProposedSize proposal,
                        const ui::LayoutSubviews& subviews) const override;
  void placeSubviews(ui::Rect bounds, ui::ProposedSize proposal,
                     const ui::LayoutSubviews& subviews) const override;
};

struct MVSettingsTrail {
  std::vector<std::string> steps;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
