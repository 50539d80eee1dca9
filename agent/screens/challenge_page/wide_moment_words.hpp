#pragma once

// The words column of a desktop moment: a large title, a few lines and the caller's foot,
// leading on regular and wide pages and centred on compact ones. Lines are told apart by
// their place, so two equal lines are two texts.
//
//   MVWideMomentWords{.title = "Twelve days", .lines = {"You kept going."}, .foot = keys}

#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideMomentWords {
  std::string title{};
  std::vector<std::string> lines{};
  ui::View foot{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
