/*
 * Draws one reply as a column of byline, text, pills and actions, then hands it to MVThreadTree
 * for its depth. The byline and text are added even when empty, while pills and actions appear
 * only if the caller gave some. The insets here line the parts up under the byline's name, and the
 * sort priorities on byline and text fix the reading order. The wash stays in the background
 * throughout, and highlighted changes only its opacity.
 */
#include "agent/screens/threads/thread_reply_row.hpp"

#include <utility>

#include "agent/kit/design/tokens/chat_tokens.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/thread_byline.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/threads/internal/thread_post_parts.hpp"
#include "agent/screens/threads/thread_action_row.hpp"
#include "agent/screens/threads/thread_tree.hpp"
#include "agent/ui/accessibility_adjusting.hpp"
#include "agent/ui/text_editor.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

// The text starts where the byline's name does: past the 20-point mark and its 6 of spacing.
constexpr double kReplyTextIndent = 26;
constexpr double kReplyTextTop = 2;
constexpr double kReplyPillsTop = 6;
// Used only when no actions follow; with actions the pills take no bottom padding.
constexpr double kReplyPillsBottomAlone = 4;
// The first glyph sits 8 inside its button, so 18 puts it under the text.
constexpr double kReplyActionsIndent = 18;
// The negative insets let the action row overlap its surroundings: 4 up towards the text or pills,
// and 6 into the space below it.
constexpr double kReplyActionsTop = -4;
constexpr double kReplyActionsBottom = -6;
constexpr double kReplyTop = 10;
constexpr double kReplyWashRadius = 12;
// Used as horizontal padding, a negative value widens the wash by 6 on both sides without moving
// the row's content.
constexpr double kReplyWashReach = -6;

ui::View replyByline(const MVThreadReplyRow& row) {
  // Priority 2 here and 1 on the text put both ahead of the pills and actions, which keep the
  // default of 0.
  return ui::View(MVThreadByline{.alias = row.alias,
                                 .author = row.author,
                                 .details = internal::timeDetails(row.time),
                                 .mark = MVAliasMark::Size::reply})
      .modifier(ui::accessibilitySortPriority(2));
}

ui::View replyText(const MVThreadReplyRow& row) {
  return threadType(ui::SelectableText(row.text), MVThreadType::replyBody)
      .foregroundStyle(MVColor::text)
      .fixedSize({.horizontal = false, .vertical = true})
      .padding({.top = kReplyTextTop, .leading = kReplyTextIndent})
      .modifier(ui::accessibilitySortPriority(1));
}

ui::View replyPills(const MVThreadReplyRow& row) {
  return internal::threadPillFlow(row.pills).padding(
      {.top = kReplyPillsTop,
       .leading = kReplyTextIndent,
       .bottom = row.actions.empty() ? kReplyPillsBottomAlone : 0});
}

ui::View replyActions(const MVThreadReplyRow& row) {
  return ui::View(MVThreadActionRow{row.actions, MVThreadActionButton::Look::reply})
      .padding(
          {.top = kReplyActionsTop, .leading = kReplyActionsIndent, .bottom = kReplyActionsBottom});
}

// The wash is kept at zero opacity rather than left out, so the spring has a view to fade in both
// directions.
ui::View replyWash(bool highlighted) {
  return ui::fill(ui::RoundedRectangle(kReplyWashRadius, ui::RoundedCornerStyle::continuous),
                  MVChatColor::wash)
      .padding(ui::Edges::horizontal(), kReplyWashReach)
      .opacity(highlighted ? 1 : 0)
      .animation(MVMotion::quickSpring, highlighted);
}

}  // namespace

ui::View MVThreadReplyRow::body(ui::Context&) const {
  std::vector<ui::View> parts{replyByline(*this), replyText(*this)};
  if (!pills.empty()) parts.push_back(replyPills(*this));
  if (!actions.empty()) parts.push_back(replyActions(*this));
  // The order matters: the background comes after the top padding, so the wash also covers the 10
  // above the byline, and after the frame, so it spans the full width however short the text is.
  auto row =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0}, std::move(parts))
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
          .padding(ui::Edges::only(ui::Edge::top), kReplyTop)
          .background(replyWash(highlighted));
  // Containing the children groups the reply as one element while its byline, text and buttons
  // stay reachable one by one.
  return MVThreadTree{depth}(std::move(row))
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneThreads
