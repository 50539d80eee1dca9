#pragma once

// The brand capsule that starts a new thread: a pencil and a title, folding to a 48-point
// round button with the pencil alone when the caller folds it. Read by its title either way.
// With reduce motion the open and the folded faces cross-fade instead of morphing.
//
//   MVNewThreadButton{.title = "New thread", .folded = scrolled, .action = compose}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVNewThreadButton {
  std::string title;
  bool folded = false;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
