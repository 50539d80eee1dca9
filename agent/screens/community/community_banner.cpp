/*
 * Lays out the community's tile, an optional line of text and an optional bell in a row over a
 * tinted background.
 */
#include "agent/screens/community/community_banner.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/community_tile.hpp"
#include "agent/kit/threads/thread_type.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

// How far the banner's tint reaches above it, under the bar and any pull past the top.
constexpr double kBannerTintReach = 600;

}  // namespace

ui::View MVCommunityBanner::body(ui::Context&) const {
  std::vector<ui::View> parts{ui::View(MVCommunityTile{icon, MVCommunityTile::Size::band})};
  // An empty text counts as none. The spacer then takes the text's place, so the bell stays at the
  // trailing edge.
  if (line && !line->empty())
    parts.push_back(threadType(ui::Text(*line), MVThreadType::tagline)
                        .foregroundStyle(MVColor::text2)
                        .fixedSize({.horizontal = false, .vertical = true})
                        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}));
  else
    parts.push_back(ui::Spacer(0));
  if (bell) parts.push_back(ui::View(*bell));
  // The negative top padding lets the color run past the band's upper edge. As a background it
  // adds nothing to the band's height, and it is hidden from assistive technologies because it
  // carries no content.
  const ui::View tint = ui::View(MVColor::brandTint)
                            .padding(ui::Edges::only(ui::Edge::top), -kBannerTintReach)
                            .accessibilityHidden();
  return ui::HStack({.spacing = 12}, std::move(parts))
      .padding(ui::EdgeInsets{4, 16, 12, 16})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(tint, ui::Alignment::bottom());
}

}  // namespace MarvaneCommunity
