#pragma once

// One big number of the desktop challenge page with its caption and a small piece of lead
// art; it keeps its ideal size and reads as one element.
//
//   MVWideBigStat{.value = "12", .line = "days clean", .ink = MVColor::leafInk, .lead = flame}

#include <optional>
#include <string>

#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideBigStat {
  std::optional<std::string> value{};  // none yet: a blank line of the same height
  std::string line{};
  std::optional<ui::Color> ink{};  // the number's colour; none: the text colour
  ui::View lead{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
