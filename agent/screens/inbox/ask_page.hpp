#pragma once

// The page of the typed-words confirmation: a scrolling column in which an avatar says one
// line in a speech bubble above the page's content, and a bar pinned under it holding one
// view above the page's key. The caller makes the key pop (a quick shrink and overshoot) by
// changing `pop`; the first value pops nothing.
//
//   MVAskPage{.bubble = words.askLine, .gap = 12, .pop = misses, .bust = duvaz,
//             .content = MVWordCard{...}, .above = MVTypeRail{...}, .key = continueButton}

#include <string>

#include "agent/ui/motion.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneInbox {

struct MVAskPage {
  std::string bubble;
  double gap = 0;  // between the bubble row and the content; never under 14 in effect
  int pop = 0;     // each change pops the key once
  ui::View bust;
  ui::View content;
  ui::View above;
  ui::View key;

  // The key's scale through a pop: 0.4 at once, 1.12 at 0.25 s on, 1 at 0.17 s after that.
  static const ui::KeyframeTrack& popTrack();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneInbox
