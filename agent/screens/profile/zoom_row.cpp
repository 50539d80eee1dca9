/*
 * Lays out a minus button, a slider and a plus button that keep no position of their own. Buttons,
 * drags and accessibility adjustments each work out a new position from 0 to 1 and hand it to
 * `onAt`. The knob and the fill are drawn from `at`, so they move only once the owner passes the
 * new position back in.
 */
#include "agent/screens/profile/zoom_row.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/content/fractions.hpp"
#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/profile_colors.hpp"
#include "agent/screens/profile/profile_words.hpp"
#include "agent/ui/accessibility_adjusting.hpp"
#include "agent/ui/locale_environment.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

constexpr double kZoomSide = 44;
constexpr double kZoomSymbol = 16;
constexpr double kZoomInset = 14;
// Half of the knob's 24 points. The knob is shifted by `track * at` from the row's edge, so its
// centre lies at 12 + `track * at`, just where the fill ends.
constexpr double kRailInset = 12;
constexpr double kRailHeight = 6;
constexpr double kKnob = 24;

// `to` is fixed when the row is built, so a press reports a step from the position shown then.
ui::View stepButton(const MVZoomRow& row, const char* symbol, const std::string& label, double to) {
  return ui::Button(ui::Symbol(symbol)
                        .font(mvSystemFont(kZoomSymbol, ui::FontWeight::bold))
                        .foregroundStyle(row.enabled ? MVColor::text3 : MVColor::textFaint)
                        .frame(kZoomSide, kZoomSide),
                    [onAt = row.onAt, to] {
                      if (onAt) onAt(to);
                    })
      .buttonStyle(MVIconButtonStyle{})
      .disabled(!row.enabled)
      .accessibilityLabel(label);
}

// The spoken value: the word for "%lld %" in the interface language, the number in the
// user's digits.
std::string spokenPercent(const ui::EnvironmentValues& env, double at) {
  std::string format = kitWord(env.get<mvWords>(), ProfileWords::kZoomPercent.key);
  const std::string number = env.get<mvFormatters>().number(
      static_cast<double>(MVZoomRow::percent(at)), env.get<ui::UserLocaleKey>());
  // The number is already formatted text, so it replaces the four characters of the placeholder. A
  // word without the placeholder is returned unchanged, with no number in it.
  const auto spot = format.find("%lld");
  if (spot != std::string::npos) format.replace(spot, 4, number);
  return format;
}

ui::View slider(const MVZoomRow& row, const ui::EnvironmentValues& env) {
  const double at = clampedFraction(row.at);
  return ui::GeometryReader([row, at](const ui::GeometryProxy& g) {
           // At least 1, so that a row narrower than its two insets can't make the drag divide by
           // zero or by a negative length.
           const double track = std::max(1.0, g.size.width - 2 * kRailInset);
           // With no minimum distance, a press on the rail already moves the knob there.
           ui::DragGesture slide{.minimumDistance = 0, .onChanged = {}, .onEnded = {}};
           // The drag's location is measured from the root, so the slider's own left edge and the
           // inset come off first. With an origin of 58 and a track of 200, a touch at 170 gives
           // (170 - 58 - 12) / 200 = 0.5.
           slide.onChanged = [row, track, origin = g.frameInRoot.x](const ui::DragValue& v) {
             if (row.enabled && row.onAt)
               row.onAt(clampedFraction((v.location.x - origin - kRailInset) / track));
           };
           return ui::ZStack(ui::Alignment::leading(),
                             {ui::fill(ui::Capsule(), MVColor::line)
                                  .frame(std::nullopt, kRailHeight)
                                  .padding(ui::Edges::horizontal(), kRailInset)
                                  .accessibilityIdentifier("zoom-rail"),
                              ui::fill(ui::Capsule(), row.enabled ? MVColor::brand : MVColor::line)
                                  .frame(track * at, kRailHeight)
                                  .padding(ui::Edges::only(ui::Edge::leading), kRailInset)
                                  .accessibilityIdentifier("zoom-fill"),
                              ui::fill(ui::Circle(), MVCropColor::ring)
                                  .frame(kKnob, kKnob)
                                  .shadow(MVCropColor::knobShadow, 2, 0, 1)
                                  .offset(track * at, 0)
                                  .accessibilityIdentifier("zoom-knob")})
               .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
               .contentShape(ui::Rectangle())
               .gesture(std::move(slide));
         })
      .frame(std::nullopt, kZoomSide)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(row.label)
      .accessibilityValue(spokenPercent(env, row.at))
      .modifier(ui::accessibilityAdjustableAction([row, at](ui::AccessibilityAdjustment a) {
        if (!row.enabled || !row.onAt) return;
        row.onAt(a == ui::AccessibilityAdjustment::increment
                     ? std::min(1.0, at + MVZoomRow::kStep)
                     : std::max(0.0, at - MVZoomRow::kStep));
      }));
}

}  // namespace

long long MVZoomRow::percent(double at) {
  // 0.426 is read as 43, and a position of 1.4 as 100.
  return static_cast<long long>(std::round(clampedFraction(at) * 100));
}

ui::View MVZoomRow::body(ui::Context& ctx) const {
  // Held to the range before stepping: from 1.5 the minus button reports 0.8, not 1.3. Near an end
  // the step is cut short, so plus at 0.9 reports 1.
  const double now = clampedFraction(at);
  return ui::HStack({.spacing = 0},
                    {stepButton(*this, "minus", outLabel, std::max(0.0, now - kStep)),
                     slider(*this, ctx.environment()),
                     stepButton(*this, "plus", inLabel, std::min(1.0, now + kStep))})
      .padding(ui::Edges::horizontal(), kZoomInset);
}

}  // namespace MarvaneProfile
