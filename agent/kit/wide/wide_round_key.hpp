#pragma once

// A small round icon key: a symbol in a 28-point circle with a hairline ring, named by its
// tooltip and accessibility label. The sheet page's back and close keys are round keys.
//
//   ui::View(MVWideRoundKey{.glyph = "xmark", .label = "Close", .action = close})

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideRoundKey {
  std::string glyph;
  std::string label;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
