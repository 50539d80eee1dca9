/*
 * Composes a scrolling column and a bar that stays below it as a bottom safe-area inset, so the
 * last of the content can scroll clear of the bar. The key in the bar is wrapped in a keyframe
 * animator triggered by the page's pop value, unless reduced motion is on.
 */
#include "agent/screens/inbox/ask_page.hpp"

#include <algorithm>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/sheets/talk.hpp"
#include "agent/ui/safe_area.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneInbox {

using namespace MarvaneDesign;

namespace {

// The bubble row and the content stand at least this far apart, whatever the gap.
constexpr double kAskBubbleClearance = 14;

// Padding under the bubble makes up what the gap lacks. A gap of 12 gets 2 more points, making 14;
// a gap of 20 would give -6, which is held at 0.
ui::View askColumn(const MVAskPage& page) {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = page.gap},
                    {ui::View(MVSays{page.bubble, page.bust})
                         .padding(ui::Edges::only(ui::Edge::bottom),
                                  std::max(0.0, kAskBubbleClearance - page.gap)),
                     page.content})
      .padding({.top = 8, .leading = 16, .bottom = 10, .trailing = 16});
}

ui::View poppingKey(const MVAskPage& page, bool still) {
  if (still) return page.key;
  // Copied so that the closure owns its view and doesn't refer to the page, which may be gone when
  // a frame is drawn.
  const ui::View key = page.key;
  return ui::KeyframeAnimator(page.pop, MVAskPage::popTrack(),
                              [key](double scale) { return key.scaleEffect(scale, scale); });
}

ui::View askBar(const MVAskPage& page, bool still) {
  return ui::VStack({.spacing = 8}, {page.above, poppingKey(page, still)})
      .padding({.top = 8, .leading = 16, .bottom = 16, .trailing = 16})
      .background(ui::View(MVColor::page))
      .accessibilityIdentifier("ask-bar");
}

}  // namespace

const ui::KeyframeTrack& MVAskPage::popTrack() {
  // Starts at rest; the 0.001 s first step makes the shrink look instant.
  static const ui::KeyframeTrack track{
      1,
      {{.value = 0.4, .duration = 0.001, .kind = ui::Keyframe::Kind::linear},
       {.value = 1.12, .duration = 0.25, .kind = ui::Keyframe::Kind::cubic},
       {.value = 1, .duration = 0.17, .kind = ui::Keyframe::Kind::cubic}}};
  return track;
}

ui::View MVAskPage::body(ui::Context& ctx) const {
  const bool still = ctx.environment().reduceMotion;
  return ui::ScrollView(askColumn(*this))
      .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible))
      .modifier(ui::safeAreaInsetBottom(askBar(*this, still)))
      .background(ui::View(MVColor::page));
}

}  // namespace MarvaneInbox
