#pragma once

// The big title of the desktop challenge page: the challenge's name and, when the caller gives
// an action, a button with a round chevron badge that opens the caller's switcher. `open` says
// whether that switcher shows; the title never changes it.
//
//   MVWideSwitchTitle{.name = "Thirty clean days", .label = "Switch challenge",
//                     .open = switcherShown, .action = [&] { switcherShown = true; }}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideSwitchTitle {
  std::string name{};
  std::optional<std::string> label{};  // the help and the start of the spoken label
  bool open = false;
  std::function<void()> action{};  // none: plain text

  // The spoken label: "label: name", or the name alone.
  std::string spokenLabel() const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
