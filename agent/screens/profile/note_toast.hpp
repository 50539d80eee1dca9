#pragma once

// A dark floating toast that tells the person one thing beside a sun-coloured symbol; read as
// the sentence alone. Where it floats and when it goes is its screen's.
//
//   MVNoteToast{.text = "Photo saved", .systemImage = "checkmark.circle.fill"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVNoteToast {
  std::string text{};
  std::string systemImage{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
