#pragma once

// The set-up progress indicator: four capsule segments that fill as the user moves through
// the four parts of a set-up, and under them the parts' names, each led by a marker (done,
// current or to come). Spoken as "Setup progress, part N of 4".
//
//   ui::View(MVWideOnboardingProgress{.part = 2, .fraction = 0.5,
//                                     .names = {"Welcome", "Protect", "Partner", "Done"}})

#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideOnboardingProgress {
  enum class Marker { done, current, upcoming };

  std::optional<int> part{};  // 0 to 3; none when no part is current
  double fraction = 0;        // of the current part, clamped where drawn
  std::vector<std::string> names;

  static constexpr int segments = 4;
  // The filled share of segment `index`.
  static double fill(int index, std::optional<int> part, double fraction);
  // The marker of `index`: against the part, or the first when there is none.
  static Marker marker(int index, std::optional<int> part);
  // The name of `index`: against the part itself; every name is to come without one.
  static Marker nameState(int index, std::optional<int> part);
  // The fill's movement when the fraction changes.
  static ui::Animation fillCurve();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
