#pragma once

// The row between two slips on the tracker's rail: the rail runs through it beside one line
// in capitals ("12 days clean").
//
//   MVSlipGap{.text = "12 days clean"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVSlipGap {
  std::string text{};  // shown in capitals

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
