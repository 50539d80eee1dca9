#pragma once

// A small quiet note of the urge room's side panel.
//
//   MVWidePanelNote{.text = "Leaders are people who beat an urge today."}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWidePanelNote {
  std::string text{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
