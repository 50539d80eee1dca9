/*
 * Draws a short message as centred text on a tinted capsule with a border. It holds no timer or
 * state, so showing and removing it is up to whoever places it.
 */
#include "agent/screens/chat/chat_toast.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChat {

ui::View MVToast::body(ui::Context&) const {
  using namespace MarvaneDesign;
  // Shared by fill and border, so their outlines match.
  const ui::Shape capsule = ui::Capsule();
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::callout))
      .foregroundStyle(MVColor::text)
      .multilineTextAlignment(ui::TextAlignment::center)
      .padding(ui::EdgeInsets{12, 16, 12, 16})
      .background(ui::fill(capsule, MVColor::brandTint))
      .overlay(ui::strokeBorder(capsule, MVColor::brand, 2));
}

}  // namespace MarvaneChat
