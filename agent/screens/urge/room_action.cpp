/*
 * Builds a captioned round button and the press style it uses. MVRoomAction puts actionCircle and
 * the caption into one face and gives it to a button styled with MVPressSink, which moves that
 * face as a whole. The pressed state comes from the button's configuration, so neither type stores
 * it.
 */
#include "agent/screens/urge/room_action.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kSinkDepth = 3;
constexpr double kActionCircle = 56;
constexpr double kActionLip = 3;

// The second background lies behind the first, so the face covers the lip except where the lip is
// pushed 3 points down. The bottom padding reserves those 3 points, making the circle 59 points
// tall in the column and keeping the caption clear of the lip.
ui::View actionCircle(const MVRoomAction& a) {
  return ui::Symbol(a.systemImage)
      .font(mvSystemFont(21, ui::FontWeight::semibold))
      .foregroundStyle(MVPalette::grape200)
      .frame(kActionCircle, kActionCircle)
      .background(ui::fill(ui::Circle(), MVColor::night800).accessibilityIdentifier("action.face"))
      .background(ui::fill(ui::Circle(), MVColor::night700)
                      .offset(0, kActionLip)
                      .accessibilityIdentifier("action.lip"))
      .padding(ui::Edges::only(ui::Edge::bottom), kActionLip);
}

}  // namespace

ui::View MVPressSink::operator()(const ui::ButtonConfiguration& configuration) const {
  const bool pressed = configuration.isPressed;
  // The animation is chosen by the state being entered: `press` on the way down, `release` on the
  // way back to offset 0.
  return configuration.label.offset(0, pressed ? kSinkDepth : 0)
      .animation(pressed ? MVMotion::press : MVMotion::release, pressed);
}

ui::View MVRoomAction::body(ui::Context&) const {
  const ui::View face =
      ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 8},
                 {actionCircle(*this),
                  ui::Text(label)
                      .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::caption))
                      .foregroundStyle(MVColor::night300)
                      .multilineTextAlignment(ui::TextAlignment::center)
                      .lineLimit(2)})
          .frame({.maxWidth = ui::infinity})
          .contentShape(ui::Rectangle());
  // The face was stretched and given a rectangular content shape first, so presses between circle
  // and caption, or beside them, count too.
  return ui::Button(face, action).buttonStyle(MVPressSink{});
}

}  // namespace MarvaneUrge
