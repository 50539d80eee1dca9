/*
 * Assembles a community page's bar from a back button, a title block and the caller's trailing
 * view. One flag, raised, selects the background and the hairline and also keys the animation
 * between the two looks. The title block replaces its visible texts with a single spoken heading.
 */
#include "agent/screens/community/community_bar.hpp"

#include <utility>
#include <vector>

#include "agent/kit/chat/chat_pane.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/community/top_bar_icon_button.hpp"
#include "agent/ui/accessibility_adjusting.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

// The children are ignored for accessibility, so the heading has to carry the member count itself
// if it is to be spoken. The minimum height of 44 keeps the block the same size when the count is
// absent, at ordinary text sizes.
ui::View barTitle(const MVCommunityBar& bar) {
  std::vector<ui::View> lines{threadType(ui::Text(bar.name).lineLimit(1), MVThreadType::cardTitle)
                                  .foregroundStyle(MVColor::text)};
  if (bar.members)
    lines.push_back(threadType(ui::Text(*bar.members).lineLimit(1), MVThreadType::caption)
                        .foregroundStyle(MVColor::text3));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(lines))
      .padding(ui::Edges::only(ui::Edge::leading), 2)
      .frame({.maxWidth = ui::infinity, .minHeight = 44, .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(bar.heading)
      .accessibilityAddTraits(ui::AccessibilityTrait::header)
      .modifier(ui::accessibilitySortPriority(2));
}

// The tint stays in the stack at opacity 0 when raised, so it can fade instead of being removed.
// The frosted pane is inserted and taken out, and its opacity transition makes that a fade as
// well.
ui::View barBackground(bool raised) {
  std::vector<ui::View> layers{ui::View(MVColor::brandTint).opacity(raised ? 0 : 1)};
  if (raised)
    layers.push_back(
        ui::View(ui::Color::clear())
            .modifier(chatPane(ui::Rectangle(), MVChatEdge::bottom, MVChatPaneRim::off))
            .transition(ui::Transition::opacity()));
  return ui::ZStack(std::move(layers)).accessibilityHidden();
}

ui::View barHairline(bool raised) {
  // When flat the overlay is an empty view. When raised the line ignores touches, so it takes none
  // from the bar beneath it.
  if (!raised) return ui::View();
  return ui::View(MVColor::line)
      .frame(std::nullopt, 1)
      .allowsHitTesting(false)
      .accessibilityHidden();
}

}  // namespace

ui::View MVCommunityBar::body(ui::Context&) const {
  // The back button's sort priority of 3 stands above the title's 2, which fixes their order for
  // assistive technologies independently of the layout.
  const ui::View back = ui::View(MVTopBarIconButton{.icon = MVTopIcon::back,
                                                    .label = backLabel,
                                                    .size = 22,
                                                    .color = MVColor::text,
                                                    .action = onBack})
                            .modifier(ui::accessibilitySortPriority(3));
  // The trailing group has the higher layout priority, so it gets its width first and the one-line
  // title is cut to what remains. Text growth stops at the accessibility2 size, which keeps the
  // bar from crowding out the page.
  return ui::HStack({.spacing = 0}, {back, barTitle(*this),
                                     ui::HStack({.spacing = 4}, {trailing}).layoutPriority(1)})
      .padding(ui::EdgeInsets{0, 4, 0, 16})
      .frame({.minHeight = 48})
      .background(barBackground(raised))
      .overlay(barHairline(raised), ui::Alignment::bottom())
      .animation(ui::Animation::timingCurve(0.2, 0, 0, 1, 0.2), raised)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .modifier(ui::dynamicTypeSizeUpTo(ui::DynamicTypeSize::accessibility2));
}

}  // namespace MarvaneCommunity
