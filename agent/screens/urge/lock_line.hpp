#pragma once

// A one-line note of the urge room led by a lock while the room is locked and a clock
// otherwise, read as one element.
//
//   MVLockLine{.text = lockedFor, .locked = true}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVLockLine {
  std::string text{};
  bool locked = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
