/*
 * Draws the page's wide key in its ready, busy and unavailable forms, and the turning ring the
 * busy form shows. The body picks a form from `enabled` first, then readyKey uses `loading` to add
 * the ring and mute the action. The ring's angle is computed from the clock time alone, with no
 * stored start.
 */
#include "agent/kit/challenge/parts/challenge_main_key.hpp"

#include <cmath>
#include <numbers>
#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

namespace {

constexpr double kSpinnerTurnMs = 800;
constexpr double kSpinnerRingsEnd = 0.75;
// The primary large style draws a 4-point lip under the key; what follows is pulled up by it.
constexpr double kMainKeyLip = 4;
constexpr double kDisabledKeyMinHeight = 54;
constexpr double kDisabledKeyRadius = 16;
constexpr double kDisabledKeyInset = 22;

// While loading the button is not disabled, so it keeps its primary look; presses are swallowed in
// the closure instead.
ui::View readyKey(const MVChallengeMainKey& key) {
  std::vector<ui::View> label;
  if (key.loading) label.push_back(MVButtonSpinner{.color = MVColor::onBrand, .size = 20});
  label.push_back(ui::Text(key.title));
  const bool loading = key.loading;
  auto action = key.action;
  return ui::Button(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8},
                               std::move(label)),
                    [loading, action] {
                      // The second test matters because calling an empty std::function throws.
                      if (!loading && action) action();
                    })
      .buttonStyle(MVButtonStyle::primary())
      .padding(ui::Edges::only(ui::Edge::bottom), -kMainKeyLip)
      .accessibilityLabel(key.title)
      .accessibilityValue(key.loading ? key.loadingLabel : std::string());
}

ui::View unavailableKey(const MVChallengeMainKey& key) {
  return ui::Button(key.title, key.action).buttonStyle(MVDisabledKey{}).disabled();
}

}  // namespace

ui::View MVChallengeMainKey::body(ui::Context&) const {
  return enabled ? readyKey(*this) : unavailableKey(*this);
}

double MVButtonSpinner::angle(double seconds) {
  const double ms = seconds * 1000;
  // A clock that reads no number stands the ring at its start rather than spinning NaN.
  if (!std::isfinite(ms)) return 0;
  // fmod keeps the sign of its input, so a time of −200 ms gives −200 and is lifted to 600,
  // keeping the result within 0 … 800.
  double into = std::fmod(ms, kSpinnerTurnMs);
  if (into < 0) into += kSpinnerTurnMs;
  // Time 0 maps to −90 degrees and 200 ms, a quarter turn, to 0.
  return (into / kSpinnerTurnMs * 360 - 90) * std::numbers::pi / 180;
}

ui::View MVButtonSpinner::body(ui::Context& ctx) const {
  const bool still = ctx.environment().reduceMotion;
  // A NaN, infinite, zero or negative size collapses to 0, so no bad number reaches the layout.
  const double side = std::isfinite(size) && size > 0 ? size : 0;
  const ui::Color ink = color;
  return ui::TimelineView(
             ui::TimelineSchedule::animation(still),
             [still, side, ink](const ui::TimelineContext& t) {
               // The stroke straddles the circle's edge, so the padding of side / 18 is half the
               // line width of side / 9 and keeps the ring inside its frame. At 20 points that is
               // a line of about 2.2 and a padding of 1.1.
               return ui::stroke(ui::Circle().trim(0, kSpinnerRingsEnd), ink,
                                 {.lineWidth = side / 9, .lineCap = ui::LineCap::round, .dash = {}})
                   .rotationEffect(still ? 0 : angle(t.date))
                   .padding(side / 18)
                   .frame(side, side);
             })
      .accessibilityHidden();
}

// The width and minimum height go outside the padding, so the text stays 22 points from each side
// and a second line can make the key taller than 54.
ui::View MVDisabledKey::operator()(const ui::ButtonConfiguration& configuration) const {
  return configuration.label.font(mvFont(MVFace::nunitoBlack, 17, ui::TextStyle::headline))
      .foregroundStyle(MVColor::textFaint)
      .lineLimit(2)
      .multilineTextAlignment(ui::TextAlignment::center)
      .padding(ui::Edges::horizontal(), kDisabledKeyInset)
      .frame({.maxWidth = ui::infinity, .minHeight = kDisabledKeyMinHeight})
      .background(ui::fill(ui::RoundedRectangle(kDisabledKeyRadius), MVColor::well));
}

}  // namespace MarvaneDesign
