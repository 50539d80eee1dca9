#pragma once

// How a whole divides into parts: a capsule track in which each part takes a coloured stretch
// in proportion to its share of the whole, and under it a wrapping legend naming each part
// beside a swatch of its colour.
//
//   MVWideShareBar({{.id = "apps", .value = 42, .words = "Apps 42 min"}, ...}, 120, 10,
//                  "Apps 42 minutes of 2 hours")

#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneWideGarden {

struct MVWideShareBar {
  struct Part {
    std::string id;  // the legend item's identity
    double value = 0;
    std::string words;
    friend bool operator==(const Part&, const Part&) = default;
  };

  // Keeps only the parts whose value is above 0, in order.
  MVWideShareBar(const std::vector<Part>& parts, double whole, double height, std::string label);

  std::vector<Part> parts;
  double whole = 0;
  double height = 0;
  std::string label;  // the track's spoken name

  ui::View body(ui::Context& ctx) const;
};

// The stretch of each part on a track `width` wide: its share of `whole`, cut to what is left
// of the track, so the stretches never run past its end; all 0 when `whole` is no positive
// number.
std::vector<double> wideShareSegmentWidths(const std::vector<MVWideShareBar::Part>& parts,
                                           double width, double whole);

}  // namespace MarvaneWideGarden
