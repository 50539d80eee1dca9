/*
 * Builds the follow button from its state: the state picks symbol, word and colour variant, and
 * the size picks the measures. The body hands label and action to a plain button, and the style
 * wraps that label in a press view that draws face, border and lip and sinks the face while it is
 * held. Nothing here changes the state; a new one has to come from the owner.
 */
#include "agent/screens/profile/follow_button.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/screens/profile/internal/follow_measures.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

// Returns a reference into the given labels, so they must outlive its use. The friends case leaves
// the switch for the final return, which also gives any value outside the enum a word; variant and
// symbol are built the same way.
const std::string& wordFor(const MVFollowButton::Labels& l, MVFollowState s) {
  switch (s) {
    case MVFollowState::follow:
      return l.follow;
    case MVFollowState::followBack:
      return l.followBack;
    case MVFollowState::following:
      return l.following;
    case MVFollowState::friends:
      break;
  }
  return l.friends;
}

struct FollowPressBody {
  ui::View label;
  bool pressed;
  MVFollowButtonStyle style;
  ui::View body(ui::Context& ctx) const {
    const internal::FollowMeasures& m = internal::followMeasures(style.size);
    const bool enabled = ctx.environment().isEnabled;
    MVButtonColors c = colors(style.variant);
    // The disabled colours have neither lip nor border, whatever the variant, so the depth below
    // becomes 0 and the face lies flat.
    if (!enabled) c = {MVColor::well, std::nullopt, MVColor::textFaint, std::nullopt};
    const double depth = c.lip ? m.depth : 0;
    const bool down = pressed && enabled;
    const ui::Shape shape = ui::RoundedRectangle(m.radius);
    ui::View face = label.font(mvFont(MVFace::nunitoBlack, m.font, m.relativeTo))
                        .foregroundStyle(c.label)
                        .padding(ui::Edges::horizontal(), m.padding)
                        .frame({.minHeight = m.faceHeight});
    if (style.size == MVFollowButton::Size::large) face = face.frame({.maxWidth = ui::infinity});
    face = face.background(ui::fill(shape, c.face).accessibilityIdentifier("follow-face"));
    if (c.border)
      face = face.overlay(ui::strokeBorder(shape, *c.border, 2).allowsHitTesting(false));
    // The face moves before the lip is attached, so the lip stays put and the face sinks onto it.
    // A large button with a lip drops by 4 points, a small one by 3.
    face = face.offset(0, down ? depth : 0);
    if (c.lip)
      face = face.background(
          ui::fill(shape, *c.lip).offset(0, depth).accessibilityIdentifier("follow-lip"),
          ui::Alignment::top());
    // Reserves the room the lip takes below the face: a large face of 48 with its lip needs 52,
    // pressed or not.
    face = face.padding(ui::Edges::only(ui::Edge::bottom), depth);
    // The small face is only 32 high, so the frame around it is raised to 44 to give a finger
    // enough to hit. The face itself is not stretched.
    if (style.size == MVFollowButton::Size::small)
      face = face.fixedSize({.horizontal = true, .vertical = false}).frame({.minHeight = 44});
    // The rectangle makes the clear area around the face tappable too. The haptic fires when the
    // press begins and not on release, and a disabled button gives none because down stays false.
    return face.contentShape(ui::Rectangle())
        .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, down,
                                      [](const bool&, const bool& now) { return now; }))
        .animation(down ? MVMotion::pressIn : MVMotion::pressOut, down);
  }
};

}  // namespace

MVButtonVariant MVFollowButton::variant(MVFollowState state) {
  switch (state) {
    case MVFollowState::follow:
    case MVFollowState::followBack:
      return MVButtonVariant::primary;
    case MVFollowState::following:
      return MVButtonVariant::secondary;
    case MVFollowState::friends:
      break;
  }
  return MVButtonVariant::friends;
}

const char* MVFollowButton::symbol(MVFollowState state) {
  switch (state) {
    case MVFollowState::follow:
    case MVFollowState::followBack:
      return "person.badge.plus";
    case MVFollowState::following:
      return "checkmark";
    case MVFollowState::friends:
      break;
  }
  return "person.2";
}

ui::View MVFollowButtonStyle::operator()(const ui::ButtonConfiguration& c) const {
  return FollowPressBody{c.label, c.isPressed, *this};
}

ui::View MVFollowButton::body(ui::Context&) const {
  const internal::FollowMeasures& m = internal::followMeasures(size);
  ui::View label = ui::HStack(
      {.spacing = m.gap},
      {ui::Symbol(symbol(state))
           .font(mvSystemFont(m.symbol, ui::FontWeight::bold))
           .accessibilityHidden(),
       ui::Text(wordFor(labels, state)).lineLimit(1).modifier(ui::minimumScaleFactor(0.85))});
  // Tied to the state, so the spring runs when the owner passes a new one and not on other
  // rebuilds.
  return ui::Button(label, action)
      .buttonStyle(MVFollowButtonStyle{.variant = variant(state), .size = size})
      .animation(MVMotion::briskSpring, state);
}

}  // namespace MarvaneProfile
