#pragma once

// The two round marks laid over a picture: the loading ring (spinning while the progress is
// unknown, filling clockwise from twelve o'clock once it is known) and the play disc of a
// video poster.
//
//   MVMediaRing{.progress = 0.3}      // 28 points square
//   MVMediaPlayDisc{.size = 52}

#include <optional>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVMediaRing {
  std::optional<double> progress{};
  ui::View body(ui::Context& ctx) const;
  // The drawn part of the circle: 0.28 while unknown, else the fraction (0 to 1, not a
  // number as 0), at least 0.04.
  static double arc(std::optional<double> progress);
};

struct MVMediaPlayDisc {
  double size = 52;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
