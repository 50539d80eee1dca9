#pragma once

// The footnote with a leading symbol that stands under a list.
//
//   MVFootnote{.text = "Firefox asks once for its extension.", .systemImage = "info.circle"}

#include <string>
#include <variant>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVFootnote {
  std::string text;
  std::string systemImage;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
