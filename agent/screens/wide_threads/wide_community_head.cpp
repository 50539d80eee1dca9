/*
 * Stacks the title row, the introduction if there is one, and the actions, from top to bottom. The
 * stack itself has no spacing: each lower part brings its own top padding, so a missing
 * introduction leaves no gap behind. The title block is spoken as a single heading, while the head
 * around it only contains its children, which leaves the actions as elements of their own.
 */
#include "agent/screens/wide_threads/wide_community_head.hpp"

#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/community_tile.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/ui/accessibility.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kHeadTitleSpacing = 16;
constexpr double kHeadWordsSpacing = 2;
constexpr double kHeadIntroTop = 16;
constexpr double kHeadActionsSpacing = 8;
constexpr double kHeadActionsTop = 12;

// The drawn words are hidden from accessibility and replaced by spokenTitle, so a change to what
// is shown here needs the matching change there. The frame without a width limit takes the room
// left in the title row and pushes the trailing view to the end.
ui::View titleBlock(const MVWideCommunityHead& head) {
  std::vector<ui::View> words{threadType(ui::Text(head.name), MVThreadType::heroTitle)
                                  .foregroundStyle(MVColor::text)
                                  .lineLimit(2)};
  // Presence alone decides, here and in spokenTitle, so a caller with no member line leaves it
  // unset.
  if (head.members)
    words.push_back(threadType(ui::Text(*head.members), MVThreadType::meta)
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(1));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kHeadWordsSpacing},
                    std::move(words))
      .fixedSize({.horizontal = false, .vertical = true})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(head.spokenTitle())
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

}  // namespace

// "Sleep" with "2,104 members" gives "Sleep, 2,104 members"; with no member line it gives "Sleep".
std::string MVWideCommunityHead::spokenTitle() const {
  return members ? name + ", " + *members : name;
}

ui::View MVWideCommunityHead::body(ui::Context&) const {
  std::vector<ui::View> parts{ui::HStack(
      {.alignment = ui::VerticalAlignment::center(), .spacing = kHeadTitleSpacing},
      {ui::View(MVCommunityTile{icon, MVCommunityTile::Size::hero}), titleBlock(*this), trailing})};
  if (intro && !intro->empty())
    parts.push_back(threadType(ui::Text(*intro), MVThreadType::tagline)
                        .foregroundStyle(MVColor::text2)
                        .fixedSize({.horizontal = false, .vertical = true})
                        .frame({.maxWidth = MVWideCommunityHeadMetrics::introWidth,
                                .alignment = ui::Alignment::leading()})
                        .padding(ui::Edges::only(ui::Edge::top), kHeadIntroTop));
  // Added whether or not there is an introduction, so the 12 points lie under whichever part comes
  // last above.
  parts.push_back(
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kHeadActionsSpacing},
                 {actions})
          .padding(ui::Edges::only(ui::Edge::top), kHeadActionsTop));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(parts))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneWideThreads
