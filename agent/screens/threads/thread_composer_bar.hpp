#pragma once

// The bar at the top of the thread composer: a cancel button at the leading edge and the
// composer's title centred on the bar whatever the cancel button's width.
//
//   MVThreadComposerBar{.title = "New thread", .cancel = "Cancel", .onCancel = close}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadComposerBar {
  std::string title;
  std::string cancel;
  std::function<void()> onCancel{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
