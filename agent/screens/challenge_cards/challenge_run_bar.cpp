/*
 * Draws the days on a canvas in one of two forms, as RunBarRules decides, and lays the caret over
 * them on a canvas of its own. The bar's fields are copied into a facts value from which
 * RunBarRules works out roles, widths, spans and markers, while the code here adds the colours and
 * the paint order. The segmented form alone calls the reveal and pop callbacks, and it does so
 * while drawing.
 */
#include "agent/screens/challenge_cards/challenge_run_bar.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/path.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kRunBarCaretRoom = 11;  // the caret's top above the bar
constexpr double kRunBarCaretHeight = 8;
constexpr double kRunBarMarkerWidth = 2;
constexpr double kRunBarDotGrowth = 6;
constexpr double kRunBarDotRing = 2;

// This copies the lists and the set, so each drawing takes the facts once and reuses them for all
// its days.
RunBarRules::Facts runBarFacts(const MVChallengeRunBar& bar) {
  return {.days = bar.days,
          .today = bar.today,
          .clean = bar.clean,
          .slips = bar.slips,
          .monthStarts = bar.monthStarts,
          .quietFrom = bar.quietFrom};
}

ui::Color runBarDayColor(const MVChallengeRunBar& bar, RunBarRules::Role role) {
  switch (role) {
    case RunBarRules::Role::slip:
      return MVColor::bronze;
    case RunBarRules::Role::clean:
      return bar.tone;
    case RunBarRules::Role::quiet:
      return MVChallengeColor::mistDeep;
    case RunBarRules::Role::track:
      break;
  }
  // The track's colour is also the one drawSegments mixes from while a day is being revealed.
  return MVChallengeColor::mist;
}

// Without a callback, or when it returns NaN, infinity, zero or less, the scale is 1, so such a
// value cannot hide or flip a segment.
double runBarPop(const MVChallengeRunBar& bar, int day) {
  if (!bar.pop) return 1;
  const double s = bar.pop(day);
  return std::isfinite(s) && s > 0 ? s : 1;
}

void drawSegments(const MVChallengeRunBar& bar, ui::GraphicsContext& ctx, ui::Size size) {
  const RunBarRules::Facts facts = runBarFacts(bar);
  const int n = RunBarRules::dayCount(facts);
  const double w = RunBarRules::segmentWidth(facts, size.width);
  const auto corners = ui::CornerRadii::all(RunBarRules::cornerRadius(facts, bar.height));
  // Popped segments go last, so they stand over their neighbours.
  for (const bool popped : {false, true}) {
    for (int d = 1; d <= n; ++d) {
      // Both passes ask for the scale, so pop must answer the same for a day within one frame, or
      // the segment could be drawn twice or not at all. A scale of 1 or less belongs to the first
      // pass.
      const double s = runBarPop(bar, d);
      if ((s > 1) != popped) continue;
      const ui::Color day = runBarDayColor(bar, RunBarRules::role(facts, d));
      const double a = RunBarRules::revealAmount(
          facts, d, bar.reveal ? std::optional<double>(bar.reveal(d)) : std::nullopt);
      // Below 1 the day shows through the track only in part: 0.25 is a quarter of its own colour.
      const ui::Color fill = a >= 1 ? day : ui::mix(MVChallengeColor::mist, day, a);
      // Days count from 1. With w at 8 and a gap of 2, day 3 has its centre at 2 * 10 + 4 = 24.
      // Scaling works about that centre, so a pop of 1.5 makes the segment 12 wide, from 18 to 30.
      const double cx = (d - 1) * (w + RunBarRules::segmentGap) + w / 2;
      const double cy = size.height / 2;
      const ui::Rect box{cx - w * s / 2, cy - bar.height * s / 2, w * s, bar.height * s};
      ctx.fill(ui::roundedRectPath(box, corners, ui::RoundedCornerStyle::continuous), fill);
    }
  }
}

void drawStrip(const MVChallengeRunBar& bar, ui::GraphicsContext& ctx, ui::Size size) {
  const RunBarRules::Facts facts = runBarFacts(bar);
  const double h = bar.height;
  const double top = (size.height - h) / 2;
  ctx.save();
  // The clip rounds the ends of all the bands at once. It is lifted before the slips are drawn,
  // because their dots are taller than the bar and would be cut.
  ctx.clip(ui::Capsule().path({0, top, size.width, h}));
  const auto band = [&](double x, double width, const ui::Color& color) {
    ui::Path p;
    p.addRect({x, top, width, h});
    ctx.fill(p, color);
  };
  // Later bands cover earlier ones, so the order matters: track, clean runs, quiet stretch, then
  // markers.
  band(0, size.width, MVChallengeColor::mist);
  for (const MVDayRange& run : bar.clean) {
    const auto span = RunBarRules::cleanSpan(facts, run, size.width);
    band(span.x, span.width, bar.tone);
  }
  if (const auto quiet = RunBarRules::quietSpan(facts, size.width))
    band(quiet->x, quiet->width, MVChallengeColor::mistDeep);
  // The strip has no gaps, so a marker m sits on the boundary after day m. At 300 wide with 60
  // days u is 5, and marker 7 covers 34 to 36.
  const double u = size.width / RunBarRules::dayCount(facts);
  for (const int m : RunBarRules::markers(facts))
    band(m * u - kRunBarMarkerWidth / 2, kRunBarMarkerWidth, MVColor::surface);
  ctx.restore();
  // For a bar 10 high the dot is 16 across and its ring 20. The ring has the surface's colour and
  // sets the dot apart from the bar; for slips close together, the later day's ring and dot lie on
  // top.
  const double dot = h + kRunBarDotGrowth;
  for (const int slip : bar.slips) {
    const double x = RunBarRules::dayMiddle(facts, slip, size.width);
    const double ring = dot + 2 * kRunBarDotRing;
    ui::Path back, face;
    back.addEllipse({x - ring / 2, size.height / 2 - ring / 2, ring, ring});
    face.addEllipse({x - dot / 2, size.height / 2 - dot / 2, dot, dot});
    ctx.fill(back, MVColor::surface);
    ctx.fill(face, MVColor::bronze);
  }
}

ui::View runBarCaret(const MVChallengeRunBar& bar) {
  return ui::Canvas([facts = runBarFacts(bar)](ui::GraphicsContext& ctx, ui::Size size) {
           const auto corners = RunBarRules::caret(facts, size.width);
           // Without corners from the rules there is no caret, and the canvas stays empty.
           if (!corners) return;
           ui::Path p;
           for (std::size_t i = 0; i < corners->size(); ++i) {
             // The corners are measured from the bar's top, so a point above it has a negative y.
             // Adding the room turns -11 into 0, the top of this canvas, and the offset below
             // lifts the canvas by the same 11.
             const ui::Point at{(*corners)[i].x, (*corners)[i].y + kRunBarCaretRoom};
             if (i == 0) {
               p.moveTo(at);
             } else {
               p.lineTo(at);
             }
           }
           p.close();
           ctx.fill(p, MVPalette::brand500);
         })
      .frame(std::nullopt, kRunBarCaretHeight, ui::Alignment::top())
      .offset(0, -kRunBarCaretRoom)
      .allowsHitTesting(false);
}

}  // namespace

ui::View MVChallengeRunBar::body(ui::Context&) const {
  const bool segments = RunBarRules::segmented(runBarFacts(*this));
  ui::View bar = ui::Canvas([self = *this, segments](ui::GraphicsContext& ctx, ui::Size size) {
                   if (segments) {
                     drawSegments(self, ctx, size);
                   } else {
                     drawStrip(self, ctx, size);
                   }
                 }).frame(std::nullopt, height);
  // The overlay leaves the bar's own height unchanged, so the caller has to keep room above it for
  // the caret.
  if (caret) bar = bar.overlay(runBarCaret(*this), ui::Alignment::top());
  return bar.environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::leftToRight)
      .accessibilityHidden();
}

}  // namespace MarvaneChallengeCards
