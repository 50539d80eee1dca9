#pragma once

// A 44-point icon button of the community top bar's trailing side (the community list, the
// reader's own threads), dimmed while pressed.
//
//   MVThreadHeaderButton{.icon = MVThreadIcon::grid, .label = "Communities", .action = open}

#include <functional>
#include <string>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadHeaderButton {
  MarvaneDesign::MVThreadIcon icon = MarvaneDesign::MVThreadIcon::grid;
  std::string label;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
