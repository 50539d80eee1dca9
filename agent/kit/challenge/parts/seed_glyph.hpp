#pragma once

// The drawn seed that stands for a seed day: a bronze seed with its shine and a green shoot,
// on a 24-unit grid scaled to `size`, in its own colours. Hidden from accessibility.
//
//   MVSeedGlyph{.size = 28}

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVSeedGlyph {
  double size = 24;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
