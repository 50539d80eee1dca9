/*
 * Builds a hosted row's view by wrapping its content in a coordinate space and then in environment
 * values. These come from the stored snapshot and the row's own fields, not from the context body
 * receives.
 */
#include "agent/screens/chat_feed/wide_feed_root.hpp"

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/locale_environment.hpp"

namespace MarvaneChatFeed {

using namespace MarvaneDesign;

// The check for absent content must come before the dereference below. The layout is always set to
// wide, whatever the snapshot holds.
ui::View MVWideFeedRoot::body(ui::Context&) const {
  if (!content) return ui::EmptyView();
  return content->modifier(ui::coordinateSpace(MVWideFeedRow::space))
      .environment<mvChatRowHover>(hover)
      .environment(&ui::EnvironmentValues::colorScheme, environment.colorScheme)
      .environment<ui::UserLocaleKey>(environment.locale)
      .environment(&ui::EnvironmentValues::layoutDirection, environment.layoutDirection)
      .environment<ui::TimeZoneKey>(environment.timeZone)
      .environment<mvLayout>(MVLayout::wide)
      .environment<mvPageWidth>(environment.pageWidth)
      .environment<mvChatMeasuring>(measuring);
}

}  // namespace MarvaneChatFeed
