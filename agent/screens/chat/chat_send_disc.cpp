/*
 * Builds one button whose face is a filled circle with a glyph on top. `sending` swaps just the
 * glyph: the button keeps its size and label, and a press still calls `action`, so the caller
 * decides what a press means during a send.
 */
#include "agent/screens/chat/chat_send_disc.hpp"

#include <numbers>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/pictures/media_pieces.hpp"
#include "agent/screens/chat/internal/voice_style.hpp"

namespace MarvaneChat {
namespace {

using namespace MarvaneDesign;

constexpr double kSendDisc = 32;
constexpr double kSendWidth = 48;
constexpr double kSendHeight = 56;
constexpr double kSendSpinner = 16;

ui::View sendGlyph(bool sending) {
  if (sending) return mvMediaSpinner(kSendSpinner, MVChatColor::onButton);
  return ui::Symbol("paperplane.fill")
      .font(mvSystemFont(14, ui::FontWeight::semibold))
      .foregroundStyle(MVChatColor::onButton)
      .rotationEffect(std::numbers::pi / 4)
      .offset(-1, 0);
}

}  // namespace

ui::View MVChatSendDisc::body(ui::Context&) const {
  // The inner frame sizes the disc, the outer one adds room around it, and the rectangular content
  // shape makes that room pressable too.
  return ui::Button(ui::ZStack({ui::fill(ui::Circle(), MVChatColor::button), sendGlyph(sending)})
                        .frame(kSendDisc, kSendDisc)
                        .frame(kSendWidth, kSendHeight)
                        .contentShape(ui::Rectangle()),
                    action)
      .buttonStyle(internal::voicePlainPress)
      .accessibilityLabel(label);
}

}  // namespace MarvaneChat
