/*
 * Stacks a cause tag, the measure with its switch and, only while the caller reports the measure
 * on, a confirming line. The card keeps no state of its own: the switch reads a copy of `isOn`
 * through a binding whose setter can do no more than call `onTurnOn`. The bound value therefore
 * changes only when the caller builds the card again with another `isOn`, and that value also
 * locks the switch, adds the line and triggers the spring.
 */
#include "agent/screens/urge/fix_card.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/controls/switch.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kFixRadius = 22;
constexpr double kFixDepth = 4;

ui::View causeTag(const MVFixCard& c) {
  return ui::HStack({.spacing = 6}, {ui::Symbol(c.becauseImage), ui::Text(c.because)})
      .font(mvFont(MVFace::nunitoBlack, 13, ui::TextStyle::footnote))
      .foregroundStyle(ui::Color::white())
      .padding({.top = 5, .leading = 10, .bottom = 5, .trailing = 10})
      .background(ui::fill(ui::Capsule(), ui::Color::white().opacity(0.1))
                      .accessibilityIdentifier("fix.tag"));
}

// Writing true asks the caller once, and only while the measure is off; nothing else writes.
ui::Binding<bool> askOnly(const MVFixCard& c) {
  // The flag and the callback are copied into the lambdas because the binding may outlive the card
  // that `c` refers to.
  const bool on = c.isOn;
  return ui::Binding<bool>([on] { return on; },
                           [on, ask = c.onTurnOn](bool v) {
                             // Calling an empty std::function throws, so without a callback a flip
                             // is simply ignored.
                             if (v && !on && ask) ask();
                           });
}

// The texts claim all the width that is left, which keeps the switch at the trailing edge whatever
// their length.
ui::View measureRow(const MVFixCard& c, const std::string& display) {
  return ui::HStack(
      {.alignment = ui::VerticalAlignment::center(), .spacing = 12},
      {ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
                  {ui::Text(c.title)
                       .font(mvFont(display, 19, ui::TextStyle::title3))
                       .foregroundStyle(ui::Color::white())
                       .accessibilityAddTraits(ui::AccessibilityTrait::header),
                   ui::Text(c.line)
                       .font(mvFont(MVFace::nunitoBold, 14, ui::TextStyle::subheadline))
                       .foregroundStyle(MVColor::night300)})
           .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
       MVSwitch(c.title, askOnly(c)).disabled(c.isOn)});
}

// The slide and fade rely on the animation that `body` ties to `isOn`.
ui::View confirmingLine(const MVFixCard& c) {
  return ui::HStack({.spacing = 6}, {ui::Symbol("checkmark"), ui::Text(c.doneLine)})
      .font(mvFont(MVFace::nunitoBlack, 14, ui::TextStyle::footnote))
      .foregroundStyle(MVPalette::leaf300)
      .transition(ui::Transition::move(ui::Edge::top).combined(ui::Transition::opacity()))
      .accessibilityIdentifier("fix.done");
}

}  // namespace

ui::View MVFixCard::body(ui::Context& ctx) const {
  const std::string display = displayFontName(ctx.environment().get<appLanguage>());
  std::vector<ui::View> rows{causeTag(*this), measureRow(*this, display)};
  if (isOn) rows.push_back(confirmingLine(*this));
  // The last padding equals the lip's depth and follows the background, so the face does not grow
  // by it; it keeps 4 points free below, where the lip would otherwise run into the next view.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
                    std::move(rows))
      .padding(16)
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .background(ui::View(LipShape{.shape = ui::RoundedRectangle(kFixRadius),
                                    .face = MVColor::night800,
                                    .lip = MVColor::night950,
                                    .depth = kFixDepth})
                      .accessibilityIdentifier("fix.face"))
      .padding(ui::Edges::only(ui::Edge::bottom), kFixDepth)
      .animation(MVMotion::quickSpring, isOn);
}

}  // namespace MarvaneUrge
