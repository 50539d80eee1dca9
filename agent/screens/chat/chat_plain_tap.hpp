#pragma once

// The chat cards' plain press style: the button's label as it is, with no pressed look, no
// padding and no background; the label's own shape takes the presses.
//
//   ui::Button(face, pick).buttonStyle(MVChatPlainTap{})

#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatPlainTap {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const {
    return configuration.label;
  }
};

}  // namespace MarvaneChat
