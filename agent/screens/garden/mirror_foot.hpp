#pragma once

// The mirror's foot: a centred line of text (when there is one) over the caller's button.
//
//   MVMirrorFoot{.line = "You have 240 coins", .button = ui::Button(...)}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVMirrorFoot {
  std::optional<std::string> line{};
  ui::View button;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
