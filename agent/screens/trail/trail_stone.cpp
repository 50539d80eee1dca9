/*
 * Builds a stop's stone as a button whose look, face content and corner marks are chosen from the
 * node's kind. The body frames the face content to the kind's size and gives the button to
 * StonePress, which turns the shape and colours from stoneLook into a LipPress. The corner marks
 * are then laid over the finished button, and the whole becomes one accessibility element that
 * speaks the node's description.
 */
#include "agent/screens/trail/trail_stone.hpp"

#include <optional>
#include <string>
#include <utility>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/art/stage_flame.hpp"
#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/trail_colors.hpp"
#include "agent/kit/garden/chest.hpp"
#include "agent/screens/trail/coin_tag.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

namespace {

// The raised look of a kind at rest: its outline, face, lip and border (the depth is set by the
// press).
LipShape stoneLook(MVTrailKind kind, std::optional<MVChapterHue> hue) {
  switch (kind) {
    case MVTrailKind::past:
      return {ui::RoundedRectangle(16), MVPalette::leaf, MVPalette::leafInk};
    case MVTrailKind::golden:
      return {ui::RoundedRectangle(16), MVPalette::sun, MVPalette::sunDeep};
    case MVTrailKind::today:
      return {ui::RoundedRectangle(20), MVPalette::brand, MVPalette::brand700};
    case MVTrailKind::future:
      // Future is the only rounded tile that names a border, 2 wide; past, golden and today leave
      // LipShape's own defaults in place.
      return {ui::RoundedRectangle(16), MVTrailColor::futureFace, MVPalette::futureLip,
              MVColor::line, 2};
    case MVTrailKind::badge:
    case MVTrailKind::chest:
      return {ui::Circle(), MVColor::sunTint, MVPalette::sunEdge, MVPalette::sunLight, 3};
    case MVTrailKind::gate:
      // The hue is optional: a gate without one takes the brand border instead.
      return {ui::Circle(), MVColor::surface, MVPalette::futureLip,
              hue ? face(*hue) : MVPalette::brand300, 3};
    // A finished gate leaves the switch for the return below, which also gives a result for any
    // value outside the listed kinds.
    case MVTrailKind::gateDone:
      break;
  }
  return {ui::Circle(), MVColor::surface, MVPalette::futureLip, MVPalette::leaf, 3};
}

// The stone's button style: the kind's raised look, and today's ring 7 outside the tile.
struct StonePress {
  MVTrailKind kind;
  std::optional<MVChapterHue> hue;

  ui::View operator()(const ui::ButtonConfiguration& configuration) const {
    const LipShape look = stoneLook(kind, hue);
    ui::View pressed = LipPress{.face = look.face,
                                .lip = look.lip,
                                .border = look.border,
                                .depth = MVTrailStone::depth(kind),
                                .ticks = true,
                                .shape = look.shape,
                                .borderWidth = look.borderWidth}(configuration);
    if (kind != MVTrailKind::today) return pressed;
    // The negative padding pushes the ring's edge 7 past the tile on every side. Its radius is 26
    // against the 20 of today's tile, so that the ring's corners roughly follow the tile's; a
    // change to one radius calls for a look at the other.
    return pressed.background(ui::strokeBorder(ui::RoundedRectangle(26), MVPalette::brand300, 3)
                                  .accessibilityIdentifier("stone.ring")
                                  .padding(-7));
  }
};

ui::View dayNumber(const MVTrailNode& node, const std::string& face, double size,
                   const ui::Color& ink) {
  return ui::Text(node.number)
      .font(mvFont(face, size, ui::TextStyle::headline))
      .foregroundStyle(ink)
      .lineLimit(1);
}

ui::View todayFace(const MVTrailNode& node, const std::string& face) {
  // The number is always there; the label, uppercased, joins it only when the node has one, so the
  // stack holds one line or two with no gap between them.
  std::vector<ui::View> lines{dayNumber(node, face, 22, MVColor::onBrand)};
  if (node.todayLabel)
    lines.push_back(ui::Text(platform::text::uppercased(*node.todayLabel))
                        .font(mvFont(MVFace::nunitoBlack, 10, ui::TextStyle::footnote))
                        .tracking(0.6)
                        .foregroundStyle(MVColor::onBrand)
                        .lineLimit(1));
  return ui::VStack({.spacing = 0}, std::move(lines));
}

// Plain days show their number at 18 and today goes through todayFace at 22, while badges and
// chests show fixed art. The inks are paired with the face colours in stoneLook, white on leaf or
// ink900 on sun for instance, so the two switches need to change together.
ui::View faceContent(const MVTrailNode& node, const std::string& face) {
  switch (node.kind) {
    case MVTrailKind::past:
      return dayNumber(node, face, 18, ui::Color::white());
    case MVTrailKind::golden:
      return dayNumber(node, face, 18, MVPalette::ink900);
    case MVTrailKind::future:
      return dayNumber(node, face, 18, MVColor::text3);
    case MVTrailKind::today:
      return todayFace(node, face);
    case MVTrailKind::badge:
      return MVChallengeGlyph{MVChallengeIcon::medal, 27, 2.3, MVColor::sunInk};
    case MVTrailKind::chest:
      return MVChest{.size = 38, .open = false};
    case MVTrailKind::gate:
    case MVTrailKind::gateDone:
      break;
  }
  // Both gate kinds arrive here. A gate without a stage gets an empty face, and the frame set in
  // the body still gives the stone its size.
  if (!node.stage) return ui::EmptyView();
  return MVStageFlame{.stage = *node.stage, .size = 36};
}

// The frame comes before the background, so the raised disc is laid out to the given frame and not
// to the glyph of 13. Both callers pass a width 2 greater than the height, 22 by 20 and 24 by 22,
// which equals the lip's depth.
ui::View cornerMark(MVChallengeIcon icon, const ui::Color& ink, ui::Size frame,
                    const ui::Color& face, const ui::Color& lip) {
  return ui::View(MVChallengeGlyph{icon, 13, 2.6, ink})
      .frame(frame.width, frame.height)
      .background(ui::View(LipShape{.shape = ui::Circle(), .face = face, .lip = lip, .depth = 2}));
}

// Offsets are measured from the top trailing corner: the star sits 7 above it, while the lock at
// 40 and the coins at 42 hang well down the stone's side. A gate can carry both lock and coins; a
// plain day or a finished gate yields an empty stack.
ui::View cornerMarks(const MVTrailNode& node) {
  std::vector<ui::View> marks;
  if (node.kind == MVTrailKind::golden)
    marks.push_back(cornerMark(MVChallengeIcon::star, MVPalette::sunDeep, {22, 20},
                               ui::Color::white(), MVPalette::sunDeep)
                        .offset(7, -7)
                        .accessibilityIdentifier("stone.star"));
  if (node.kind == MVTrailKind::gate)
    marks.push_back(cornerMark(MVChallengeIcon::lock, MVColor::onBrand, {24, 22}, MVPalette::brand,
                               MVPalette::brand700)
                        .offset(4, 40)
                        .accessibilityIdentifier("stone.lock"));
  // Coins need both a fitting kind and a value in the node. A finished gate is left out, so it
  // shows no tag even if its node still holds coins.
  const bool holdsCoins = node.kind == MVTrailKind::badge || node.kind == MVTrailKind::chest ||
                          node.kind == MVTrailKind::gate;
  if (holdsCoins && node.coins)
    marks.push_back(ui::View(MVCoinTag{.text = *node.coins})
                        .offset(14, 42)
                        .accessibilityIdentifier("stone.coins"));
  // Marks reach over the stone's corner: they take no pointers, so a press there is the stone's.
  return ui::ZStack(ui::Alignment::topTrailing(), std::move(marks)).allowsHitTesting(false);
}

}  // namespace

double MVTrailStone::depth(MVTrailKind kind) {
  // Today is not counted among the plain days here, so it sinks 5 like the round tokens. A kind
  // added later would also get 5 unless it is named in this test.
  const bool day =
      kind == MVTrailKind::past || kind == MVTrailKind::golden || kind == MVTrailKind::future;
  return day ? 4 : 5;
}

ui::View MVTrailStone::body(ui::Context& ctx) const {
  const ui::Size side = size(node.kind);
  // The display face depends on the app's language, so it is looked up from the environment on
  // each build and passed down to the number.
  const std::string face = MVFonts::display(ctx.environment().get<appLanguage>());
  // An absent action is replaced by an empty lambda, so that the button has something to call. The
  // trait below tests the original action instead, which is how an inert stone stays unannounced
  // as a button. The same side frames the face content and the finished button.
  ui::View stone =
      ui::Button(
          faceContent(node, face).frame(side.width, side.height), action ? action : [] {})
          .buttonStyle(StonePress{node.kind, node.hue})
          .frame(side.width, side.height)
          .overlay(cornerMarks(node), ui::Alignment::topTrailing())
          .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
          .accessibilityLabel(node.description);
  // The element stands for the button inside it, so it carries the button's trait itself, and
  // only when there is something to press.
  return stone.accessibilityAddTraits(action ? ui::AccessibilityTrait::button
                                             : ui::AccessibilityTrait::none);
}

}  // namespace MarvaneTrail
