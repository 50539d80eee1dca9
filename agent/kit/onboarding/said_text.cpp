#include "agent/kit/onboarding/said_text.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_measurer.hpp"
#include "agent/ui/text_modifiers.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneDesign {

namespace {

constexpr MVEase wordRise{0.2, 0.8, 0.2, 1};
constexpr MVEase leaveCurve{0.4, 0, 1, 1};

// For each laid-out word of the text (a stretch without spaces, as the measurer places them)
// the word piece its first byte falls in.
std::vector<int> pieceOfEachWord(std::string_view text) {
  const std::vector<std::string_view> pieces = saidWordPieces(text);
  std::vector<std::size_t> starts;
  for (auto p : pieces) starts.push_back(static_cast<std::size_t>(p.data() - text.data()));
  std::vector<int> out;
  for (const auto& [start, length] : ui::wordRanges(text)) {
    (void)length;
    const auto at = std::upper_bound(starts.begin(), starts.end(), start);
    out.push_back(std::max(0, static_cast<int>(at - starts.begin()) - 1));
  }
  return out;
}

}  // namespace

MVSaidWordDrawing saidWordDrawing(double local, MVSaidPace pace, int piece, double lineHeight) {
  double p = (local - piece * wordStep(pace)) / wordTime(pace);
  if (!(p > 0)) p = std::isinf(local) && local > 0 ? 1 : 0;
  p = std::min(p, 1.0);
  if (p == 0) return {0, 0};
  if (p == 1) return {1, 0};
  const double s = wordRise.value(p);
  return {std::min(p / 0.55, 1.0), (1 - s) * 0.62 * lineHeight};
}

ui::View MVSaidLine::body(ui::Context&) const {
  const double now = local.value_or(std::numeric_limits<double>::infinity());
  const bool shown = !(now < 0) && exit < 1;
  const double e = leaveCurve.value(std::clamp(exit, 0.0, 1.0));
  auto pieces = std::make_shared<const std::vector<int>>(pieceOfEachWord(text));
  ui::View line =
      ui::Text(text)
          .font(font)
          .foregroundStyle(color)
          .multilineTextAlignment(ui::TextAlignment::center)
          .modifier(ui::textRenderer([pieces, now, shown, pace = pace](const ui::PlacedWord& w) {
            if (!shown) return ui::WordDrawing{.opacity = 0};
            const auto i = static_cast<std::size_t>(w.index);
            const int piece = i < pieces->size() ? (*pieces)[i] : static_cast<int>(i);
            const MVSaidWordDrawing d = saidWordDrawing(now, pace, piece, w.rect.height);
            return ui::WordDrawing{.opacity = d.opacity, .dy = d.drop};
          }));
  if (shown && e > 0) line = line.opacity(1 - e).offset(0, -10 * e);
  return line.accessibilityElement(ui::AccessibilityChildBehavior::ignore).accessibilityLabel(text);
}

ui::View MVSaidLines::body(ui::Context& ctx) const {
  const bool resting = !time || ctx.environment().reduceMotion;
  std::vector<ui::View> layers;
  for (const std::string& r : reserve)
    layers.push_back(
        ui::Text(r).font(font).multilineTextAlignment(ui::TextAlignment::center).hidden());
  std::string label;
  for (std::size_t i = 0; i < said.size(); ++i) {
    const MVSaid& s = said[i];
    if (!label.empty()) label += ' ';
    label += s.text;
    MVSaidLine line{s.text, font, color, -1.0, 0, MVSaidPace::brisk};
    if (resting) {
      if (i + 1 == said.size() && !s.until) line.local.reset();
    } else {
      line.local = *time - s.at;
      if (s.until) line.exit = std::clamp((*time - *s.until) / 260, 0.0, 1.0);
      if (std::isnan(line.exit)) line.exit = 1;
    }
    layers.push_back(ui::View(line).id(i));
  }
  return ui::ZStack(std::move(layers))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label)
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

ui::Font MVSaidText::sayFont(int weight, double size, ui::TextStyle relativeTo) {
  const MVFace face = weight < 800    ? MVFace::nunitoBold
                      : weight == 800 ? MVFace::nunitoExtraBold
                                      : MVFace::nunitoBlack;
  return mvFont(face, size, relativeTo);
}

ui::View MVSaidText::body(ui::Context& ctx) const {
  const double now = ctx.clock() ? ctx.clock()->now() : 0;
  const double start = ctx.state<double>("start", now).get();
  auto settled = ctx.state<bool>("settled", false);
  const MVSaidLine still{text, font, color, std::nullopt, 0, pace};
  // A delay that is not a finite number shows the line complete, as no delay does.
  if (!at || !std::isfinite(*at) || ctx.environment().reduceMotion || settled.get()) return still;
  const double delay = *at;
  const double wait = std::clamp(delay + MVSaidTiming::reveal(text, pace) + 100, 0.0, 1e12);
  const double waitSeconds = std::trunc(wait) / 1000;
  return ui::TimelineView(ui::TimelineSchedule::animation(),
                          [line = still, start, delay](const ui::TimelineContext& tick) {
                            MVSaidLine moving = line;
                            moving.local = (tick.date - start) * 1000 - delay;
                            return ui::View(moving);
                          })
      .modifier(ui::task([settled, waitSeconds](ui::TaskToken token) {
        token.onCancel([settled] { settled.set(true); });
        token.sleep(waitSeconds, [settled] { settled.set(true); });
      }));
}

}  // namespace MarvaneDesign
