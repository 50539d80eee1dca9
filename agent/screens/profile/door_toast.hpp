#pragma once

// A dark floating toast with a sentence, a sun-coloured action pill and a close button; the
// pill's word is never squeezed, the sentence wraps instead. The screen that shows it decides
// what pressing either does and when it goes.
//
//   MVDoorToast{.text = "Your friend opened the door", .systemImage = "door.left.hand.open",
//               .action = "Open", .onAction = open, .close = "Close", .onClose = dismiss}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVDoorToast {
  std::string text{};
  std::string systemImage{};
  std::string action{};
  std::function<void()> onAction{};
  std::string close{};
  std::function<void()> onClose{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
