#pragma once

// A wide row of the urge room that shows a reason with its glyph on a tinted tile.
//
//   MVWideReasonRow{.systemImage = "moon", .title = "Tired and alone at night"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideReasonRow {
  std::string systemImage{};
  std::string title{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
