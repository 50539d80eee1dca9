#pragma once

// The key under the month calendar: each stone look with its colour swatch and label, in one
// row that never wraps (labels shorten instead). Entries are told apart by place, so a look
// may be named twice.
//
//   MVMonthKey{.items = {{MVStoneLook::clean, "Clean"}, {MVStoneLook::seed, "Seed"}}}

#include <string>
#include <utility>
#include <vector>

#include "agent/screens/challenge_page/path_stone.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVMonthKey {
  std::vector<std::pair<MVStoneLook, std::string>> items{};

  // A look's swatch: its face, except the seed's, which shows its lip (the pale face would
  // not read at that size).
  static ui::Color swatch(MVStoneLook look);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
