#include "agent/screens/chat/chat_opening_motion.hpp"

namespace MarvaneChat {

ui::View MVChatOpeningMotion::body(ui::Context& ctx) const {
  if (!door) return content;
  ctx.observe(*door);
  const bool open = door->open();
  const auto motion =
      ctx.environment().reduceMotion ? MVChatOpening::Motion::reduced : MVChatOpening::Motion::full;
  const MVChatOpening::Look look = MVChatOpening::look(part, open, motion);
  // The layer's own timing moves its opacity alone; the scale and the offset follow whatever
  // the door was turned in.
  ui::View layer =
      content.opacity(look.opacity).animation(MVChatOpening::fade(part, open, motion), open);
  return layer.scaleEffect(look.scaleX, 1, ui::UnitPoint::bottom())
      .offset(0, look.dy)
      .allowsHitTesting(look.takesPresses);
}

}  // namespace MarvaneChat
