#pragma once

// A pinned board row: one big raised key around the caller's content, read as one button by
// its label, whatever the content shows.
//
//   MVBoardPinned{.label = "You, rank 12", .action = showMe, .content = row}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVBoardPinned {
  std::string label{};
  std::function<void()> action{};
  ui::View content{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
