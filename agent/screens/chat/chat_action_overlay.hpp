#pragma once

// The layer that shows the message action card beside its bubble: a scrim over the whole
// window with a rounded hole where the bubble stays in sight, and the card pointing at the
// bubble with its caret, placed by MVChatActionPlacement (recomputed on every layout, so a
// resize moves it at once). The card springs in as the overlay is shown; when it fits neither
// above nor below while the keyboard is up, the overlay first asks for the keyboard to go and
// waits for it. A click anywhere on the scrim (the hole too), the scrim's own action and the
// escape action all ask to close; the overlay never removes itself.
//
//   MVChatActionOverlay{.bubble = frames->targetFrame(), .outgoing = mine, .topChrome = 68,
//                       .bottomChrome = 72, .card = card, .closeLabel = words,
//                       .onDismiss = close, .onDismissKeyboard = hideKeyboard}

#include <functional>
#include <string>

#include "agent/screens/chat/chat_action_card.hpp"
#include "agent/screens/chat/chat_action_placement.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatActionOverlay {
  ui::Rect bubble{};        // the pressed bubble, in the window's coordinates
  bool outgoing = false;    // the card lines up with the bubble's right edge
  double topChrome = 0;     // where the room's top chrome ends, in the window's coordinates
  double bottomChrome = 0;  // the height of the chrome over the bottom
  MVChatActionCard card{};
  double keepsTop = 0;  // when the card fits nowhere, this much of the bubble's top stays clear
  // What covers the window's bottom (an on-screen keyboard): more than 120 points counts as a
  // keyboard that is up.
  double bottomInset = 0;
  std::string closeLabel{};  // the scrim read out ("Close message actions")
  std::function<void()> onDismiss{};
  std::function<void()> onDismissKeyboard{};

  ui::View body(ui::Context& ctx) const;

  static constexpr double kKeyboardUp = 120;
};

}  // namespace MarvaneChat
