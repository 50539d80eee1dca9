/*
 * Draws a day stone in layers: lip, face, a green level when there is one, then a number, flag or
 * glyph. A glow ring goes behind the stack and a badge over its corner, and the scale is applied
 * last to all of it. stoneInks gives the colours for each look, while the small accessors turn
 * fill, ring and size into the values that are drawn.
 */
#include "agent/screens/challenge_page/path_stone.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "agent/kit/challenge/parts/seed_glyph.hpp"
#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/stone_colors.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kStoneLip = 4;
constexpr double kStoneWide = 60;  // from this width the corners and number grow
// Fill level from which the number or symbol turns white.
constexpr double kStoneWhiteFrom = 0.55;
constexpr double kStoneSeedSize = 28;
constexpr double kStoneGlowOut = 7;
constexpr double kStoneBadgeShift = 9;

// A side that is NaN, infinite or not positive becomes 0, while a scale that is not finite becomes
// 1, the natural size. Zero and negative scales pass through.
double finiteSide(double v) { return std::isfinite(v) && v > 0 ? v : 0; }
double finiteScale(double v) { return std::isfinite(v) ? v : 1; }

ui::View dayNumber(int day, double width) {
  return ui::Text(std::to_string(day))
      .font(mvNumber(width < kStoneWide ? 19 : 21, ui::TextStyle::title3))
      .monospacedDigit();
}

ui::View flagSymbol() { return ui::Symbol("flag").font(mvSystemFont(24, ui::FontWeight::heavy)); }

ui::View todayContent(const MVPathStone& stone) {
  return ui::VStack({.spacing = 0},
                    {ui::Text(std::to_string(stone.day))
                         .font(mvNumber(23, ui::TextStyle::title3))
                         .monospacedDigit(),
                     ui::Text(stone.todayWord)
                         .font(mvFont(MVFace::nunitoBlack, 9.5, ui::TextStyle::caption2))
                         .tracking(0.76)
                         .lineLimit(1)});
}

// The flag takes the number's place on both finish looks and on a missed stone marked with flag. A
// clean or ahead stone keeps its number even when flag is set.
ui::View lookContent(const MVPathStone& stone, double width) {
  switch (stone.look) {
    case MVStoneLook::seed:
      return MVSeedGlyph{.size = kStoneSeedSize};
    case MVStoneLook::today:
      return todayContent(stone);
    case MVStoneLook::missed:
      return stone.flag ? flagSymbol() : dayNumber(stone.day, width);
    case MVStoneLook::finishHeld:
    case MVStoneLook::finishAhead:
      return flagSymbol();
    case MVStoneLook::clean:
    case MVStoneLook::ahead:
    case MVStoneLook::aheadLandmark:
      break;
  }
  return dayNumber(stone.day, width);
}

// The green level: the face's shape, filled to `level` of its height from the bottom.
ui::View greenLevel(ui::Size size, double radius, double level) {
  // The inner frame sets the level's height and the outer one pins it to the bottom of the full
  // face: a face 60 high at level 0.5 gets 30 points of green. Clipping comes after both, so the
  // corners follow the whole face and not the level.
  return ui::View(MVStoneColor::cleanFace)
      .frame(size.width, size.height * level)
      .frame(size.width, size.height, ui::Alignment::bottom())
      .clipShape(ui::RoundedRectangle(radius));
}

// The glow ring and the gap inside it, behind the stone from its top-left corner.
ui::View glowRing(const MVPathStone& stone, ui::Size size, double radius, double strength) {
  // The ring stands 7 points out on each side, and the 4 extra points of height cover the lip. The
  // gap stands 4 out, leaving a band of 3: around a face 60 wide the ring is 74 wide and the gap
  // 68. The 14, 18 and 3 depend on kStoneGlowOut and must change with it.
  return ui::ZStack(ui::Alignment::topLeading(),
                    {ui::fill(ui::RoundedRectangle(radius + kStoneGlowOut), MVStoneColor::glow)
                         .opacity(strength)
                         .frame(size.width + 14, size.height + 18),
                     ui::fill(ui::RoundedRectangle(radius + 4), stone.gap)
                         .frame(size.width + 8, size.height + 12)
                         .offset(3, 3)})
      .offset(-kStoneGlowOut, -kStoneGlowOut);
}

std::optional<std::string> badgeSymbol(const MVPathStone& stone) {
  // A star wins over the flag, so a stone carries at most one badge. Today's face is taken up by
  // its number and word, so its flag goes here.
  if (stone.star) return "star.fill";
  if (stone.flag && stone.look == MVStoneLook::today) return "flag.fill";
  return std::nullopt;
}

ui::View badge(const std::string& symbol) {
  // The padding sits between the two backgrounds on purpose: the second also fills the 2 points
  // below the first, which show as the badge's lip.
  return ui::Symbol(symbol)
      .font(mvSystemFont(11, ui::FontWeight::heavy))
      .foregroundStyle(MVStoneColor::goldInk)
      .frame(22, 20)
      .background(ui::fill(ui::RoundedRectangle(8), MVStoneColor::goldFace))
      .padding(ui::Edges::only(ui::Edge::bottom), 2)
      .background(ui::fill(ui::RoundedRectangle(8), MVStoneColor::goldLip))
      .offset(kStoneBadgeShift, -kStoneBadgeShift);
}

}  // namespace

// The values are face, lip and ink, in that order. The last look leaves the switch for the final
// return, so a value outside the enum gets colours too.
MVStoneInks stoneInks(MVStoneLook look) {
  switch (look) {
    case MVStoneLook::clean:
      return {MVStoneColor::cleanFace, MVStoneColor::cleanLip, ui::Color::white()};
    case MVStoneLook::seed:
      return {MVChallengeInk::seedFace, MVStoneColor::seedBody, MVColor::sunInk};
    case MVStoneLook::today:
      return {MVStoneColor::todayFace, MVStoneColor::todayLip, MVColor::onBrand};
    case MVStoneLook::ahead:
      return {MVChallengeInk::stoneFace, MVChallengeInk::stoneLip, MVColor::textFaint};
    case MVStoneLook::aheadLandmark:
      return {MVColor::brandTint, MVColor::line, MVColor::ink};
    case MVStoneLook::missed:
      return {MVColor::well, MVChallengeInk::stoneLip, MVColor::textFaint};
    case MVStoneLook::finishHeld:
      return {MVStoneColor::goldFace, MVStoneColor::goldLip, MVStoneColor::goldInk};
    case MVStoneLook::finishAhead:
      break;
  }
  return {MVColor::sunTint, MVStoneColor::goldFace, MVColor::sunInk};
}

double MVPathStone::fillLevel() const {
  return std::isfinite(fill) ? std::clamp(fill, 0.0, 1.0) : 0;
}

// A finite ring is used as it is, so 0 switches off today's glow. When it is unset or no number,
// only today's stone glows.
double MVPathStone::ringStrength() const {
  if (ring && std::isfinite(*ring)) return *ring;
  return look == MVStoneLook::today ? 1 : 0;
}

// Width 59 gives 15 and width 60 gives 18; a NaN width fails the comparison and gives 18.
double MVPathStone::cornerRadius() const { return size.width < kStoneWide ? 15 : 18; }

ui::View MVPathStone::body(ui::Context&) const {
  const ui::Size face{finiteSide(size.width), finiteSide(size.height)};
  const double radius = cornerRadius();
  const double level = fillLevel();
  const double strength = ringStrength();
  const MVStoneInks inks = stoneInks(look);
  const ui::Shape shape = ui::RoundedRectangle(radius);

  // The lip is the same shape moved 4 points down, so only its lower strip shows past the face. At
  // level 1 it turns green as well, and the stone then matches a clean one in face and lip.
  std::vector<ui::View> layers{
      ui::fill(shape, level >= 1 ? MVStoneColor::cleanLip : inks.lip).offset(0, kStoneLip),
      ui::fill(shape, inks.face)};
  if (level > 0) layers.push_back(greenLevel(face, radius, level));
  // The content goes in after the green level, which would otherwise cover it. At level 0.5 it
  // still has the look's own ink, and at 0.55 it is white.
  layers.push_back(lookContent(*this, face.width)
                       .foregroundStyle(level >= kStoneWhiteFrom ? ui::Color::white() : inks.ink));
  ui::View stone = ui::ZStack(std::move(layers)).frame(face.width, face.height);
  if (strength > 0)
    stone = stone.background(glowRing(*this, face, radius, strength), ui::Alignment::topLeading());
  if (const auto symbol = badgeSymbol(*this))
    stone = stone.overlay(badge(*symbol), ui::Alignment::topTrailing());
  // Scaling about the bottom keeps the stone's foot in place while it stretches, and coming last
  // it takes the ring and badge along.
  return stone.scaleEffect(finiteScale(scale.width), finiteScale(scale.height),
                           ui::UnitPoint::bottom());
}

}  // namespace MarvaneChallengePage
