/*
 * Makes a button with a glyph above a one-line label, leaving the card look to the shared button
 * style and the click to the caller's action.
 */
#include "agent/screens/challenge_page/wide_room_door.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/kit/wide/wide_surface.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

ui::View MVWideRoomDoor::body(ui::Context&) const {
  // The frame sits inside the button's label, so the card fills the offered width and is at least
  // 76 tall. A label too wide for its line may shrink to 0.8 of its size, from 14 to 11.2, before
  // it is cut.
  return ui::Button(ui::VStack({.spacing = 8},
                               {ui::Symbol(systemImage)
                                    .font(mvSystemFont(20, ui::FontWeight::semibold))
                                    .foregroundStyle(MVColor::ink),
                                mvLineBox(ui::Text(label),
                                          MVLineBox::weighted(MVWeight::black, 14, std::nullopt,
                                                              ui::TextStyle::subheadline))
                                    .foregroundStyle(MVColor::text)
                                    .lineLimit(1)
                                    .modifier(ui::minimumScaleFactor(0.8))})
                        .frame({.maxWidth = ui::infinity, .minHeight = 76}),
                    action)
      .buttonStyle(MVWideCardButtonStyle{.radius = 14})
      .accessibilityLabel(label);
}

}  // namespace MarvaneChallengePage
