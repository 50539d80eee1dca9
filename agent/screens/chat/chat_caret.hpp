#pragma once

// The little triangle that points the action card at its bubble: its apex up (the card
// below the bubble) or down (the card above it), filling the rectangle it is given.
//
//   ui::fill(chatCaret(MVChatCaretApex::up), MVChatColor::raised).frame(18, 9)

#include "agent/ui/path.hpp"

namespace MarvaneChat {

enum class MVChatCaretApex : bool { down, up };

ui::Shape chatCaret(MVChatCaretApex apex);

}  // namespace MarvaneChat
