#pragma once

// The chat's colour tokens (the design tokens it shares, the warm bubble fill, the media and
// viewer colours). They are written out with the other tokens, in the token room.
//
//   ui::fill(ui::Capsule(), MVChatColor::mediaGlass)

#include "agent/kit/design/tokens/chat_tokens.hpp"
