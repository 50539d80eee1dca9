#pragma once

// A pressable reason, for picking reasons: a symbol and a short title on a raised tile that
// stretches to the width offered. The caller switches `on`; the chip only reports presses.
//
//   MVReasonChip{.systemImage = "moon.stars", .title = "Sleep better", .on = picked,
//                .action = [&] { toggle(reason); }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVReasonChip {
  std::string systemImage{};
  std::string title{};  // two lines at most
  bool on = false;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
