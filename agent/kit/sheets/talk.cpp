/*
 * Draws the pieces of a conversation: a spoken bubble beside an avatar, a reply panel with a
 * continue button, and cards to choose from. The bubble's outline is one path with the tail built
 * in, and bubbleTailY decides where on the left side the tail sits. The reply panel is the only
 * piece with state here, a flag that ties its spoken announcement to its appearing. A choice card
 * passes its selection to MVChoicePress, which adds the pressed state and leaves the drawing to
 * ChoicePressBody.
 */
#include "agent/kit/sheets/talk.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

// Keeps the tail on the straight stretch between the two left corners. For height 80, radius 22, a
// wanted 30 and a tail 18 high, the lowest allowed centre is 22 + 9 = 31 and the highest 80 - 31 =
// 49, so the result is 31.
double bubbleTailY(double height, double radius, double tailY, double tailHeight) {
  const double half = tailHeight / 2;
  return std::min(std::max(tailY, radius + half), height - radius - half);
}

ui::Shape MVBubbleShape(double radius, double tailY, double tailWidth, double tailHeight) {
  return ui::PathShape("bubble", [=](const ui::Rect& rc) {
    const double pi = std::numbers::pi;
    // Limited to half the shorter side so that opposite corners cannot overlap: a box 30 points
    // wide turns a radius of 22 into 15. The tail is placed with this reduced radius too.
    const double r = std::min({radius, rc.width / 2, rc.height / 2});
    const double half = tailHeight / 2;
    const double ty = bubbleTailY(rc.height, r, tailY, tailHeight);
    const double minX = rc.x, minY = rc.y, maxX = rc.x + rc.width, maxY = rc.y + rc.height;
    ui::Path p;
    // The outline runs clockwise from the end of the top-left corner, and each arc starts where
    // the line before it stops. Changing one piece means checking its neighbours, or the path
    // gains a stray joining line.
    p.moveTo({minX + r, minY});
    p.lineTo({maxX - r, minY});
    p.addArc({maxX - r, minY + r}, r, -pi / 2, 0, true);
    p.lineTo({maxX, maxY - r});
    p.addArc({maxX - r, maxY - r}, r, 0, pi / 2, true);
    p.lineTo({minX + r, maxY});
    p.addArc({minX + r, maxY - r}, r, pi / 2, pi, true);
    // The left side is walked upwards, so the tail's lower corner comes first, then the tip, then
    // the upper corner.
    p.lineTo({minX, ty + half});
    // The tip lies outside the rectangle by the tail's width, so whoever lays out the shape must
    // leave that room on the left.
    p.lineTo({minX - tailWidth, ty});
    p.lineTo({minX, ty - half});
    p.lineTo({minX, minY + r});
    p.addArc({minX + r, minY + r}, r, pi, 3 * pi / 2, true);
    p.close();
    return p;
  });
}

ui::View MVSays::body(ui::Context&) const {
  // The wanted tail centre of 30 is raised to 31 by the corner radius of 22 in a bubble at least
  // 62 points high.
  const ui::Shape bubble = MVBubbleShape(22, 30, 12, 18);
  ui::StrokeStyle edge;
  edge.lineWidth = 2;
  ui::View said = ui::Text(text)
                      .font(mvFont(MVFace::nunitoExtraBold, 17, ui::TextStyle::body))
                      .lineSpacing(6)
                      .foregroundStyle(MVColor::text)
                      .fixedSize({.horizontal = false, .vertical = true})
                      .padding({.top = 14, .leading = 18, .bottom = 14, .trailing = 18})
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                      .background(ui::ZStack({ui::fill(bubble, MVColor::surface),
                                              ui::stroke(bubble, MVColor::line, edge)})
                                      .accessibilityIdentifier("says-bubble"))
                      .padding(ui::Edges::only(ui::Edge::top), 6);
  // The 14-point gap holds the 12-point tail and leaves 2 points between its tip and the avatar.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 14}, {avatar, said})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// The body can run many times while the panel is shown, so the flag limits the announcement to the
// first run. It sits behind a shared pointer: writing through the pointer changes the flag without
// setting the state during the body.
ui::View MVAnswerPanel::body(ui::Context& ctx) const {
  static const ui::Color& replyInk = MVSheetColor::replyInk;
  static constexpr ui::StateKey<std::shared_ptr<bool>> kAnnounced{"announced"};
  auto announced = ctx.state(kAnnounced, std::make_shared<bool>(false));
  if (!*announced.get()) {
    ctx.announce(reply);
    *announced.get() = true;
  }
  // The closure keeps its own share of the flag, so the flag outlives this call. Clearing it on
  // disappearing lets the panel announce again the next time it is shown.
  auto flag = announced.get();
  ui::View row = ui::HStack(
      {.spacing = 14},
      {avatar, ui::Text(reply)
                   .font(mvFont(MVFace::nunitoExtraBold, 16, ui::TextStyle::body))
                   .lineSpacing(5)
                   .foregroundStyle(replyInk)
                   .fixedSize({.horizontal = false, .vertical = true})
                   .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})});
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 14},
                    {row, ui::Button(ui::Text(continueLabel), onContinue)
                              .buttonStyle(MVButtonStyle::primary())})
      .padding({.top = 18, .leading = 20, .bottom = 12, .trailing = 20})
      .frame({.maxWidth = ui::infinity})
      .background(ui::fill(ui::UnevenRoundedRectangle({.topLeading = 28, .topTrailing = 28}),
                           MVColor::brandTint)
                      .accessibilityIdentifier("answer-panel"))
      .modifier(ui::onDisappear([flag] { *flag = false; }));
}

namespace {

struct ChoicePressBody {
  ui::View label;
  bool pressed;
  bool selected;
  // Pressing moves the label down by 4, the depth of the lip. The bottom padding of 4 is there in
  // both states, so the card takes the same room and its neighbours stay put. The animation is
  // picked by the new state, one for going down and another for coming back.
  ui::View body(ui::Context&) const {
    const ui::Shape shape = ui::RoundedRectangle(20);
    const ui::Color face = selected ? MVColor::brandWash : MVColor::surface;
    const ui::Color lip = selected ? MVPalette::brand600 : MVColor::line;
    const ui::Color border = selected ? MVColor::brand : MVColor::line;
    return label.contentShape(shape)
        .offset(0, pressed ? 4 : 0)
        .background(ui::View(LipShape{.shape = shape,
                                      .face = face,
                                      .lip = lip,
                                      .border = border,
                                      .borderWidth = 2,
                                      .depth = 4,
                                      .pressed = pressed}))
        .padding(ui::Edges::only(ui::Edge::bottom), 4)
        .animation(pressed ? MVMotion::press : MVMotion::release, pressed);
  }
};

}  // namespace

ui::View MVChoicePress::operator()(const ui::ButtonConfiguration& configuration) const {
  return ChoicePressBody{configuration.label, configuration.isPressed, selected};
}

// The title takes all the spare width, which pushes the trailing text and the check to the far
// edge.
ui::View MVChoiceCard::body(ui::Context& ctx) const {
  std::vector<ui::View> items{
      ui::Text(title)
          .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::body))
          .foregroundStyle(MVColor::text)
          .multilineTextAlignment(ui::TextAlignment::leading)
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})};
  if (trailText)
    items.push_back(ui::Text(*trailText)
                        .font(mvFont(MVFace::nunitoBlack, 13, ui::TextStyle::footnote))
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(1));
  // The check exists only while the card is selected, so its arrival and removal are what set off
  // the scale and fade.
  if (selected)
    items.push_back(
        ui::Symbol("checkmark")
            .font(mvSystemFont(13, ui::FontWeight::black))
            .foregroundStyle(MVColor::onBrand)
            .frame(26, 26)
            .background(ui::fill(ui::Circle(), MVColor::brand))
            .accessibilityIdentifier("choice-check")
            .transition(ui::Transition::scaled(0.4).combined(ui::Transition::opacity())));
  const bool enabled = ctx.environment().isEnabled;
  // A disabled card fades to 0.45 unless it is the selected one, so the choice stays readable once
  // the cards are locked. The feedback condition looks only at the new value: it fires on becoming
  // selected, not on losing the selection.
  ui::View card =
      ui::Button(ui::HStack({.spacing = 12}, std::move(items))
                     .padding({.top = 12, .leading = 14, .bottom = 12, .trailing = 14})
                     .frame({.minHeight = 60}),
                 action)
          .buttonStyle(MVChoicePress{selected})
          .opacity(enabled || selected ? 1 : 0.45)
          .animation(MVMotion::pop, selected)
          .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, selected,
                                        [](const bool&, const bool& now) { return now; }));
  return selected ? card.accessibilityAddTraits(ui::AccessibilityTrait::selected) : card;
}

}  // namespace MarvaneDesign
