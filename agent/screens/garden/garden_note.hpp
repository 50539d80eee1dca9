#pragma once

// A short remark on a capsule, quiet or leaf green, stamped in as the caller moves `stamp`
// from 0 to 1 (absent: at rest). It takes the width offered, leading-aligned.
//
//   MVGardenNote{.text = "Two new plants today", .tone = MVGardenNote::Tone::leaf, .stamp = p}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenNote {
  enum class Tone { quiet, leaf };

  std::string text;
  Tone tone = Tone::quiet;
  std::optional<double> stamp{};

  // The stamp's scale and opacity: from 80 % and clear to 108 % at 0.7 and at rest at 1. The
  // progress is held within 0…1 first, so a stamp past its end rests instead of shrinking the
  // note through nothing; one that is no number counts as done.
  struct Stamp {
    double scale = 1;
    double opacity = 1;
  };
  static Stamp stampAt(std::optional<double> stamp);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
