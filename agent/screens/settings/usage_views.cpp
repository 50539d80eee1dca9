/*
 * Draws a usage page's summary, its item rows and their loading placeholder from values the caller
 * has already formatted. Fractions pass through usageBarValue on the way to a bar. The skeleton
 * builds its rows with rowPlaceholder and its other blocks with Pulse directly: Pulse swings the
 * opacity, while Silenced replaces the inner elements with one spoken word. That word is looked up
 * in the environment when a body is built, so callers pass no label.
 */
#include "agent/screens/settings/usage_views.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/progress_bar.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

namespace {

ui::View block(double w, double h, double r, ui::Color color = MVColor::sunk) {
  return ui::fill(ui::RoundedRectangle(r), color).frame(w, h);
}

// A clear strip h high across the width, with a bar f of the width at its leading edge.
ui::View bar(double f, double h) {
  // The bar's length is a share of a width known only at layout: 0.42 of 200 points gives 84. The
  // inner frame pins it to the leading edge, the outer one holds the height at h.
  return ui::GeometryReader([f, h](const ui::GeometryProxy& proxy) {
           return block(proxy.size.width * f, h, h / 2)
               .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
         })
      .frame({.maxWidth = ui::infinity})
      .frame(std::nullopt, h);
}

// Repeats the measures of MVUsageRow: a 40-point icon, gaps of 12 and 8, a 6-point bar, 10 above
// and below. Change both together, or the page jumps when data arrives.
ui::View rowPlaceholder(int i) {
  return mvLoadingPulse(
      ui::HStack(
          {.alignment = ui::VerticalAlignment::center(), .spacing = 12},
          {block(40, 40, 14),
           ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                      {ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                                  {bar(MVUsageSkeleton::nameFraction(i), 14), block(34, 10, 5)}),
                       bar(1, 6)})})
          .padding(ui::Edges::vertical(), 10));
}

// The pulse itself, kept apart from its words so the placeholder's parts can each breathe
// while the skeleton reads as a whole.
struct Pulse {
  ui::View content;
  ui::View body(ui::Context& ctx) const {
    // Returns before any state or animation is attached, so reduce motion gives a still view.
    if (ctx.environment().reduceMotion) return content.opacity(0.7);
    static constexpr ui::StateKey<bool> kShown{"shown"};
    // Starts false so that the first draw has opacity 1. Setting it in onAppear changes the goal
    // to 0.45, and that change is what sets the repeating animation going; starting at true would
    // leave nothing to animate.
    auto shown = ctx.state(kShown, false);
    return content.opacity(shown.get() ? 0.45 : 1)
        .animation(ui::Animation::easeInOut(0.9).repeatForever(true), shown.get())
        .modifier(ui::onAppear([shown] { shown.set(true); }));
  }
};

// Uses the environment's word lookup when one is set, and the plain English word otherwise.
std::string loadingWord(const ui::EnvironmentValues& env) {
  const auto& words = env.get<mvWords>();
  return words ? words("Loading") : "Loading";
}

// Hides the shapes inside from assistive technology and leaves one labelled element in their
// place.
struct Silenced {
  ui::View content;
  ui::View body(ui::Context& ctx) const {
    return content.accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(loadingWord(ctx.environment()));
  }
};

}  // namespace

double usageBarValue(double fraction) {
  // Handled first because std::clamp returns NaN unchanged: both of its comparisons are false.
  if (std::isnan(fraction)) return 0;
  return std::clamp(fraction, 0.0, 1.0);
}

// Silenced goes outside Pulse so that the label belongs to the whole placeholder, whatever Pulse
// does with the opacity inside.
ui::View mvLoadingPulse(ui::View placeholder) { return Silenced{Pulse{std::move(placeholder)}}; }

// The bar and line are appended only when present, so a missing one leaves no empty gap in the
// stack.
ui::View MVUsageMeter::body(ui::Context&) const {
  std::vector<ui::View> parts{
      mvTextStyle(ui::Text(overline), MVTextStyle::overline).foregroundStyle(MVColor::text3),
      ui::Text(value)
          .font(mvFont(MVFace::fredokaSemiBold, 40, ui::TextStyle::largeTitle))
          .monospacedDigit()
          .foregroundStyle(MVColor::text)};
  if (fraction) {
    // Judged on the raw fraction: 1.3 gives a full bar in sun, 0.5 a half bar in leaf, and NaN a
    // leaf bar at 0.
    const bool spent = !std::isnan(*fraction) && *fraction >= 1;
    parts.push_back(
        MVProgressBar(usageBarValue(*fraction), spent ? MVColor::sun : MVColor::leaf, 12));
  }
  if (line)
    parts.push_back(
        mvTextStyle(ui::Text(*line), MVTextStyle::body).foregroundStyle(MVColor::text2));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                    std::move(parts))
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// The name stretches and is cut to one line, while fixedSize protects the time, so a long name
// cannot squeeze the figure out. The icon is hidden from the combined element because the name
// identifies the item.
ui::View MVUsageRow::body(ui::Context&) const {
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = 12},
             {icon.frame(40, 40).accessibilityHidden(),
              ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                         {ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(),
                                      .spacing = 12},
                                     {mvTextStyle(name, MVTextStyle::label)
                                          .foregroundStyle(MVColor::text)
                                          .lineLimit(1)
                                          .frame({.maxWidth = ui::infinity,
                                                  .alignment = ui::Alignment::leading()}),
                                      mvTextStyle(ui::Text(time), MVTextStyle::caption)
                                          .foregroundStyle(MVColor::text2)
                                          .monospacedDigit()
                                          .fixedSize()}),
                          MVProgressBar(usageBarValue(fraction), MVColor::brand, 6)})})
      .padding(ui::Edges::vertical(), 10)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// Clamping here lets body loop without a check: -3 becomes 1, 100 becomes 30.
MVUsageSkeleton::MVUsageSkeleton(int rows) : rows_(std::clamp(rows, 1, kMaxRows)) {}

double MVUsageSkeleton::nameFraction(int i) {
  static constexpr std::array<double, 5> kFractions{0.56, 0.42, 0.64, 0.36, 0.5};
  // Adding 5 before the second modulo brings negative rows into 0 to 4: -2 gives 3 (0.36), and 5
  // wraps to 0 (0.56).
  return kFractions[static_cast<std::size_t>(((i % 5) + 5) % 5)];
}

ui::View MVUsageSkeleton::body(ui::Context& ctx) const {
  std::vector<ui::View> rows;
  for (int i = 0; i < rows_; ++i) rows.push_back(rowPlaceholder(i));
  // Pulse wraps the card's content, not the card, so the surface stays steady while the blocks
  // breathe.
  ui::View meter = MVCard{
      .look = MVCard::Look::flat,
      .radius = 24,
      .padding = 16,
      .content =
          Pulse{ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                           {block(56, 12, 6), block(112, 40, 8), block(104, 14, 7)})
                    .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})}};
  ui::View list = ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
      {ui::View(Pulse{block(80, 12, 6, MVColor::lineSoft)})
           .padding({.top = 2, .leading = 8, .bottom = 2, .trailing = 8}),
       MVCard{.look = MVCard::Look::flat,
              .radius = 24,
              .padding = 0,
              .content = ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 0},
                                    std::move(rows))
                             .padding({.top = 8, .leading = 16, .bottom = 8, .trailing = 16})}});
  // Ignore drops the labels mvLoadingPulse put on the rows; without it the word could be read once
  // for each row.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
                    {std::move(meter), std::move(list)})
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(loadingWord(ctx.environment()));
}

}  // namespace MarvaneDesign
