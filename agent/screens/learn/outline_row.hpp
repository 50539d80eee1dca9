#pragma once

// One row of a lesson's outline: a round badge with the item's number (or a question mark for
// an unnumbered item) and its title, at most two lines. Read as one element.
//
//   MVOutlineRow{.number = 3, .title = "What an urge is"}
//   MVOutlineRow{.title = "Check yourself"}          // the sky question-mark badge

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneLearn {

struct MVOutlineRow {
  std::optional<long long> number{};
  std::string title{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneLearn
