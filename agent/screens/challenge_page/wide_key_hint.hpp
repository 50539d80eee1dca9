#pragma once

// A small keyboard hint: a key cap and its caption, never read aloud.
//
//   MVWideKeyHint{.key = "to continue", .symbol = "return"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideKeyHint {
  std::string key{};     // the caption
  std::string symbol{};  // a character or a symbol's name on the cap

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
