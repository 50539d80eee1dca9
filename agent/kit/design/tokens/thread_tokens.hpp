#pragma once

// The three colours of the thread views, kept with the other tokens. The thread kit's
// metrics (agent/kit/threads/thread_metrics.hpp) hand them on.
//
//   ui::fill(box, MVThreadColor::boxFill)   // #E8E6F0, dark #2E2D32

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/color.hpp"

namespace MarvaneDesign::MVThreadColor {

// Behind a narrow thread row while it is pressed.
inline const ui::Color pressWash = adaptiveColor(0xE8E6F0, 0x262529);
// The rounded box inside the narrow thread row.
inline const ui::Color boxFill = adaptiveColor(0xE8E6F0, 0x2E2D32);
// A primary button of the thread pages that cannot act yet. The same values as boxFill, kept
// apart so that either may change alone.
inline const ui::Color offFill = adaptiveColor(0xE8E6F0, 0x2E2D32);

// The foot of a thread page under its reply or locked bar, nearly opaque over the replies.
inline const ui::Color foot = adaptiveColor(0xFCFCFE, 0x202023, 0.94, 0.94);
// The round send button of the reply bar and the white on it, alike in both appearances.
inline const ui::Color sendFill = ui::Color::hex(0x5957BC);
inline const ui::Color onSend = ui::Color::hex(0xFFFFFF);
// The box of the adult confirmation on the wide consent sheet.
inline const ui::Color consentBox = adaptiveColor(0xE8E6F0, 0x202023);

}  // namespace MarvaneDesign::MVThreadColor
