#pragma once

// A small tag of the wide pages: a tinted icon square and a one-line label on a bordered
// surface, 38 points high. The cover shows its tag as one. A chip row gathers chips under
// one spoken label and flows them over as many centred lines as its width needs.
//
//   ui::View(MVWideChip{.label = "Settings lock", .systemImage = "lock.fill",
//                       .hue = MVWideHue::coral})
//   ui::View(MVWideChipRow{.label = "Blocked here", .chips = {chipA, chipB, chipC}})

#include <string>
#include <vector>

#include "agent/kit/wide/wide_hue.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideChip {
  std::string label;
  std::string systemImage;
  MVWideHue hue = MVWideHue::brand;

  ui::View body(ui::Context& ctx) const;
};

// Greedy, first-fit lines of subviews at their ideal sizes, `spacing` apart across and
// between lines; each line centred across the bounds and its subviews centred on its
// middle. A subview wider than the room gets a line of its own and overflows both sides.
struct MVWideChipFlow final : ui::Layout {
  double spacing = 8;

  struct Line {
    std::vector<std::size_t> indices;
    double width = 0;
    double height = 0;
  };
  std::vector<Line> lines(const ui::LayoutSubviews& subviews, double maxWidth) const;

  ui::Size sizeThatFits(ui::ProposedSize proposal,
                        const ui::LayoutSubviews& subviews) const override;
  void placeSubviews(ui::Rect bounds, ui::ProposedSize proposal,
                     const ui::LayoutSubviews& subviews) const override;
};

struct MVWideChipRow {
  std::string label;
  std::vector<ui::View> chips{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
