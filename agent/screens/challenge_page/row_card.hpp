#pragma once

// A tappable raised row card of the challenge page, led by an information symbol and ending
// in the kit's chevron.
//
//   MVRowCard{.title = "How seeds work", .sub = "Keep your run when a day slips", .action = open}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVRowCard {
  std::string title{};
  std::string sub{};
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
