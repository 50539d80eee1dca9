#pragma once

// The mark of a choice list's chosen entry: its word and a check in the accent's colour, never
// cut.
//
//   MVPickRow{..., .trail = MVPickChosen{.value = "Chosen"}}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVPickChosen {
  std::string value{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
