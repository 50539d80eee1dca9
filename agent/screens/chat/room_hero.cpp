/*
 * Stacks a group picture over a centred title and an optional line, then joins them for assistive
 * technologies.
 */
#include "agent/screens/chat/room_hero.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/screens/chat/chat_group_avatar.hpp"

namespace MarvaneChat {

ui::View MVRoomHero::body(ui::Context&) const {
  using namespace MarvaneDesign;
  // The title is always the first entry, so the inner stack is never empty.
  std::vector<ui::View> texts{mvTextStyle(ui::Text(title), MVTextStyle::title)
                                  .foregroundStyle(MVColor::text)
                                  .multilineTextAlignment(ui::TextAlignment::center)
                                  .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  // Only a missing line is left out: an empty string still adds a text and the 2-point gap above
  // it.
  if (line) {
    texts.push_back(mvTextStyle(ui::Text(*line), MVTextStyle::body)
                        .foregroundStyle(MVColor::text3)
                        .multilineTextAlignment(ui::TextAlignment::center));
  }
  return ui::VStack({.spacing = 8}, {ui::View(MVChatGroupAvatar{.image = picture, .size = 84}),
                                     ui::VStack({.spacing = 2}, std::move(texts))})
      .frame({.maxWidth = ui::infinity})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneChat
