/*
 * Fills the shape with the wash tint while the store's washed id equals this one.
 */
#include "agent/screens/chat/chat_wash.hpp"

#include "agent/kit/chat/chat_colors.hpp"

namespace MarvaneChat {

ui::View MVChatWash::body(ui::Context& ctx) const {
  if (!frames) return ui::EmptyView();
  ctx.observe(*frames);
  if (frames->washID() != id) return ui::EmptyView();
  // Must follow the id check, or every bubble would redraw at each change of strength.
  ctx.observe(frames->level());
  return ui::fill(shape, MarvaneDesign::MVChatColor::wash.opacity(frames->washLevel()))
      .allowsHitTesting(false);
}

}  // namespace MarvaneChat
