/*
 * Draws narration whose words appear one after another. An invisible text view fixes the size of a
 * line, and a canvas over it paints each laid-out word in the state `saidWordDrawing` computes
 * from the time since the line began. `MVSaidLines` derives that time from its caller's clock and
 * stacks the lines, while `MVSaidText` remembers its own start and runs a timeline until the
 * reveal is over. Both hand the drawing to `MVSaidLine`, where an absent time means a complete
 * line.
 */
#include "agent/kit/onboarding/said_text.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_measurer.hpp"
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
  // The pieces are views into `text` itself, which is what makes this pointer difference a valid
  // byte offset.
  for (auto p : pieces) starts.push_back(static_cast<std::size_t>(p.data() - text.data()));
  std::vector<int> out;
  for (const auto& [start, length] : ui::wordRanges(text)) {
    (void)length;
    // The last piece starting at or before the word is the one it belongs to. "well-known fact"
    // has pieces starting at 0, 5 and 11 but two laid-out words, which get pieces 0 and 2, so
    // "fact" waits for the third slot.
    const auto at = std::upper_bound(starts.begin(), starts.end(), start);
    out.push_back(std::max(0, static_cast<int>(at - starts.begin()) - 1));
  }
  return out;
}

}  // namespace

MVSaidWordDrawing saidWordDrawing(double local, MVSaidPace pace, int piece, double lineHeight) {
  // Piece 2 at the brisk pace starts at 130 ms and is finished at 590 ms.
  double p = (local - piece * wordStep(pace)) / wordTime(pace);
  // The negated test also catches NaN, which then counts as not started.
  if (!(p > 0)) p = std::isinf(local) && local > 0 ? 1 : 0;
  p = std::min(p, 1.0);
  // The two ends are returned as exact values because the drawing code compares against them to
  // skip a word or to take its plain path.
  if (p == 0) return {0, 0};
  if (p == 1) return {1, 0};
  const double s = wordRise.value(p);
  // Opacity grows linearly and is full at 55% of the word's time, while the drop follows the curve
  // to the end, starting from 0.62 of the line height.
  return {std::min(p / 0.55, 1.0), (1 - s) * 0.62 * lineHeight};
}

namespace {

// Draws the words of `text` laid out as the text view beside it lays them out (centred lines
// in the canvas's width), each from its own slot: clipped to its place on its line, widened by
// two points either side, risen and faded as far as its reveal has come. Words not yet started
// are skipped; finished words are drawn without a copy of the context.
void drawSaidWords(ui::GraphicsContext& g, ui::Size size, const std::string& text,
                   const ui::Font& font, const ui::Color& color, const std::vector<int>& pieces,
                   double local, MVSaidPace pace) {
  // The tiny slack in width keeps rounding from wrapping a line that only just fits.
  const ui::ResolvedText whole = g.resolve(text, font, color, {}, size.width + 1e-6);
  const ui::TextLayout& layout = whole.layout;
  if (layout.lines.empty()) return;
  const double firstBaseline = layout.lines.front().baseline;
  const double lineHeight = layout.lineHeight;
  std::size_t index = 0;
  for (const ui::TextLine& line : layout.lines) {
    const double top = line.baseline - firstBaseline;
    const double left = (size.width - line.width) / 2;
    for (const ui::TextWordBox& box : line.words) {
      // Counted across lines and before any skip, so that it stays in step with `pieces`, which
      // lists the words of the whole text in order.
      const std::size_t i = index++;
      const int piece = i < pieces.size() ? pieces[i] : static_cast<int>(i);
      const MVSaidWordDrawing d = saidWordDrawing(local, pace, piece, lineHeight);
      if (!(d.opacity > 0)) continue;
      // The copy keeps the resolved styling, and its layout is replaced by a single line holding
      // this word. That line uses the first baseline; the offset of the real line is in `top`.
      ui::ResolvedText word = whole;
      word.layout.lines = {{line.text.substr(box.start, box.length),
                            box.width,
                            firstBaseline,
                            ui::slicedRuns(line.runs, box.start, box.start + box.length),
                            {}}};
      word.layout.size = {box.width, lineHeight};
      const ui::Point at{left + box.x, top};
      if (d.opacity >= 1 && d.drop == 0) {
        g.draw(word, at, ui::UnitPoint::topLeading());
        continue;
      }
      // Save and restore keep this word's clip and opacity from reaching the next one. The clip
      // stays at the word's final place while the word is drawn lower by `drop`, so it seems to
      // rise out of the slot's bottom edge.
      g.save();
      ui::Path slot;
      slot.addRect({at.x - 2, top, box.width + 4, lineHeight});
      g.clip(slot);
      g.setOpacity(d.opacity);
      g.draw(word, {at.x, at.y + d.drop}, ui::UnitPoint::topLeading());
      g.restore();
    }
  }
}

}  // namespace

ui::View MVSaidLine::body(ui::Context&) const {
  const double now = local.value_or(std::numeric_limits<double>::infinity());
  const bool shown = !(now < 0) && exit < 1;
  const double e = leaveCurve.value(std::clamp(exit, 0.0, 1.0));
  // Shared so that copies of the canvas closure use one table, worked out once for each body.
  auto pieces = std::make_shared<const std::vector<int>>(pieceOfEachWord(text));
  // The text itself, unseen, gives the line its size; the canvas over it draws the words.
  ui::View line =
      ui::Text(text).font(font).multilineTextAlignment(ui::TextAlignment::center).opacity(0);
  // A line that has not started or has left keeps its invisible text, and so its size and spoken
  // label.
  if (shown)
    line = line.overlay(ui::Canvas([pieces, now, text = text, font = font, color = color,
                                    pace = pace](ui::GraphicsContext& g, ui::Size size) {
      drawSaidWords(g, size, text, font, color, *pieces, now, pace);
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
    // A local time of -1 leaves the line undrawn unless one of the branches below sets another.
    MVSaidLine line{s.text, font, color, -1.0, 0, MVSaidPace::brisk};
    if (resting) {
      if (i + 1 == said.size() && !s.until) line.local.reset();
    } else {
      line.local = *time - s.at;
      // With `until` at 2000, a time of 2130 gives an exit of 0.5.
      if (s.until) line.exit = std::clamp((*time - *s.until) / 260, 0.0, 1.0);
      // Clamping lets NaN through, so such a line is treated as gone.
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
  static constexpr ui::StateKey<double> kStart{"start"};
  // The first body stores `now` as the start; later bodies read that stored value back, so
  // redrawing does not restart the line.
  const double start = ctx.state(kStart, now).get();
  static constexpr ui::StateKey<bool> kSettled{"settled"};
  auto settled = ctx.state(kSettled, false);
  const MVSaidLine still{text, font, color, std::nullopt, 0, pace};
  // A delay that is not a finite number shows the line complete, as no delay does.
  if (!at || !std::isfinite(*at) || ctx.environment().reduceMotion || settled.get()) return still;
  const double delay = *at;
  // The delay, the full reveal and 100 ms to spare: "Hi Sam!" has two brisk pieces, so a delay of
  // 300 gives 300 + 525 + 100 = 925 ms. The clamp keeps a very negative delay from giving a
  // negative sleep.
  const double wait = std::clamp(delay + MVSaidTiming::reveal(text, pace) + 100, 0.0, 1e12);
  const double waitSeconds = std::trunc(wait) / 1000;
  return ui::TimelineView(ui::TimelineSchedule::animation(),
                          [line = still, start, delay](const ui::TimelineContext& tick) {
                            MVSaidLine moving = line;
                            // Clock dates are seconds and the line wants milliseconds. The result
                            // is negative until the delay has passed, which keeps the line
                            // undrawn.
                            moving.local = (tick.date - start) * 1000 - delay;
                            return ui::View(moving);
                          })
      .modifier(ui::task([settled, waitSeconds](ui::TaskToken token) {
        // Cancelling settles the line too, so it shows complete afterwards instead of resuming its
        // reveal. Once `settled` is true, the body returns the still line and the timeline is
        // gone.
        token.onCancel([settled] { settled.set(true); });
        token.sleep(waitSeconds, [settled] { settled.set(true); });
      }));
}

}  // namespace MarvaneDesign
