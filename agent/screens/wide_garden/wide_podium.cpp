/*
 * Draws three columns from a list of optional spots, using a zero-based place index that selects
 * the measures, the colours and the printed number. Each column looks up its spot once and passes
 * it to the helpers for face, texts and block. An empty place keeps its full geometry, through
 * blank texts and transparent symbols, so the podium doesn't shift when a spot is filled.
 */
#include "agent/screens/wide_garden/wide_podium.hpp"

#include <array>
#include <utility>

#include "agent/core/string_table.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneWideGarden {
namespace {

using namespace MarvaneDesign;

struct PodiumPlace {
  double columnWidth, faceSide, blockHeight, numberSize, nameSize, nameGap, numberGap;
};
// Indexed by place, first place first, and read without a bounds check, so the helpers may only be
// called with 0, 1 or 2.
constexpr std::array<PodiumPlace, 3> kPodiumPlaces{{
    {124, 72, 104, 30, 15, 12, 12},
    {116, 56, 74, 26, 14, 8, 9},
    {116, 56, 54, 24, 14, 8, 9},
}};
constexpr double kPodiumNaturalLine = 1.364;

ui::View podiumFace(const MVWidePodium& p, std::size_t i, const std::optional<MVPodiumSpot>& spot) {
  const double side = kPodiumPlaces[i].faceSide;
  // The caller's function runs only for a present spot, and an unset one falls back to the disc.
  if (!spot || !p.face) return ui::fill(ui::Circle(), MVColor::sunken).frame(side, side);
  ui::View face = p.face(i, side).frame(side, side);
  if (i != 0) return face;
  // The ring is an overlay, so it takes no layout space. For a face of 72 it is 82 wide with its
  // 2.5-point line drawn inward, which leaves a gap of 2.5 points around the face.
  return face.overlay(
      ui::strokeBorder(ui::Circle(), MVColor::sun, 2.5).frame(side + 10, side + 10));
}

// A single space stands in for a missing name or days, so that the line keeps its height.
ui::View podiumTexts(std::size_t i, const std::optional<MVPodiumSpot>& spot) {
  const PodiumPlace& place = kPodiumPlaces[i];
  const ui::Color nameColor = spot && spot->you ? MVColor::ink : MVColor::text;
  return ui::VStack(
      {.spacing = 0},
      {mvLineBox(ui::Text(spot ? spot->name : " ").lineLimit(1).foregroundStyle(nameColor),
                 {.face = weightFace(MVWeight::black),
                  .size = place.nameSize,
                  .relativeTo = ui::TextStyle::subheadline,
                  .natural = kPodiumNaturalLine})
           .padding({.top = place.nameGap}),
       mvLineBox(ui::Text(spot ? spot->days : " ")
                     .lineLimit(1)
                     .foregroundStyle(i == 0 ? MVColor::sunInk : MVColor::text3),
                 {.face = weightFace(MVWeight::extraBold),
                  .size = 12.5,
                  .relativeTo = ui::TextStyle::footnote,
                  .natural = kPodiumNaturalLine})
           .padding({.top = 1})});
}

ui::View podiumBlock(std::size_t i, const std::optional<MVPodiumSpot>& spot) {
  const PodiumPlace& place = kPodiumPlaces[i];
  const ui::Color fill = !spot ? MVColor::sunken : i == 0 ? MVColor::sunTint : MVColor::hairline;
  const ui::View number =
      mvLineBoxFaced(ui::Text(std::to_string(i + 1))
                         .foregroundStyle(i == 0 ? MVColor::sunInk : MVColor::text2)
                         .opacity(spot ? 1 : 0),
                     {.size = place.numberSize, .relativeTo = ui::TextStyle::title2});
  // Only the top corners are rounded; the foot stays square on the common base line.
  return ui::fill(ui::UnevenRoundedRectangle({.topLeading = 12, .topTrailing = 12}), fill)
      .frame(place.columnWidth, place.blockHeight)
      .overlay(number.padding({.top = place.numberGap}), ui::Alignment::top())
      .padding({.top = 10});
}

ui::View podiumColumn(const MVWidePodium& p, std::size_t i) {
  // A list that is too short and an explicit empty entry both end up as no spot.
  const std::optional<MVPodiumSpot> spot = i < p.spots.size() ? p.spots[i] : std::nullopt;
  std::vector<ui::View> rows;
  // The crown's row exists for the first place even when it is empty, only transparent, so that
  // column keeps its height.
  if (i == 0)
    rows.push_back(ui::Symbol("crown.fill")
                       .font(mvSystemFont(17, ui::FontWeight::semibold))
                       .foregroundStyle(MVColor::sun)
                       .opacity(spot ? 1 : 0)
                       .padding({.bottom = 6})
                       .accessibilityHidden());
  rows.push_back(podiumFace(p, i, spot));
  rows.push_back(podiumTexts(i, spot));
  rows.push_back(podiumBlock(i, spot));
  return ui::VStack({.spacing = 0}, std::move(rows))
      .frame(kPodiumPlaces[i].columnWidth, std::nullopt)
      .accessibilityElement()
      .accessibilityLabel(widePodiumLabel(p.placeFormat, i, spot));
}

}  // namespace

std::string widePodiumLabel(const std::string& placeFormat, std::size_t place,
                            const std::optional<MVPodiumSpot>& spot) {
  // The spot is dereferenced below, so this check must come first.
  if (!spot) return {};
  // The index becomes a place number here: place 1 with "Bo" and "9 days" reads "2. Bo, 9 days" in
  // the default format.
  return MarvaneCore::formatLocalized(placeFormat,
                                      {std::to_string(place + 1), spot->name, spot->days});
}

ui::View MVWidePodium::body(ui::Context&) const {
  // Second, first, third from left to right. Bottom alignment puts the blocks of 104, 74 and 54
  // points on one base. The columns need 116 + 124 + 116 plus two gaps of 10, so 376 points, or
  // 416 with the side padding.
  return ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = 10},
                    {podiumColumn(*this, 1), podiumColumn(*this, 0), podiumColumn(*this, 2)})
      .frame({.maxWidth = ui::infinity})
      .padding({.top = 22, .leading = 20, .trailing = 20});
}

}  // namespace MarvaneWideGarden
