#pragma once

// The tint laid over the bubble the action card is open for: the bubble's outline filled
// with the wash colour at the store's wash strength, on the bubble whose id the store washes;
// nothing on any other. Only the washed bubble follows the strength.
//
//   ui::View(MVChatWash{.frames = store, .id = "m42", .shape = outline})

#include <memory>
#include <string>

#include "agent/kit/chat/bubble_frames.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatWash {
  std::shared_ptr<MarvaneDesign::MVChatBubbleFrames> frames{};
  std::string id{};
  ui::Shape shape = ui::Rectangle();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChat
