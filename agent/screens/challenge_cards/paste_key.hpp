#pragma once

// The small key offered beside the invite code field to paste a code.
//
//   MVPasteKey{.title = "Paste", .action = paste}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVPasteKey {
  std::string title{};
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
