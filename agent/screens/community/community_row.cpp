/*
 * Composes a community list entry from an information part and a join button. The information part
 * joins the tile and the words, and becomes a button of its own only when there is something to
 * open. The body reads the text size once and uses it both for the length of the introduction and
 * for the choice between a horizontal and a vertical arrangement.
 */
#include "agent/screens/community/community_row.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/row.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/community_tile.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/community/join_button.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

bool atAccessibilitySize(const ui::EnvironmentValues& env) {
  return env.textScale >= ui::textScale(ui::DynamicTypeSize::accessibility1);
}

ui::View rowWords(const MVCommunityRow& row, bool large) {
  std::vector<ui::View> lines{
      threadType(ui::Text(row.name), MVThreadType::rowTitle).foregroundStyle(MVColor::text)};
  // The introduction needs a full-size row and non-empty text. It is cut after one line, or after
  // three at the accessibility sizes, where one line would hold very few words.
  if (!row.compact && row.intro && !row.intro->empty())
    lines.push_back(threadType(ui::Text(*row.intro).lineLimit(large ? 3 : 1), MVThreadType::meta)
                        .foregroundStyle(MVColor::text3));
  if (row.members)
    lines.push_back(
        threadType(ui::Text(*row.members), MVThreadType::meta).foregroundStyle(MVColor::text3));
  // Fixed only vertically, so the words wrap to the width they are given but keep their full
  // height instead of being squeezed.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(lines))
      .fixedSize({.horizontal = false, .vertical = true})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

ui::View rowInfo(const MVCommunityRow& row, bool large) {
  // Combining the children makes the tile and words one element for assistive technologies, and
  // the rectangular content shape makes the gap between them part of the touch area.
  ui::View info =
      ui::HStack({.spacing = 12},
                 {ui::View(MVCommunityTile{row.icon, row.compact ? MVCommunityTile::Size::compact
                                                                 : MVCommunityTile::Size::row}),
                  rowWords(row, large)})
          .contentShape(ui::Rectangle())
          .accessibilityElement(ui::AccessibilityChildBehavior::combine);
  // This test keeps a row without an open action from looking or sounding pressable; its words are
  // still read as one element.
  if (!row.onOpen) return info;
  return ui::Button(info, row.onOpen).buttonStyle(MVRowButtonStyle{.ticks = true});
}

}  // namespace

ui::View MVCommunityRow::body(ui::Context& ctx) const {
  const bool large = atAccessibilitySize(ctx.environment());
  // The join button is a sibling of the information part, not nested in it, so joining does not
  // also open the community.
  const ui::View button = ui::View(MVJoinButton{.joined = joined,
                                                .join = join,
                                                .joinedLabel = joinedLabel,
                                                .size = MVJoinButton::Size::row,
                                                .busy = busy,
                                                .accessibility = joinAccessibility,
                                                .action = onJoin});
  std::vector<ui::View> parts{rowInfo(*this, large), button};
  const ui::View arranged =
      large ? ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                         std::move(parts))
            : ui::HStack({.spacing = 12}, std::move(parts));
  // The heights of 60 and 78 are minimums, so a row with wrapped names or stacked parts can grow.
  // Containing the children, rather than combining them, keeps opening and joining separately
  // reachable.
  return arranged.padding(ui::EdgeInsets{10, 14, 10, 14})
      .frame({.maxWidth = ui::infinity,
              .minHeight = compact ? 60.0 : 78.0,
              .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneCommunity
