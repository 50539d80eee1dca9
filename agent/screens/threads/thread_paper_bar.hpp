#pragma once

// The top bar of the thread composer: cancel at the leading end, the composer's title centred
// on the bar whatever the buttons' widths, and the post capsule at the trailing end. The post
// action is off (grey, pressed in vain, its hint read to assistive technologies), on, or busy
// (a spinner over the label's kept space, read as "Loading"). Too narrow for the title, the
// bar keeps it only for assistive technologies. In the wide layout Escape cancels and
// Ctrl+Return posts.
//
//   MVThreadPaperBar{.title = "New thread", .cancel = "Cancel", .action = "Post",
//                    .state = MVThreadPaperBar::Phase::on, .onCancel = close, .onAction = post}
//
// A press, a click or a key posts only while the phase is on: a keyed post while busy would
// send the thread twice.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadPaperBar {
  enum class Phase { off, on, busy };

  std::string title;
  std::string cancel;
  std::string action;
  Phase state = Phase::off;
  std::optional<std::string> hint{};  // why posting cannot happen yet
  std::function<void()> onCancel{};
  std::function<void()> onAction{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
