/*
 * Draws the day's label as a capsule sized to its text, then centres that in the row.
 */
#include "agent/screens/chat/chat_day.hpp"

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"

namespace MarvaneChat {

ui::View MVChatDay::body(ui::Context&) const {
  namespace Type = MarvaneDesign::MVChatType;
  // The background comes before the wide frame; the other way round the capsule would stretch
  // across the whole row.
  return ui::Text(label)
      .font(Type::font(Type::Weight::medium, ui::TextStyle::caption2, 11))
      .foregroundStyle(MarvaneDesign::MVChatColor::text3)
      .padding(ui::EdgeInsets{4, 12, 4, 12})
      .background(ui::fill(ui::Capsule(), MarvaneDesign::MVChatColor::dayPill))
      .frame({.maxWidth = ui::infinity})
      .padding(ui::EdgeInsets{12, 0, 12, 0})
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

}  // namespace MarvaneChat
