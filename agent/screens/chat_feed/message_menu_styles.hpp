#pragma once

// The message menu's looks: the floating card every piece stands on, and the press styles of
// the bar's emoji, its more button and the list's rows. Each follows only what it is told is
// lit; the pieces report hover and never light themselves.
//
//   mvWideFloating(list, ui::RoundedRectangle(14), scheme)
//   ui::Button(label, pick).buttonStyle(MVWideBarEmojiStyle{.mine = true, .lit = false})

#include "agent/ui/environment.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

// The card look: clipped to `shape` on the chat surface, two shadows (stronger in the dark),
// and in the dark a hairline rim inside the edge that takes no hits.
ui::View mvWideFloating(const ui::View& content, const ui::Shape& shape, ui::ColorScheme scheme);

// An emoji of the bar: a disc behind it (the brand tint on the user's own reaction, a faint
// wash while lit), pressed in and lit up in scale.
struct MVWideBarEmojiStyle {
  bool mine = false;
  bool lit = false;
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

// The bar's more button: a quiet disc that deepens when lit and pressed.
struct MVWideBarPlusStyle {
  bool lit = false;
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

// A row of the action list: a rounded wash when lit or pressed, no scale, no motion.
struct MVWideMenuRowStyle {
  bool lit = false;
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneChatFeed
