/*
 * Builds the live banner: a row with the mascot still, the texts and a countdown, above a thin
 * progress bar. Once over is set, the countdown and the bar are both left out, and the same flag
 * goes into the choice of still and the wording of the line. The bar works out its fill anew from
 * the wall clock at each timeline tick, so no progress is stored.
 */
#include "agent/screens/widgets/live_banner.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/live_art.hpp"
#include "agent/screens/ember/ember_still.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/screens/widgets/live_countdown.hpp"
#include "agent/screens/widgets/live_glyph.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

namespace {

constexpr double kLiveSpacing = 10;
constexpr double kLiveInset = 16;
constexpr double kLiveRowGap = 12;
constexpr double kLiveStillWidth = 52;
constexpr double kLiveStillHeight = 56;
constexpr double kLiveTextGap = 2;
constexpr double kLiveTitleGap = 6;
constexpr double kLiveGlyph = 15;
constexpr double kLiveTitle = 17;
constexpr double kLiveLine = 13;
constexpr int kLiveLineCount = 2;
constexpr double kLiveCountdown = 28;
constexpr double kLiveCountdownWidth = 96;
constexpr double kLiveBarHeight = 4;

// The title is kept to one line. The line below may take two, and its fixed vertical size keeps it
// at its full height for the width it is given, rather than being cut when the banner is short of
// height.
ui::View liveTexts(const MVLiveBanner& b, const std::string& language) {
  return ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = kLiveTextGap},
      {ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kLiveTitleGap},
                  {MVLiveGlyph{.surface = b.surface, .size = kLiveGlyph},
                   ui::Text(b.words.title(b.surface))
                       .font(internal::fixedDisplayFont(language, kLiveTitle))
                       .foregroundStyle(MVLiveArt::ink)
                       .lineLimit(1)}),
       ui::Text(b.words.line(b.surface, b.state, b.over))
           .font(mvSystemFont(kLiveLine, ui::FontWeight::semibold))
           .foregroundStyle(MVLiveArt::soft)
           .lineLimit(kLiveLineCount)
           .fixedSize({.horizontal = false, .vertical = true})});
}

// The spacer pushes the countdown to the trailing edge and keeps at least 4 points free beside the
// texts. The countdown's width is capped at 96 so that it cannot crowd them out.
ui::View liveRow(const MVLiveBanner& b, ui::View still, const std::string& language) {
  std::vector<ui::View> row{still.frame(kLiveStillWidth, kLiveStillHeight, ui::Alignment::bottom())
                                .accessibilityIdentifier("live.still"),
                            liveTexts(b, language), ui::Spacer(4)};
  if (!b.over)
    row.push_back(
        ui::View(MVLiveCountdown{.state = b.state, .locale = b.locale})
            .font(internal::fixedDisplayFont(language, kLiveCountdown))
            .foregroundStyle(MVLiveArt::ink)
            .frame({.maxWidth = kLiveCountdownWidth, .alignment = ui::Alignment::trailing()})
            .accessibilityIdentifier("live.countdown"));
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kLiveRowGap},
                    std::move(row));
}

// The timeline calls its closure again long after this function has returned, so state and tint
// are captured by value and never through b.
ui::View liveBar(const MVLiveBanner& b) {
  const auto state = b.state;
  const ui::Color tint = MVLiveArt::tint(b.surface);
  return ui::TimelineView(
             ui::TimelineSchedule::periodic(0, 1),
             [state, tint](const ui::TimelineContext& t) {
               const double value = MVLiveBanner::barValue(state, t.wallDate);
               // The fill is a share of the width actually offered: at 300 wide and a value of
               // 0.25 it is 75, laid over the faint full-width track from the leading edge.
               return ui::GeometryReader([value, tint](const ui::GeometryProxy& g) {
                 return ui::ZStack(
                     ui::Alignment::leading(),
                     {ui::fill(ui::Capsule(), MVLiveArt::faint),
                      ui::fill(ui::Capsule(), tint).frame(g.size.width * value, g.size.height)});
               });
             })
      .frame(std::nullopt, kLiveBarHeight)
      .accessibilityIdentifier("live.bar");
}

}  // namespace

// With from at 0, until at 600 and now at 150 the result is 0.25; before from it is 0 and past
// until it is 1. The span is at least 1, so equal or reversed dates cannot cause a division by
// zero or a negative span.
double MVLiveBanner::barValue(const MarvaneCore::LiveSurfaceState& state, platform::Date now) {
  const double span = std::max(1.0, state.until.since(state.from));
  return internal::unitFraction(now.since(state.from) / span);
}

// The still is made here because emberPicture needs the context, which the row helpers are not
// given. The children are combined into one accessibility element, so the banner is met as a whole
// and not piece by piece.
ui::View MVLiveBanner::body(ui::Context& ctx) const {
  const auto& language = ctx.environment().get<appLanguage>();
  ui::View still = MarvaneEmber::emberPicture(ctx, state.artName(surface, over));
  std::vector<ui::View> rows{liveRow(*this, std::move(still), language)};
  if (!over) rows.push_back(liveBar(*this));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kLiveSpacing},
                    std::move(rows))
      .padding(kLiveInset)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneWidgets
