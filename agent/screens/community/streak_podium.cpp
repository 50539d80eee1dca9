#include "agent/screens/community/streak_podium.hpp"

#include <cstddef>
#include <optional>
#include <utility>

#include "agent/core/string_table.hpp"
#include "agent/kit/challenge/parts/medal.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/community/community_words.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

// Sizes in points of one place: the face's diameter and the block's height. The fill points at a
// shared colour token and owns nothing.
struct PodiumPlace {
  double face, block;
  const ui::Color* fill;
};

// Places count from 0 for the first. A place outside 0 to 2 throws from `at`, and a negative one
// does too, since the cast makes it huge.
const PodiumPlace& podiumPlace(int place) {
  static const std::array<PodiumPlace, 3> places{
      {{80, 64, &MVColor::sunTint}, {64, 46, &MVColor::brandTint}, {64, 34, &MVColor::brandTint}}};
  return places.at(static_cast<std::size_t>(place));
}

ui::View podiumFace(const MVPodium& podium, int place, const MVPodiumSpot* spot) {
  const double d = podiumPlace(place).face;
  ui::View face = spot && podium.face ? podium.face(place, d)
                                      : ui::fill(ui::Circle(), MVColor::sunken).frame(d, d);
  // Without a spot the medal stays in the tree at zero opacity. The negative padding draws a
  // page-coloured ring 2 points beyond it, 28 across for a medal of 24.
  const ui::View medal = ui::View(MVMedal{.rank = place + 1, .size = 24})
                             .background(ui::fill(ui::Circle(), MVColor::page).padding(-2))
                             .offset(-4, -4)
                             .opacity(spot ? 1 : 0);
  return face.overlay(medal, ui::Alignment::topLeading());
}

ui::View podiumColumn(const MVPodium& podium, int place, const ui::EnvironmentValues& env) {
  const auto at = static_cast<std::size_t>(place);
  // Points into the podium's own vector, so it is good only while that vector is unchanged; it is
  // used within this call alone.
  const MVPodiumSpot* spot = at < podium.spots.size() ? &podium.spots[at] : nullptr;
  const PodiumPlace& shape = podiumPlace(place);
  // A lone space stands in for a missing name or streak, so the line keeps its height and the
  // column its shape.
  std::vector<ui::View> parts{
      podiumFace(podium, place, spot),
      ui::Text(spot ? spot->name : " ")
          .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::subheadline))
          .foregroundStyle(spot && spot->you ? MVColor::ink : MVColor::text)
          .lineLimit(1)
          .padding(ui::Edges::only(ui::Edge::top), 6),
      ui::Text(spot ? spot->days : " ")
          .font(mvFont(MVFace::fredokaSemiBold, 15, ui::TextStyle::subheadline))
          .monospacedDigit()
          .foregroundStyle(MVColor::leafInk)
          .lineLimit(1)
          .padding(ui::Edges::only(ui::Edge::top), 2),
      ui::fill(ui::UnevenRoundedRectangle(
                   {.topLeading = 14, .bottomLeading = 6, .bottomTrailing = 6, .topTrailing = 14}),
               spot ? *shape.fill : MVColor::sunken)
          .frame({.maxWidth = ui::infinity, .minHeight = shape.block, .maxHeight = shape.block})
          .padding(ui::Edges::only(ui::Edge::top), 8)};
  return ui::VStack({.spacing = 0}, std::move(parts))
      .frame({.maxWidth = ui::infinity})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(spot ? MVPodium::placeLabel(env.get<mvWords>(), place, *spot) : "");
}

}  // namespace

// The order of the arguments is fixed: number, name, streak. Place 0 is passed as "1".
std::string MVPodium::placeLabel(const mvWords::Value& words, int place, const MVPodiumSpot& spot) {
  return MarvaneCore::formatLocalized(kitWord(words, CommunityWords::kPodiumPlace.key),
                                      {std::to_string(place + 1), spot.name, spot.days});
}

// Columns stand on a common bottom edge, so the heights make the steps: face and block add up to
// 144 for the first place, 110 for the second and 98 for the third, with the same text lines
// between.
ui::View MVPodium::body(ui::Context& ctx) const {
  std::vector<ui::View> columns;
  for (int place : kPlaceOrder) columns.push_back(podiumColumn(*this, place, ctx.environment()));
  return ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = 10},
                    std::move(columns));
}

}  // namespace MarvaneCommunity
