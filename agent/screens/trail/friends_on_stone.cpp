/*
 * Lays out the group inside one area beside the stone and makes that area the button. body works
 * out the area's width and corner from the spot, turns each friend's place in the row into a place
 * in the area, and adds the tag. The coordinates already run left to right, so the direction is
 * fixed: placedLayers would otherwise mirror them.
 */
#include "agent/screens/trail/friends_on_stone.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "agent/kit/sheets/plain_press.hpp"
#include "agent/screens/trail/friend_tag.hpp"
#include "agent/screens/trail/internal/placed_layers.hpp"
#include "agent/screens/trail/spark_glow.hpp"
#include "agent/ui/projective.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

namespace {

constexpr double kGlowSide = 70.4;

// A pose number that is no number rests.
double sane(double value, double rest) { return std::isfinite(value) ? value : rest; }

// The order matters: the frame lets the glow spill out without taking room, the turn and the scale
// act on the face in its own place, and the offset comes last, so dy stays in unscaled points.
ui::View posedFace(const MVFriendLook& look, const MVFriendPose& pose, ui::Point at) {
  std::vector<ui::View> layers;
  if (pose.glow > 0)
    layers.push_back(ui::View(MVSparkGlow{.strength = pose.glow}).frame(kGlowSide, kGlowSide));
  layers.push_back(MVFriendFace{.look = look, .size = MVTrailLayout::faceSize});
  const double scale = sane(pose.scale, 1);
  return ui::ZStack(std::move(layers))
      .frame(MVTrailLayout::faceSize, MVTrailLayout::faceSize)
      .modifier(ui::rotation3DEffect(sane(pose.turn, 0) * std::numbers::pi / 180, {0, 1, 0}))
      .scaleEffect(scale, scale, ui::UnitPoint::bottom())
      .opacity(std::clamp(sane(pose.alpha, 1), 0.0, 1.0))
      .offset(at.x, at.y + sane(pose.dy, 0))
      .accessibilityIdentifier("friend." + look.id);
}

// The spacer stands on the side away from the stone, so the tag stays next to it: first when the
// group is on the left, last when it is on the right.
ui::View tagRow(const MVFriendsOnStone& group, double width) {
  std::vector<ui::View> items;
  if (group.spot.out < 0) items.push_back(ui::Spacer(0));
  items.push_back(MVFriendTag{.text = group.tag});
  if (group.spot.out > 0) items.push_back(ui::Spacer(0));
  return ui::HStack({.spacing = 0}, std::move(items))
      .frame(width, std::nullopt)
      .offset(0, 48)
      .accessibilityIdentifier("friends.tag");
}

}  // namespace

double MVFriendsOnStone::areaWidth(const MVStoneSpot& spot, int count) {
  const double group = spot.friendsFrame(count).width;
  const double spread = std::min(spot.room - 10, 100.0);
  // Room 90 gives a spread of 80, room 200 is capped at 100, and a wider group wins over both.
  // std::min returns its first argument when that is NaN, so a NaN room arrives here and the
  // group's width is used.
  return std::isnan(spread) ? group : std::max(group, spread);
}

ui::View MVFriendsOnStone::body(ui::Context&) const {
  const int n = static_cast<int>(looks.size());
  const double width = areaWidth(spot, n);
  const double top = spot.cy - 28;
  // Both sides keep 6 points from the stone. With x 200, half 40 and width 100 the area runs from
  // 246 to 346 on the right, or from 54 to 154 on the left.
  const double left = spot.out > 0 ? spot.x + spot.half + 6 : spot.x - spot.half - 6 - width;
  // The last friend first, so that the one next to the stone is in front.
  std::vector<ui::View> layers;
  for (int i = n - 1; i >= 0; --i) {
    const MVFriendLook& look = looks[static_cast<std::size_t>(i)];
    const ui::Point origin = spot.faceOrigin(i, n);
    layers.push_back(posedFace(look, pose ? pose(look.id) : MVFriendPose::rest(),
                               {origin.x - left, origin.y - top}));
  }
  layers.push_back(tagRow(*this, width));
  const ui::View area = ui::ZStack(ui::Alignment::topLeading(), std::move(layers))
                            .frame(width, areaHeight, ui::Alignment::topLeading())
                            .contentShape(ui::Rectangle());
  const ui::View group = ui::Button(area, action)
                             .buttonStyle(sheets::plainPress)
                             .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                             .accessibilityLabel(description)
                             .accessibilityAddTraits(ui::AccessibilityTrait::button);
  // Placed by layout, so that the group is pressed where it is seen.
  return internal::placedLayers({internal::placedAt(group, {left, top})})
      .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight);
}

}  // namespace MarvaneTrail
