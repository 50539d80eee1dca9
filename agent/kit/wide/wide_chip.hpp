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

#include "agent/kit/design/controls/flow.hpp"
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

// The kit's flow with `spacing` across and between lines, each line centred across the bounds
// and its children centred on its middle, as wide as its widest line up to the proposal. A
// child wider than the room gets a line of its own and overflows both sides.
MVFlowLayout MVWideChipFlow(double spacing);

struct MVWideChipRow {
  std::string label;
  std::vector<ui::View> chips{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
