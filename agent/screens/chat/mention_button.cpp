/*
 * Wraps a drawn symbol in a button whose press runs the caller's action and whose spoken name is
 * the caller's label.
 */
#include "agent/screens/chat/mention_button.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneChat {

ui::View MVMentionButton::body(ui::Context&) const {
  using namespace MarvaneDesign;
  // The handler keeps its own copy, so it needs nothing from this struct later; calling an empty
  // std::function would throw, hence the test.
  const auto act = action;
  return ui::Button(ui::Symbol("at")
                        .font(mvSystemFont(16, ui::FontWeight::bold))
                        .foregroundStyle(MVColor::ink)
                        .frame(36, 36)
                        .background(ui::fill(ui::Circle(), MVColor::brandTint))
                        .frame(44, 44)
                        .contentShape(ui::Rectangle()),
                    [act] {
                      if (act) act();
                    })
      .buttonStyle(MVIconButtonStyle{})
      .accessibilityLabel(label);
}

}  // namespace MarvaneChat
