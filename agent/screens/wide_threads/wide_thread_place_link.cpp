/*
 * Draws a thread's place in two forms from one shared row. The placeRow function lays out the
 * tile, the name and an optional chevron, and placeName swaps the name for a loading pulse while
 * it is still on its way. The body then looks at place.action to decide whether the row is wrapped
 * in a button. No state is kept here: hover lighting comes from mvWideHover, and the environment
 * is handed down only to look up the loading word.
 */
#include "agent/screens/wide_threads/wide_thread_place_link.hpp"

#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/effects/loading_pulse.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/kit/wide/wide_hover.hpp"
#include "agent/screens/wide_threads/internal/wide_parts.hpp"
#include "agent/screens/wide_threads/wide_threads_words.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kWidePlaceSpacing = 9;
constexpr double kWidePlaceGlyph = 16;
constexpr double kWidePlaceTileRadius = 8;
constexpr double kWidePlaceLoadingWidth = 84;
constexpr double kWidePlaceLoadingHeight = 12;
constexpr double kWidePlaceChevron = 12;
constexpr double kWidePlaceChevronStroke = 2.4;
constexpr double kWidePlaceHoverRadius = 10;
constexpr double kWidePlaceHoverBleed = 6;

enum class Chevron : bool { hidden, shown };

// The name is dereferenced only after the loading case has returned, so a place that is not
// loading must carry one. The pulse is 84 by 12 and takes the translated loading word.
ui::View placeName(const MVWideThreadPlace& place, const ui::EnvironmentValues& env) {
  if (place.shown.isLoading())
    return mvLoadingPulse(ui::fill(ui::Capsule(), MVColor::line)
                              .frame(kWidePlaceLoadingWidth, kWidePlaceLoadingHeight),
                          kitWord(env.get<mvWords>(), WideThreadsWords::kLoading.key));
  return threadType(ui::Text(*place.shown.name), MVThreadType::action)
      .foregroundStyle(MVColor::text2)
      .lineLimit(1);
}

ui::View placeRow(const MVWideThreadPlace& place, Chevron chevron,
                  const ui::EnvironmentValues& env) {
  const double tile = MVWideThreadMetrics::placeTile;
  std::vector<ui::View> parts{
      ui::View(
          MVThreadGlyph{place.icon, kWidePlaceGlyph, MVThreadMetrics::glyphStroke, MVColor::ink})
          .frame(tile, tile)
          .background(ui::fill(ui::RoundedRectangle(kWidePlaceTileRadius), MVColor::brandTint)),
      placeName(place, env)};
  if (chevron == Chevron::shown)
    parts.push_back(ui::View(MVThreadGlyph{MVThreadIcon::chevronForward, kWidePlaceChevron,
                                           kWidePlaceChevronStroke, MVColor::text3}));
  // The minimum height is set before the row goes to clickableAcross, so the click area is asked
  // for over the full row height and not just over the glyph and the words.
  return internal::clickableAcross(
      ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kWidePlaceSpacing},
                 std::move(parts))
          .frame({.minHeight = MVWideThreadMetrics::placeRowHeight}),
      ui::Rectangle());
}

}  // namespace

ui::View MVWideThreadPlaceLink::body(ui::Context& ctx) const {
  const ui::EnvironmentValues& env = ctx.environment();
  // An empty action would leave a button with nothing to run, so this branch builds none, and with
  // it no hover wash, tooltip or label of its own.
  if (!place.action)
    return placeRow(place, Chevron::hidden, env)
        .accessibilityElement(ui::AccessibilityChildBehavior::combine);
  return mvWideHover(ui::Button(placeRow(place, Chevron::shown, env), place.action)
                         .buttonStyle(MVIconButtonStyle{}),
                     kWidePlaceHoverRadius, kWidePlaceHoverBleed, MVWideHoverWash::quiet)
      .accessibilityLabel(place.label)
      .modifier(ui::help(place.label));
}

}  // namespace MarvaneWideThreads
