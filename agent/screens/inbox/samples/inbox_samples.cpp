#include "agent/screens/inbox/samples/inbox_samples.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/inbox/inbox_card.hpp"
#include "agent/screens/inbox/inbox_row.hpp"
#include "agent/screens/inbox/inbox_skeleton.hpp"
#include "agent/screens/inbox/swipe_to_delete.hpp"

namespace MarvaneInbox {

namespace {

using MarvaneDesign::MVInboxAccent;
using MarvaneDesign::MVInboxGlyph;
using MarvaneDesign::MVInboxLead;
using MarvaneDesign::MVInboxPersonLead;
using MarvaneDesign::MVColor::page;

ui::View onPage(ui::View content) {
  return content.padding(16)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(page));
}

MVInboxRow replyRow() {
  return {.lead = MVInboxPersonLead{.name = "Maya",
                                    .initials = "MA",
                                    .hue = 2,
                                    .glyph = MVInboxGlyph::reply,
                                    .accent = MVInboxAccent::community},
          .title = "Maya replied to your post",
          .message = "Same here. The mornings are the hardest part for me too.",
          .time = "4m",
          .unread = true,
          .newLabel = "New"};
}

MVInboxRow streakRow() {
  return {.lead = MVInboxLead::tile(MVInboxGlyph::flame, MVInboxAccent::streak),
          .title = "Seven days in a row",
          .message = "Duvaz grew a new flame.",
          .time = "1h",
          .newLabel = "New"};
}

MVInboxRow shieldRow() {
  return {.lead = MVInboxLead::tile(MVInboxGlyph::shield, MVInboxAccent::success),
          .title = "Protection is on for every browser",
          .time = "Yesterday",
          .newLabel = "New"};
}

ui::View inboxCard() {
  return onPage(
      MVInboxCard{{replyRow(), MVInboxDivider(), streakRow(), MVInboxDivider(), shieldRow()}});
}

ui::View inboxSkeleton() {
  return onPage(MVInboxSkeleton{.heading = true, .rows = 3, .label = "Loading"});
}

ui::View swipedRow(double shown) {
  return onPage(MVInboxCard{
      {MVSwipeToDelete{.content = replyRow(), .label = "Delete", .onDelete = [] {}, .shown = shown},
       MVInboxDivider(), streakRow()}});
}

}  // namespace

std::vector<ui::samples::SampleView> samples() {
  return {
      {"inbox-card", {390, 330}, inboxCard},
      {"inbox-skeleton", {390, 300}, inboxSkeleton},
      {"inbox-swipe-midway", {390, 240}, [] { return swipedRow(-120); }},
      {"inbox-swipe-right", {390, 240}, [] { return swipedRow(90); }},
  };
}

}  // namespace MarvaneInbox
