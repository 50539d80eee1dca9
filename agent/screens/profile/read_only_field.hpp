#pragma once

// A field-shaped box showing a value that cannot be edited here: one line, on the well colour.
//
//   MVReadOnlyField{.text = "maya@example.com"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVReadOnlyField {
  std::string text{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
