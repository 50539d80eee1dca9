/*
 * Builds the row's action strip in two arrangements from the same optional values and lets the
 * layout choose between them. The one-line form has a flexible gap before the share button; the
 * wrapping form has none and is used when the line is too wide.
 */
#include "agent/screens/threads/thread_row_actions.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/flow.hpp"
#include "agent/screens/threads/thread_capsule.hpp"
#include "agent/screens/threads/thread_helpful_capsule.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kActionGap = 8;

// A count such as "4" replaces the title on the capsule, is read as the value, and switches the
// spoken name to the label. Without a count the title is both shown and read, and the value is
// empty.
ui::View repliesButton(const MVThreadRowReplies& r) {
  return ui::Button(
             MVThreadCapsule{.icon = MVThreadIcon::replies, .text = r.count ? r.count : r.title},
             r.action)
      .buttonStyle(MVIconButtonStyle{})
      .accessibilityLabel(r.count ? r.label : r.title)
      .accessibilityValue(r.count.value_or(""));
}

ui::View shareButton(const MVThreadRowShare& s) {
  return ui::Button(MVThreadCapsule{.icon = MVThreadIcon::share}, s.action)
      .buttonStyle(MVIconButtonStyle{})
      .accessibilityLabel(s.label);
}

}  // namespace

ui::View MVThreadRowActions::body(ui::Context&) const {
  std::vector<ui::View> line, flow;
  if (helpful) {
    line.push_back(ui::View(MVThreadHelpfulCapsule{*helpful}));
    flow.push_back(ui::View(MVThreadHelpfulCapsule{*helpful}));
  }
  if (replies) {
    line.push_back(repliesButton(*replies));
    flow.push_back(repliesButton(*replies));
  }
  // Added even without a share button, so the other buttons stay at the leading edge. Its minimum
  // of 0 adds no length of its own when the fit is measured.
  line.push_back(ui::Spacer(0));
  if (share) {
    line.push_back(shareButton(*share));
    flow.push_back(shareButton(*share));
  }
  // The first arrangement that fits is taken, so the single line must come first. Width alone is
  // tested; height does not force wrapping.
  return ui::ViewThatFits(
      {ui::HStack({.spacing = kActionGap}, std::move(line)),
       ui::LayoutView(MVThreadFlow(kActionGap, kActionGap), std::move(flow))
           .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})},
      {.horizontal = true, .vertical = false});
}

}  // namespace MarvaneThreads
