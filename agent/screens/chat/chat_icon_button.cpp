/*
 * Turns the symbol before it is framed, so `rotation` leaves the layout and the round press shape
 * alone, then wraps it in a button that runs the caller's action.
 */
#include "agent/screens/chat/chat_icon_button.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/chat_plain_tap.hpp"

namespace MarvaneChat {

namespace {
constexpr double kIconButtonSide = 40;
// Taller than the 40-point circle, so the button takes 4 more points of height in the layout.
constexpr double kIconButtonMinHeight = 44;
}  // namespace

ui::View MVChatIconButton::body(ui::Context&) const {
  using namespace MarvaneDesign;
  // Copied so that the press closure holds the function itself, not a pointer to this value.
  const auto act = action;
  return ui::Button(ui::Symbol(systemImage)
                        .font(mvSystemFont(19, ui::FontWeight::semibold))
                        .rotationEffect(rotation)
                        .foregroundStyle(MVChatColor::text)
                        .frame(kIconButtonSide, kIconButtonSide)
                        .contentShape(ui::Circle()),
                    [act] {
                      if (act) act();
                    })
      .buttonStyle(MVChatPlainTap{})
      .frame({.minWidth = kIconButtonSide, .minHeight = kIconButtonMinHeight})
      .accessibilityLabel(label);
}

}  // namespace MarvaneChat
