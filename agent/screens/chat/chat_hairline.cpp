/*
 * Pins the height with an equal minimum and maximum, while the unlimited maximum width lets the
 * line stretch.
 */
#include "agent/screens/chat/chat_hairline.hpp"

#include "agent/kit/chat/chat_colors.hpp"

namespace MarvaneChat {

ui::View MVChatHairline::body(ui::Context&) const {
  return ui::fill(ui::Rectangle(), MarvaneDesign::MVChatColor::hairline)
      .frame({.maxWidth = ui::infinity, .minHeight = 1, .maxHeight = 1});
}

}  // namespace MarvaneChat
