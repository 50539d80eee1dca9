#pragma once

// One selectable row of a list of choices: the caller's view at the leading edge, a title and
// a line, and a check mark on the chosen row that springs in. Choosing plays one tick.
//
//   MVFaceChoice{.title = "Duvaz", .line = "Your flame as your face", .selected = true,
//                .action = chooseEmber, .lead = emberFace}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVFaceChoice {
  std::string title{};
  std::string line{};
  bool selected = false;
  std::function<void()> action{};
  ui::View lead{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
