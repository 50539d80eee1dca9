/*
 * Shows a line of text and, when motion is allowed, redraws it on a timeline with a moving
 * gradient. The laid-out width is measured into state, which rebuilds the body; `band` then turns
 * that width and the clock into gradient ends.
 */
#include "agent/screens/chat/chat_syncing_label.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/ui/compositing.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

constexpr double kSyncPeriod = 1.4;
constexpr double kSyncBandShare = 0.55;

ui::View syncText(const std::string& text) {
  return ui::Text(text)
      .font(MVChatType::font(MVChatType::Weight::regular, ui::TextStyle::caption, 12))
      .lineLimit(1);
}

}  // namespace

MVChatSyncingLabel::Band MVChatSyncingLabel::band(double width, double seconds) {
  // At least 1, as the result is divided by it.
  const double w = std::isfinite(width) ? std::max(1.0, width) : 1.0;
  const double band = kSyncBandShare * w;
  const double t = std::isfinite(seconds) ? seconds : 0;
  // The second `fmod` folds negative times into the period: -0.35 s becomes 1.05 s, so `p` is
  // 0.75.
  const double p = std::fmod(std::fmod(t, kSyncPeriod) + kSyncPeriod, kSyncPeriod) / kSyncPeriod;
  // The leading end travels the label plus two bands. For width 100 the band is 55; at 0.7 s `x1`
  // is 50, giving -0.05 to 0.5.
  const double x1 = (2 * band + w) * p - band;
  return {(x1 - band) / w, x1 / w};
}

ui::View MVChatSyncingLabel::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kSyncWidth{"sync-width"};
  const auto width = ctx.state(kSyncWidth, 0.0);
  // Still, too, while its window is not in front: a sweep nobody sees would keep it drawing.
  const bool still = ctx.environment().reduceMotion || width.get() == 0 ||
                     ctx.environment().scenePhase != ui::ScenePhase::active;
  const std::string words = text;
  const double w = width.get();
  const ui::View shown = ui::TimelineView(
      ui::TimelineSchedule::animation(still), [words, still, w](const ui::TimelineContext& tick) {
        if (still) return syncText(words).foregroundStyle(MVChatColor::text2);
        const Band b = band(w, tick.date);
        const ui::LinearGradient sweep{
            {{MVChatColor::text2, 0}, {MVChatColor::ink, 0.5}, {MVChatColor::text2, 1}},
            {b.from, 0.5},
            {b.to, 0.5}};
        // A text takes one colour: the sweep is a gradient shown through the words.
        return syncText(words)
            .foregroundStyle(ui::Color::clear())
            .overlay(ui::fill(ui::Rectangle(), sweep).modifier(ui::mask(syncText(words))));
      });
  // Measured outside the timeline, so the still text gives the first width and lets the sweep
  // start.
  return shown.modifier(
      ui::onGeometryChange<double>([](const ui::GeometryProxy& g) { return g.size.width; },
                                   [width](const double& now) { width.set(now); }));
}

}  // namespace MarvaneChat
