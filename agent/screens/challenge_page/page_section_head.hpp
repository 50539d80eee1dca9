#pragma once

// The capitalised head of a section of the challenge page.
//
//   MVPageSectionHead{.title = "This month"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVPageSectionHead {
  std::string title{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
