#pragma once

// The slim bar of the desktop chat room that stands for its pinned messages: a pin badge, one
// line of the pinned message in front, and "+3" for the further ones. The whole strip is one
// button; its edge brightens while the pointer is over it.
//
//   MVWidePinnedStrip{.line = "Walk at six by the boat house", .more = 3,
//                     .label = "Pinned: Walk at six, and 3 more", .action = openPins}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChatFeed {

namespace MVWidePinnedMetrics {
inline constexpr double height = 44;  // the strip's least height
inline constexpr double radius = 14;
inline constexpr double pin = 26;  // the badge's side
}  // namespace MVWidePinnedMetrics

struct MVWidePinnedStrip {
  std::string line{};   // shown on one line, cut at its end
  int more = 0;         // the count shows from 1
  std::string label{};  // the strip's only spoken words
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChatFeed
