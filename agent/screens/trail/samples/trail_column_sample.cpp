/*
 * Builds a fixed column of eighteen days and two chapter bands that shows the trail's rows
 * together. sampleStops lists the entries, entriesOf takes out what the layout needs, and rowOf
 * turns each entry and its geometry into a view. trailColumn stacks those views, while
 * trailColumnHeight runs the same list through the same layout and adds up the heights, so both
 * must keep using the same input.
 */
#include "agent/screens/trail/samples/trail_column_sample.hpp"

#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/art/stage_flame.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/trail/band_header.hpp"
#include "agent/screens/trail/chapter_band.hpp"
#include "agent/screens/trail/friend_ghost.hpp"
#include "agent/screens/trail/friends_on_stone.hpp"
#include "agent/screens/trail/trail_bubble.hpp"
#include "agent/screens/trail/trail_gap.hpp"
#include "agent/screens/trail/trail_layout.hpp"
#include "agent/screens/trail/trail_row.hpp"

namespace MarvaneTrail::trailSamples {

namespace {

using MarvaneCore::EmberStage;
using MarvaneDesign::MVChapterHue;
using K = MVTrailKind;

// One entry of the sample: a band of a chapter, or a stop and its content.
struct SampleStop {
  // Decides which of the other two fields counts: rowOf reads band for a band entry and node for a
  // stop, and the unused one stays at its defaults.
  MVTrailEntry entry;
  MVTrailNode node{};
  MVChapterBand band{};
};

// The kind goes in twice, in the entry for the layout and in the node for the row, so the two must
// change together. Day 5 gets the number 5 and the description Day 5; sampleStops adds the rest.
SampleStop stop(K kind, int day) {
  return {MVTrailStop{.kind = kind},
          {.day = day,
           .kind = kind,
           .number = std::to_string(day),
           .description = "Day " + std::to_string(day)}};
}

SampleStop band(int chapter, MVChapterHue hue, EmberStage stage, std::string title,
                double progress) {
  return {MVTrailBand{.gap = 24},
          {},
          {.hue = hue,
           .stage = stage,
           .chapter = "Chapter " + std::to_string(chapter),
           .title = std::move(title),
           .progress = progress,
           .goal = progress >= 1 ? "Done" : "9 of 14 days",
           .action = [] {}}};
}

std::vector<SampleStop> sampleStops() {
  std::vector<SampleStop> s{stop(K::past, 1), stop(K::past, 2), stop(K::golden, 3),
                            stop(K::badge, 4)};
  // Until the first band is added an index is the day less one, so s[2] is day 3. After that bands
  // shift the indices, and a stop is completed through s.back() right after it is pushed.
  s[2].node.best = true;
  s[2].node.caption = "Best run";
  s[2].node.captionSub = "3 days straight";
  s[1].node.caption = "Day two";
  s[3].node.coins = "+20";
  // 0.64 is 9 of 14 rounded, in line with today on day 9 and the gate on day 14.
  s.push_back(band(2, MVChapterHue::sky, EmberStage::flicker, "Flicker", 0.64));
  s.push_back(stop(K::past, 5));
  s.back().node.read = MVTrailRead{.label = "READ",
                                   .title = "Why urges pass",
                                   .done = true,
                                   .description = "Reading: why urges pass, done"};
  s.push_back(stop(K::past, 6));
  s.push_back(stop(K::gateDone, 7));
  s.back().node.stage = EmberStage::flicker;
  s.push_back(stop(K::past, 8));
  s.push_back(stop(K::today, 9));
  s.back().node.todayLabel = "today";
  s.push_back(stop(K::future, 10));
  s.back().node.read = MVTrailRead{.label = "READ",
                                   .title = "The first week",
                                   .done = false,
                                   .description = "Reading: the first week"};
  s.push_back(stop(K::future, 11));
  s.push_back(stop(K::chest, 12));
  s.back().node.coins = "+50";
  s.push_back(band(3, MVChapterHue::coral, EmberStage::glow, "Glow", 0));
  s.push_back(stop(K::future, 13));
  s.push_back(stop(K::gate, 14));
  s.back().node.stage = EmberStage::glow;
  s.back().node.hue = MVChapterHue::coral;
  s.back().node.coins = "+80";
  s.push_back(stop(K::future, 15));
  s.push_back(stop(K::future, 16));
  s.push_back(stop(K::badge, 17));
  s.push_back(stop(K::future, 18));
  // The caller marks the trail's ends.
  std::get<MVTrailStop>(s.front().entry).first = true;
  // std::get throws if the entry is a band, so the list has to begin and end with a stop.
  std::get<MVTrailStop>(s.back().entry).last = true;
  return s;
}

std::vector<MVTrailEntry> entriesOf(const std::vector<SampleStop>& stops) {
  std::vector<MVTrailEntry> out;
  for (const SampleStop& s : stops) out.push_back(s.entry);
  return out;
}

std::vector<MVFriendLook> todaysFriends() {
  return {{.id = "ana", .ring = MVChapterHue::grape, .letter = "A", .hue = 0},
          {.id = "ben", .ring = MVChapterHue::sun, .letter = "B", .hue = 3},
          {.id = "cy",
           .photo = "https://photos.example/cy.jpg",
           .ring = MVChapterHue::leaf,
           .letter = "C",
           .hue = 5},
          {.id = "dee", .ring = MVChapterHue::sky, .letter = "D", .hue = 1}};
}

// Gives the view beside a day's stone as a function of the spot, because its place and the number
// of friends that fit depend on the row's geometry. Days without such a view get an empty
// function.
std::function<ui::View(const MVStoneSpot&)> outerFor(int day) {
  if (day == 9)
    return [](const MVStoneSpot& spot) {
      std::vector<MVFriendLook> looks = todaysFriends();
      // Cuts the list from its end, so the friends nearest the stone are the ones that stay.
      looks.resize(static_cast<std::size_t>(spot.fitCount(static_cast<int>(looks.size()))));
      return ui::View(MVFriendsOnStone{.spot = spot,
                                       .looks = looks,
                                       .tag = "Ana +2 here",
                                       .description = "Ana, Ben and Cy are on day 9",
                                       .pose =
                                           [](const std::string& id) {
                                             return id == "ana"
                                                        ? MVFriendPose{.dy = -4, .glow = 0.8}
                                                        : MVFriendPose::rest();
                                           },
                                       .action = [] {}});
    };
  if (day == 13)
    return [](const MVStoneSpot& spot) {
      return ui::View(MVFriendGhost{
          .spot = spot, .tag = "Invite", .description = "Invite a friend", .action = [] {}});
    };
  return {};
}

ui::View rowOf(const SampleStop& s, const MVTrailRowGeo& geo) {
  // The header stands for the first MVTrailBandHeader::height points and the gap starts there and
  // takes the rest, so the pair adds up to geo.height.
  if (std::holds_alternative<MVTrailBand>(s.entry))
    return ui::VStack({.spacing = 0},
                      {MVTrailBandHeader{.geo = geo, .from = 0, .docks = 0, .band = s.band},
                       MVTrailGap{.geo = geo,
                                  .from = MVTrailBandHeader::height,
                                  .height = geo.height - MVTrailBandHeader::height}});
  MVTrailRow row{
      .node = s.node, .geo = geo, .onStop = [] {}, .onRead = [] {}, .outer = outerFor(s.node.day)};
  // The line below names day 9 in fixed words, so it must move together with the today stop in
  // sampleStops and the friends in outerFor.
  if (s.node.kind == K::today) {
    row.ember = ui::View(MarvaneDesign::MVStageFlame{.stage = EmberStage::flicker, .size = 80});
    row.emberLine = "Day 9! Three friends walk with you today.";
  }
  return row;
}

}  // namespace

ui::View trailColumn() {
  const std::vector<SampleStop> stops = sampleStops();
  const std::vector<MVTrailRowGeo> geos = MVTrailLayout::rows(entriesOf(stops), false);
  std::vector<ui::View> rows;
  // Entries and geometries are matched by index, so this relies on the layout giving one geometry
  // per entry, in the same order.
  for (std::size_t i = 0; i < stops.size(); ++i) rows.push_back(rowOf(stops[i], geos[i]));
  // Any spacing here would make the column taller than the sum that trailColumnHeight gives.
  return ui::VStack({.spacing = 0}, std::move(rows))
      .modifier(mvTrailBubbleLayer())
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(MarvaneDesign::MVColor::page);
}

double trailColumnHeight() {
  const auto geos = MVTrailLayout::rows(entriesOf(sampleStops()), false);
  // The start is 0.0 and not 0: with an int the running sum would lose its fraction at each step.
  return std::accumulate(geos.begin(), geos.end(), 0.0,
                         [](double sum, const MVTrailRowGeo& g) { return sum + g.height; });
}

}  // namespace MarvaneTrail::trailSamples
