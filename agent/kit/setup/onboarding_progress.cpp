/*
 * Draws progress through a four-part set-up as a row of filling bars above a row of named markers.
 * The part and fraction go through small static functions that decide each bar's share and each
 * marker's state, and the body only turns those answers into views. Bars and names are matched by
 * index, and accessibility gets a single sentence for the bars while the names are hidden.
 */
#include "agent/kit/setup/onboarding_progress.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/onboarding/onboarding_chrome.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

using Marker = MVWideOnboardingProgress::Marker;

Marker compare(int index, int against) {
  if (index < against) return Marker::done;
  return index == against ? Marker::current : Marker::upcoming;
}

// The inner frame sizes the fill to its share of the measured width, and the outer one pins it to
// the leading edge; without that it would sit centred. Clipping to the track's capsule keeps a
// very short fill inside the rounded end.
ui::View segment(double share) {
  return ui::fill(ui::Capsule(), MVColor::line)
      .frame({.maxWidth = ui::infinity, .minHeight = 8, .maxHeight = 8})
      .overlay(ui::GeometryReader([share](const ui::GeometryProxy& p) {
        return ui::fill(ui::Capsule(), MVColor::brand)
            .frame(p.size.width * share, p.size.height)
            .frame({.maxWidth = ui::infinity,
                    .maxHeight = ui::infinity,
                    .alignment = ui::Alignment::leading()});
      }))
      .clipShape(ui::Capsule());
}

// Indexes count from 0 but are shown from 1. All three states share an 18-point frame, so a name
// doesn't shift when its marker changes.
ui::View markerView(int index, Marker m) {
  const auto number = [index](ui::Color color) {
    return ui::Text(std::to_string(index + 1))
        .font(mvFont(MVFace::fredokaSemiBold, 11, ui::TextStyle::caption))
        .monospacedDigit()
        .foregroundStyle(color);
  };
  std::vector<ui::View> layers;
  switch (m) {
    case Marker::done:
      layers = {ui::fill(ui::Circle(), MVColor::leaf),
                ui::Symbol("checkmark")
                    .font(mvSystemFont(9, ui::FontWeight::black))
                    .foregroundStyle(ui::Color::white())};
      break;
    case Marker::current:
      layers = {ui::fill(ui::Circle(), MVColor::brand), number(MVColor::onBrand)};
      break;
    case Marker::upcoming:
      layers = {ui::strokeBorder(ui::Circle(), MVColor::line, 1.5), number(MVColor::text3)};
      break;
  }
  return ui::ZStack(std::move(layers)).frame(18, 18);
}

}  // namespace

// Parts before the current one are full and later ones empty, whatever the fraction. With part = 2
// and fraction = 0.5 the shares are 1, 1, 0.5 and 0; a fraction of 1.4 counts as 1 and a negative
// one as 0.
double MVWideOnboardingProgress::fill(int index, std::optional<int> part, double fraction) {
  if (!part || index > *part) return 0;
  if (index < *part) return 1;
  return fraction <= 0 ? 0 : std::min(fraction, 1.0);
}

// Without a part, this treats index 0 as current while nameState leaves every name upcoming, so
// the first marker is lit but no name is emphasised.
Marker MVWideOnboardingProgress::marker(int index, std::optional<int> part) {
  return compare(index, part.value_or(0));
}

Marker MVWideOnboardingProgress::nameState(int index, std::optional<int> part) {
  return part ? compare(index, *part) : Marker::upcoming;
}

ui::Animation MVWideOnboardingProgress::fillCurve() { return mvFillCurve(); }

ui::View MVWideOnboardingProgress::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  std::vector<ui::View> bars;
  for (int i = 0; i < segments; ++i) bars.push_back(segment(fill(i, part, fraction)).id(i));
  std::string spoken = kitWord(env.get<mvWords>(), "Setup progress, part %lld of 4");
  // The placeholder is four characters long, hence the 4. A wording that lacks it is spoken
  // unchanged, and the part number is counted from 1, so part = 2 is read as 3.
  if (const auto at = spoken.find("%lld"); at != std::string::npos)
    spoken.replace(at, 4, std::to_string(part ? *part + 1 : 1));
  // With Reduce Motion the animation is empty, so a new fraction is shown at once.
  ui::View bar =
      ui::HStack({.spacing = 10}, std::move(bars))
          .animation(env.reduceMotion ? std::nullopt : std::optional(fillCurve()), fraction)
          .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
          .accessibilityLabel(spoken);

  std::vector<ui::View> entries;
  // Taking the smaller count keeps the index inside names when fewer than four are given; extra
  // names are not drawn.
  const int shown = std::min<int>(segments, static_cast<int>(names.size()));
  for (int i = 0; i < shown; ++i) {
    const Marker state = nameState(i, part);
    entries.push_back(
        ui::HStack({.spacing = 6},
                   {markerView(i, marker(i, part)),
                    ui::Text(names[static_cast<std::size_t>(i)])
                        .font(mvFont(state == Marker::current ? MVFace::nunitoBlack
                                                              : MVFace::nunitoExtraBold,
                                     13, ui::TextStyle::body))
                        .foregroundStyle(state == Marker::current ? MVColor::ink
                                         : state == Marker::done  ? MVColor::text
                                                                  : MVColor::text2)
                        .lineLimit(1)
                        .modifier(ui::minimumScaleFactor(0.8))})
            .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
            .id(i));
  }
  return ui::VStack({.spacing = 7},
                    {bar, ui::HStack({.spacing = 10}, std::move(entries)).accessibilityHidden()})
      .frame({.maxWidth = 600})
      .frame({.maxWidth = ui::infinity});
}

}  // namespace MarvaneDesign
