#pragma once

// A row of small dots marking the current step of a sequence: the current one long and in
// the brand colour; hidden from accessibility.
//
//   MVWideLineDots{.count = 5, .on = step}

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideLineDots {
  int count = 0;  // below 0 counts as 0
  int on = -1;    // an index outside 0…count − 1 marks none

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
